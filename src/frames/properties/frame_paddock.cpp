/*
 * Shows one paddock's values in four fields and writes each back as it is validated. The
 * constructor lays out the fields and binds each to its own handler; Refresh takes the paddock
 * from the selected object, fills the fields and sets whether they may be edited. The handlers
 * write to the paddock that Refresh last stored, so a change of selection takes effect here only
 * after a refresh.
 */
#include "frames/properties/frame_paddock.h"

#include <initializer_list>

#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/properties/property_cards.h"
#include "frames/title/frame_title.h"
#include "model/land/paddock.h"

namespace {

constexpr int kPaddockSheetWidth = 378;  // pixels
constexpr int kPaddockSheetHeight = 261;  // pixels
constexpr int kPaddockHeaderHeight = 30;  // pixels
constexpr int kPaddockFieldLeft = 16;  // pixels
constexpr int kPaddockFirstTop = 45;  // pixels
constexpr int kPaddockFieldStep = 27;  // pixels
constexpr int kPaddockCaptionWidth = 90;  // pixels
constexpr int kPaddockSuffixRoom = 22;  // pixels: "ha" beside the area

// Places a field by its row and adds the caption to its width. Row 2 with a field width of 92
// gives a top of 45 + 2 * 27 = 99 and a total width of 90 + 92 = 182.
template <class TField>
TField* AddPaddockField(TCustomPanel* AParent, const std::string& ACaption, int ARow, int AFieldWidth) {
  auto* field = new TField(AParent);
  field->SetCaption(ACaption);
  field->SetCaptionWidth(kPaddockCaptionWidth);
  field->setGeometry(kPaddockFieldLeft, kPaddockFirstTop + ARow * kPaddockFieldStep, kPaddockCaptionWidth + AFieldWidth,
                     property_cards::kFieldHeight);
  return field;
}

}  // namespace

TFramePaddock::TFramePaddock(QWidget* AOwner) : TFrameProperties(AOwner) {
  FEditable = true;
  Title().SetPageName("Paddock Properties");
  SetShowPopout(false);
  pnlHeader->hide();
  PanelBack->resize(kPaddockSheetWidth, kPaddockSheetHeight);

  pnlPaddockHeader = new TCustomPanel(PanelFront);
  pnlPaddockHeader->SetAlign(alTop);
  pnlPaddockHeader->resize(kPaddockSheetWidth, kPaddockHeaderHeight);
  pnlPaddockHeader->SetBevelOuter(bvRaised);
  pnlPaddockHeader->SetColor(kHeaderColour);
  pnlPaddockHeader->SetFont(TFont{.Name = "Arial", .Size = 9, .Bold = true});

  edtName = AddPaddockField<TStringPanel>(PanelFront, "Name", 0, 182);
  edtAbbrev = AddPaddockField<TStringPanel>(PanelFront, "Abbreviation", 1, 70);
  // The extra 22 pixels make room for the suffix, so the number keeps the same 70 pixels as the
  // abbreviation and the walk order.
  edtArea = AddPaddockField<TNumPanel>(PanelFront, "Area", 2, 70 + kPaddockSuffixRoom);
  edtArea->SetSuffix("ha");
  edtArea->SetDecimals(2);
  edtArea->SetDisplayZero(true);
  edtWalkOrder = AddPaddockField<TNumPanel>(PanelFront, "Walk Order", 3, 70);
  edtWalkOrder->SetDecimals(0);
  edtWalkOrder->SetDisplayZero(false);

  edtName->SetOnValidate([this](QWidget&) { edtNameValidate(); });
  edtAbbrev->SetOnValidate([this](QWidget&) { edtAbbrevValidate(); });
  edtArea->SetOnValidate([this](QWidget&) { edtAreaValidate(); });
  edtWalkOrder->SetOnValidate([this](QWidget&) { edtWalkOrderValidate(); });
  Loaded();
}

TFramePaddock::~TFramePaddock() { property_cards::DetachFields(*this); }

const TViewFrameClass& TFramePaddock::FramePaddockClass() {
  static const TViewFrameClass kClass{"TFramePaddock", [](QWidget* AOwner) { return new TFramePaddock(AOwner); },
                                      &TFrameProperties::FramePropertiesClass()};
  return kClass;
}

void TFramePaddock::Refresh() {
  TFrameProperties::Refresh();
  show();
  EnableOutputs(false, false);
  // Null when nothing is selected or the object is no paddock; the fields then get empty text or 0
  // and turn read-only.
  FPaddock = dynamic_cast<TPaddock*>(GetSelObject());
  const bool locked = GetLocked();
  {
    TLoadingScope loading(*this);
    edtName->SetText(FPaddock ? FPaddock->GetName() : std::string());
    edtAbbrev->SetText(FPaddock ? FPaddock->GetAbbrev() : std::string());
    edtArea->SetValue(FPaddock ? FPaddock->GetArea() : 0);
    edtWalkOrder->SetAsInteger(FPaddock ? FPaddock->GetWalkOrder() : 0);
    // The element type is spelled out because the fields are of two classes, and a braced list of
    // mixed pointers has no single type to deduce.
    for (TEditPanel* field : std::initializer_list<TEditPanel*>{edtName, edtAbbrev, edtArea, edtWalkOrder}) {
      field->SetReadOnly(locked || !FPaddock);
      field->SetChanged(false);
    }
  }
  pnlPaddockHeader->SetCaption(FPaddock ? FPaddock->GetName() : std::string());
}

// The header caption is not touched here; it takes the new name from the next Refresh.
void TFramePaddock::edtNameValidate() {
  if (FPaddock && !edtName->GetReadOnly()) FPaddock->SetName(edtName->GetText());
}

void TFramePaddock::edtAbbrevValidate() {
  if (FPaddock && !edtAbbrev->GetReadOnly()) FPaddock->SetAbbrev(edtAbbrev->GetText());
}

void TFramePaddock::edtAreaValidate() {
  if (FPaddock && !edtArea->GetReadOnly()) FPaddock->SetArea(edtArea->GetValue());
}

void TFramePaddock::edtWalkOrderValidate() {
  if (FPaddock && !edtWalkOrder->GetReadOnly()) FPaddock->SetWalkOrder(edtWalkOrder->GetAsInteger());
}
