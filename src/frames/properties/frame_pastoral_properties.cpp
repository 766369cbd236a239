/*
 * Shows a pastoral block's properties on cards and writes edits straight back into the block. The
 * constructor builds the controls and attaches the handlers; Refresh then takes the selected
 * object into FBlock, FFarm and FLongTerm and fills the fields from them. The handlers depend on
 * that state, so they do nothing until a Refresh has found a block, and they also skip a field
 * that is read-only. An area edit goes one step further than the others: it is undone when the
 * area check does not pass.
 */
#include "frames/properties/frame_pastoral_properties.h"

#include "common/number_format.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/properties/property_cards.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/land/block_area_check.h"
#include "model/land/pastoral_block.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/land/utilisation.h"
#include "model/land/utilisation_list.h"
#include "platform/clock/clock.h"

using property_cards::NewCard;
using property_cards::PlaceField;

namespace {

constexpr int kPastoralFieldWidth = 250;    // pixels
constexpr int kPastoralCaptionWidth = 100;  // pixels

// Supplies the page's own field and caption widths, so the number fields line up with the text and
// list fields placed with the same two constants.
TNumPanel* NewPastoralNum(TCustomPanel* ACard, const std::string& ACaption, int ARow, const std::string& ASuffix, int ADecimals) {
  return property_cards::NewNum(ACard, ACaption, ARow, ASuffix, ADecimals, kPastoralFieldWidth, kPastoralCaptionWidth);
}

}  // namespace

TFramePastoralProperties::TFramePastoralProperties(QWidget* AOwner) : TFrameProperties(AOwner) {
  Title().SetHelpPage("blockproperties");
  Title().UID = 335;

  pnlName = NewCard(PanelFront, "Name & Area");
  edtBlockType = new TStringPanel(pnlName);
  PlaceField(*edtBlockType, "Block Type", 0, kPastoralFieldWidth, kPastoralCaptionWidth);
  edtBlockType->SetText("Pastoral");
  edtBlockType->SetReadOnly(true);
  edtName = new TStringPanel(pnlName);
  PlaceField(*edtName, "Name", 1, kPastoralFieldWidth, kPastoralCaptionWidth);
  // Refresh reads the name back from the block, so the page shows what the block holds after
  // SetName, not merely what was typed.
  edtName->SetOnValidate([this](QWidget&) {
    if (!FBlock || edtName->GetReadOnly()) return;
    FBlock->SetName(edtName->GetText());
    Refresh();
  });
  edtArea = NewPastoralNum(pnlName, "Area", 2, "ha", 1);
  edtArea->SetOnValidate([this](QWidget&) { edtAreaValidate(); });

  pnlPasture = NewCard(PanelFront, "Pasture");
  edtPastureType = new TListPanel(pnlPasture);
  PlaceField(*edtPastureType, "Pasture Type", 0, kPastoralFieldWidth, kPastoralCaptionWidth);
  edtPastureType->SetOnValidate([this](QWidget&) {
    if (!FBlock || !FFarm || edtPastureType->GetReadOnly()) return;
    // The list holds the names in the farm's own order, so the item index is also the index into
    // the farm's pasture types. The range test covers -1, which stands for no selection.
    const int index = edtPastureType->GetItemIndex();
    if (index >= 0 && index < FFarm->GetPastureTypes().GetCount())
      FBlock->SetPastureType(FFarm->GetPastureTypes().GetPastureType(index));
  });
  edtUtil = new TListPanel(pnlPasture);
  PlaceField(*edtUtil, "Utilisation", 1, kPastoralFieldWidth, kPastoralCaptionWidth);
  // Hidden and without a handler, yet Refresh still fills it; the block's utilisation leaves this
  // page only through GetCSV1.
  edtUtil->hide();

  pnlInitial = NewCard(PanelFront, "Initial Pasture Conditions");
  edtCover = NewPastoralNum(pnlInitial, "Cover", 0, "kgDM/ha", 0);
  edtPctGreen = NewPastoralNum(pnlInitial, "Percent Green", 1, "%", 1);
  edtPctDead = NewPastoralNum(pnlInitial, "Percent Dead", 2, "%", 1);
  edtPctStem = NewPastoralNum(pnlInitial, "Percent Stem", 3, "%", 1);
  edtControl = NewPastoralNum(pnlInitial, "Pasture Control", 4, "%", 1);
  // Set once here; the loop in Refresh that switches the other initial fields leaves this one out,
  // so unlocking the page does not open it.
  edtPctStem->SetReadOnly(true);
  // Pasture control is typed as a percentage as well, so it shares the limit of 100.
  for (TNumPanel* field : {edtPctGreen, edtPctDead, edtControl}) field->SetRangeMax(100);
  edtCover->SetOnValidate([this](QWidget&) {
    if (FBlock && !edtCover->GetReadOnly()) FBlock->SetInitialCover(edtCover->GetValue());
  });
  edtPctGreen->SetOnValidate([this](QWidget&) {
    if (FBlock && !edtPctGreen->GetReadOnly()) FBlock->SetInitialPctGreen(edtPctGreen->GetValue());
  });
  edtPctDead->SetOnValidate([this](QWidget&) {
    if (FBlock && !edtPctDead->GetReadOnly()) FBlock->SetInitialPctDead(edtPctDead->GetValue());
  });
  // The block keeps control as a fraction while the field shows a percentage: 85 typed here is
  // stored as 0.85, and Refresh multiplies by 100 to show 85 again. Both places must change
  // together.
  edtControl->SetOnValidate([this](QWidget&) {
    if (FBlock && !edtControl->GetReadOnly()) FBlock->SetInitialControl(edtControl->GetValue() / 100);
  });
  Loaded();
}

