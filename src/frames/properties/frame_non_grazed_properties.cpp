/*
 * Lays out and runs a property card for a block, on which derived pages build. Refresh takes the
 * selected block into FBlock, fills the shared fields and calls FillMore for the rows a page adds.
 * Name and area go to the block as soon as they validate, while the notes wait behind
 * FCommentChanged until StoreNotes is called. A locked page writes nothing, because each write
 * first checks that its field is not read-only.
 */
#include "frames/properties/frame_non_grazed_properties.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>

#include "common/number_format.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/properties/property_cards.h"
#include "frames/title/frame_title.h"
#include "model/land/block.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

using property_cards::PlaceField;
using property_cards::RowTop;

namespace {

constexpr int kNonGrazedFieldWidth = 260;   // pixels
constexpr int kNonGrazedCaptionWidth = 90;  // pixels
constexpr int kNotesHeight = 80;   // pixels
constexpr int kNoteHeight = 48;    // pixels
constexpr int kNoteWidth = 330;    // pixels

}  // namespace

TFrameNonGrazedProperties::TFrameNonGrazedProperties(QWidget* AOwner, const std::string& ABlockType,
                                                     const std::string& AFirstLine, int AExtraRows)
    : TFrameProperties(AOwner) {
  pnlMain = property_cards::NewCard(PanelFront, "Properties");
  edtBlockType = new TStringPanel(pnlMain);
  PlaceField(*edtBlockType, "Block Type", 0, kNonGrazedFieldWidth, kNonGrazedCaptionWidth);
  edtBlockType->SetText(ABlockType);
  edtBlockType->SetReadOnly(true);
  edtName = new TStringPanel(pnlMain);
  PlaceField(*edtName, "Name", 1, kNonGrazedFieldWidth, kNonGrazedCaptionWidth);
  edtName->SetOnValidate([this](QWidget&) {
    // FBlock is null until a Refresh finds a block, and a read-only field may still validate, so
    // both are tested before writing.
    if (FBlock && !edtName->GetReadOnly()) FBlock->SetName(edtName->GetText());
  });
  edtArea = new TNumPanel(pnlMain);
  PlaceField(*edtArea, "Area", 2, kNonGrazedFieldWidth, kNonGrazedCaptionWidth);
  edtArea->SetSuffix("ha");
  edtArea->SetDecimals(1);
  edtArea->SetOnValidate([this](QWidget&) {
    if (FBlock && !edtArea->GetReadOnly()) FBlock->SetArea(edtArea->GetValue());
  });

  // Rows 0 to 2 hold type, name and area. With two extra rows the page fills rows 3 and 4, and the
  // notes start at row 5.
  const int notesTop = RowTop(3 + AExtraRows);
  auto* notesCaption = new QLabel("Notes", pnlMain);
  notesCaption->setGeometry(property_cards::kFieldLeft, notesTop, kNonGrazedCaptionWidth, property_cards::kFieldHeight);
  edtComment = new QTextEdit(pnlMain);
  edtComment->setAcceptRichText(false);
  edtComment->setGeometry(property_cards::kFieldLeft + kNonGrazedCaptionWidth, notesTop, kNonGrazedFieldWidth - kNonGrazedCaptionWidth,
                          kNotesHeight);
  edtComment->installEventFilter(this);
  connect(edtComment, &QTextEdit::textChanged, this, [this] {
    // textChanged also fires when Refresh loads the text, and that must not count as an edit.
    if (!FFilling) FCommentChanged = true;
  });

  lblNote = new QLabel(pnlMain);
  lblNote->setText(QString::fromStdString(AFirstLine + "\nThey contribute to \"Total Area\", but not to \"Farm Area\". \n"
                                          "Click here to find out more."));
  lblNote->setGeometry(property_cards::kFieldLeft, notesTop + kNotesHeight + 6, kNoteWidth, kNoteHeight);
  lblNote->setCursor(Qt::PointingHandCursor);
  QPalette grey = lblNote->palette();
  grey.setColor(QPalette::WindowText, ToQColor(clGray));
  lblNote->setPalette(grey);
  // A QLabel has no click signal, so the click is picked up in eventFilter.
  lblNote->installEventFilter(this);
}

TFrameNonGrazedProperties::~TFrameNonGrazedProperties() { property_cards::DetachFields(*this); }

bool TFrameNonGrazedProperties::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == edtComment && AEvent->type() == QEvent::FocusOut) StoreNotes();
  // The help opens on release of the left button, and only if a handler has been set.
  if (AWatched == lblNote && AEvent->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton && OnHelp)
    OnHelp(*this, "Area");
  return TFrameProperties::eventFilter(AWatched, AEvent);
}

void TFrameNonGrazedProperties::Refresh() {
  TFrameProperties::Refresh();
  show();
  EnableOutputs(false, false);
  Title().SetPageName("Properties");
  FBlock = dynamic_cast<TBlock*>(GetSelObject());
  // With no block the fields keep their contents and FillMore is not called, so an override can
  // rely on FBlock being set.
  if (!FBlock) return;
  FEditable = true;
  const bool locked = GetLocked();
  edtName->SetText(FBlock->GetName());
  edtArea->SetValue(FBlock->GetArea());
  FFilling = true;
  edtComment->setPlainText(QString::fromStdString(FBlock->GetNotes()));
  FFilling = false;
  FCommentChanged = false;
  edtName->SetReadOnly(locked);
  edtArea->SetReadOnly(locked);
  edtComment->setReadOnly(locked);
  QPalette palette = edtComment->palette();
  // The notes box is a plain Qt widget and does not change colour when read-only, so it borrows
  // the colour of the name field.
  palette.setColor(QPalette::Base, ToQColor(locked ? edtName->GetReadOnlyColor() : clWhite));
  edtComment->setPalette(palette);
  FillMore();
  ArrangeCards({pnlMain});
}

void TFrameNonGrazedProperties::TidyUp() {
  // Notes typed while the box still has the focus have not been stored by the event filter yet.
  if (FBlock) StoreNotes();
  TFrameProperties::TidyUp();
}

void TFrameNonGrazedProperties::StoreNotes() {
  if (!FBlock || !FCommentChanged || edtComment->isReadOnly()) return;
  // The flag is cleared before the block is written, so that if SetNotes leads back here the notes
  // are not stored twice.
  FCommentChanged = false;
  FBlock->SetNotes(edtComment->toPlainText().toStdString());
}

void TFrameNonGrazedProperties::GetCSV1(std::vector<std::string>& AStrings) {
  // A block of 12.5 ha gives the line "Area,12.5"; without a block no line is added.
  if (FBlock) AStrings.push_back("Area," + FormatPattern(FBlock->GetArea(), "0.0"));
}
