/*
 * Lays out fields by row number in one fixed pixel column and writes two lines of notes beneath
 * them, keeping no state between calls.
 */
#include "frames/properties/overseer_field_layout.h"

#include <QLabel>

#include "controls/fields/edit_panel.h"

namespace overseer_layout {

namespace {

constexpr int kLeft = 17;
constexpr int kIndent = 20;
constexpr int kFirstTop = 20;
constexpr int kRowStep = 24;
constexpr int kFieldHeight = 21;
constexpr int kCaptionWidth = 130;  // from the column's left edge, so that indented fields line up
constexpr int kSuffixRoom = 40;     // "mm/yr" after the field box
// Row 14 ends at 20 + 14 * 24 + 21 = 377, clear of the notes; a row 15 would end at 401 and run
// into them.
constexpr int kNotesTop = 400;
constexpr int kNotesStep = 16;

}  // namespace

void PlaceField(TEditPanel& AField, const std::string& ACaption, const std::string& ASuffix, int ARow,
                int AFieldWidth, bool AIndent) {
  const int indent = AIndent ? kIndent : 0;
  AField.SetCaption(ACaption);
  // The caption gives up what the indent takes, so the box starts at 17 + 130 = 147 or at 37 + 110
  // = 147.
  AField.SetCaptionWidth(kCaptionWidth - indent);
  AField.SetSuffix(ASuffix);
  const int width = kCaptionWidth - indent + AFieldWidth + (ASuffix.empty() ? 0 : kSuffixRoom);
  AField.setGeometry(kLeft + indent, kFirstTop + ARow * kRowStep, width, kFieldHeight);
}

void AddNotes(QWidget& AParent) {
  const char* const kNotes[] = {"These fields exist to facilitate the Export to Overseer function.",
                                "Fields left blank will use properties from the template file."};
  int top = kNotesTop;
  for (const char* note : kNotes) {
    auto* label = new QLabel(QString::fromUtf8(note), &AParent);
    label->setGeometry(kLeft, top, kSheetWidth - 2 * kLeft, kNotesStep);
    top += kNotesStep;
  }
}

}  // namespace overseer_layout
