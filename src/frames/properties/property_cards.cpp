/*
 * Builds the widgets of a property card at fixed pixel positions and, at the end of a page's life,
 * cuts them off from the page. RowTop is the one place that turns a row number into a pixel
 * position, and both the fields and the check boxes go through it, so they line up on a card.
 */
#include "frames/properties/property_cards.h"

#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>

#include "controls/base/custom_panel.h"
#include "controls/fields/edit_panel.h"
#include "controls/fields/num_panel.h"

namespace property_cards {

namespace {

// Matches the bottom edge of the heading label in NewCard, 4 + 18 = 22; change them together.
constexpr int kHeadingHeight = 22;

}  // namespace

// The panel's own caption stays empty because the label carries the heading. The card gets no size
// or position here.
TCustomPanel* NewCard(QWidget* AParent, const std::string& AHeading) {
  auto* card = new TCustomPanel(AParent);
  card->SetCaption("");
  card->SetBevelOuter(bvNone);
  auto* heading = new QLabel(QString::fromStdString(AHeading), card);
  QFont font = heading->font();
  font.setBold(true);
  heading->setFont(font);
  heading->setObjectName("heading");
  heading->setGeometry(kFieldLeft, 4, 200, 18);
  return card;
}

// Rows 0, 1 and 2 start at 26, 51 and 76; a field 21 high leaves a gap of 4 before the next row.
int RowTop(int ARow) { return kHeadingHeight + 4 + ARow * kRowHeight; }

void PlaceField(TEditPanel& AField, const std::string& ACaption, int ARow, int AWidth, int ACaptionWidth) {
  AField.SetCaption(ACaption);
  AField.SetCaptionWidth(ACaptionWidth);
  AField.setGeometry(kFieldLeft, RowTop(ARow), AWidth, kFieldHeight);
}

TNumPanel* NewNum(TCustomPanel* ACard, const std::string& ACaption, int ARow, const std::string& ASuffix,
                  int ADecimals, int AWidth, int ACaptionWidth) {
  auto* field = new TNumPanel(ACard);
  PlaceField(*field, ACaption, ARow, AWidth, ACaptionWidth);
  field->SetSuffix(ASuffix);
  field->SetDecimals(ADecimals);
  return field;
}

QCheckBox* NewCheck(TCustomPanel* ACard, const std::string& ACaption, int ARow, int AWidth) {
  auto* box = new QCheckBox(QString::fromStdString(ACaption), ACard);
  box->setGeometry(kFieldLeft, RowTop(ARow), AWidth, kFieldHeight);
  return box;
}

void DetachFields(QWidget& AFrame) {
  // The fields have no meta-object of their own, so they are told apart by their class.
  for (QWidget* child : AFrame.findChildren<QWidget*>()) {
    // Number fields are caught too, as they derive from TEditPanel. The search is recursive, so it
    // reaches fields inside the cards.
    if (auto* field = dynamic_cast<TEditPanel*>(child)) {
      field->SetOnValidate(nullptr);
      field->SetOnChange(nullptr);
    }
  }
  // Cuts only the connections that have AFrame as receiver; those to other objects stay.
  for (QCheckBox* box : AFrame.findChildren<QCheckBox*>()) QObject::disconnect(box, nullptr, &AFrame, nullptr);
  for (QTextEdit* notes : AFrame.findChildren<QTextEdit*>()) {
    notes->removeEventFilter(&AFrame);
    QObject::disconnect(notes, nullptr, &AFrame, nullptr);
  }
}

}  // namespace property_cards