// The destructor body runs before the QWidget base destroys the child widgets, so the fields still
// exist while they are detached.
TFramePastoralProperties::~TFramePastoralProperties() { property_cards::DetachFields(*this); }

const TViewFrameClass& TFramePastoralProperties::FramePastoralPropertiesClass() {
  // Built on the first call and shared from then on. It holds the class name, a factory for the
  // page and the parent's descriptor.
  static const TViewFrameClass kClass{"TFramePastoralProperties",
                                      [](QWidget* AOwner) { return new TFramePastoralProperties(AOwner); },
                                      &TFrameProperties::FramePropertiesClass()};
  return kClass;
}

void TFramePastoralProperties::Refresh() {
  TFrameProperties::Refresh();
  show();
  EnableOutputs(false, false);
  Title().SetPageName("Properties");
  // The cast gives null for any other kind of object, and for no selection; the handlers and
  // GetCSV1 test for that null.
  FBlock = dynamic_cast<TPastoralBlock*>(GetSelObject());
  if (!FBlock || FBlock->GetBlockType() != btPastoral) return;
  FEditable = true;
  // Without a farm both lists below stay empty and their index stays -1.
  FFarm = dynamic_cast<TFarm*>(FBlock->GetFarm());
  FLongTerm = FBlock->GetLongTerm();
  const bool locked = GetLocked();

  edtName->SetText(FBlock->GetName());
  edtName->SetReadOnly(locked);
  edtArea->SetValue(FBlock->GetArea());
  edtArea->SetReadOnly(locked);

  std::vector<std::string> types;
  int typeIndex = -1;
  if (FFarm)
    for (int i = 0; i < FFarm->GetPastureTypes().GetCount(); ++i) {
      types.push_back(FFarm->GetPastureTypes().GetPastureType(i)->GetName());
      // The block's type is found by identity, not by name, so two types with equal names are kept
      // apart. With three types and the block on the second, typeIndex ends as 1; with no match it
      // stays -1.
      if (FFarm->GetPastureTypes().GetPastureType(i) == FBlock->GetPastureType()) typeIndex = i;
    }
  edtPastureType->SetItems(types);
  edtPastureType->SetItemIndex(typeIndex);
  edtPastureType->SetReadOnly(locked);
  std::vector<std::string> patterns;
  int patternIndex = -1;
  if (FFarm)
    for (int i = 0; i < FFarm->GetUtilisations().GetCount(); ++i) {
      patterns.push_back(FFarm->GetUtilisations().GetUtilisation(i)->GetName());
      if (FFarm->GetUtilisations().GetUtilisation(i) == FBlock->GetUtilisation()) patternIndex = i;
    }
  edtUtil->SetItems(patterns);
  edtUtil->SetItemIndex(patternIndex);

  // Zero shows as "0.0" in every field but the cover.
  for (TNumPanel* field : {edtPctGreen, edtPctDead, edtPctStem, edtControl}) field->SetDisplayZero(true);
  edtCover->SetDisplayZero(false);
  // A long-term block has no use for starting values on this page: they are not read, the fields
  // are made read-only and the card is hidden.
  if (!FLongTerm) {
    edtCover->SetValue(FBlock->GetInitialCover());
    edtPctGreen->SetValue(FBlock->GetInitialPctGreen());
    edtPctDead->SetValue(FBlock->GetInitialPctDead());
    edtPctStem->SetValue(FBlock->GetInitialPctStem());
    edtControl->SetValue(FBlock->GetInitialControl() * 100);
  }
  for (TNumPanel* field : {edtCover, edtPctGreen, edtPctDead, edtControl}) field->SetReadOnly(locked || FLongTerm);
  pnlInitial->setVisible(!FLongTerm);
  ArrangeCards({pnlName, pnlPasture, pnlInitial});
}

// Reads the block itself, not the fields, so text still being typed is not included. An area of
// 12.5 gives "Area,12.5"; without a block nothing is added.
void TFramePastoralProperties::GetCSV1(std::vector<std::string>& AStrings) {
  if (!FBlock) return;
  AStrings.push_back("Area," + FormatPattern(FBlock->GetArea(), "0.0"));
  const TPastureType* type = FBlock->GetPastureType();
  AStrings.push_back("Pasture Type," + (type ? type->GetName() : std::string()));
  const TUtilisation* pattern = FBlock->GetUtilisation();
  AStrings.push_back("Utilisation," + (pattern ? pattern->GetName() : std::string()));
}

void TFramePastoralProperties::edtAreaValidate() {
  if (!FBlock || edtArea->GetReadOnly()) return;
  // The time is taken before the snapshot and the edit, so that Undo(mark) reaches back to the
  // state ahead of both.
  const double mark = GetClock().Now();
  FBlock->SaveSnapshot();
  FBlock->SetArea(edtArea->GetValue());
  // The check looks at the block as it now stands, so the new area has to be in place before
  // Execute runs; a false result takes it out again.
  if (!TBlockAreaCheck::Execute(TBlockAreaCheck::kEditArea, *FBlock)) FBlock->Undo(mark);
}
