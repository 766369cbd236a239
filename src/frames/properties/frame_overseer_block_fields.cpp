/*
 * Edits the Overseer values of a pastoral block, together with the region, which belongs to the
 * plan and not to the block. The fields come from a table: the constructor walks the field numbers
 * and makes a list or a number panel for each, kept in FFields under its number. Refresh walks the
 * same numbers to fill the panels, and FieldValidate uses the number to write one value back. A
 * new field therefore needs its entry in the table rather than code of its own here.
 */
#include "frames/properties/frame_overseer_block_fields.h"

#include "common/series/missing_single.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/properties/overseer_field_layout.h"
#include "frames/properties/property_cards.h"
#include "frames/title/frame_title.h"
#include "model/core/plan.h"
#include "model/land/overseer_block_fields.h"
#include "model/land/overseer_plan_fields.h"
#include "model/land/pastoral_block.h"

TFrameOverseerBlockFields::TFrameOverseerBlockFields(QWidget* AOwner) : TFrameProperties(AOwner) {
  Title().SetPageName("Overseer Fields");
  Title().SetHelpPage("overseer");
  Title().UID = 332;
  PanelBack->resize(overseer_layout::kSheetWidth, overseer_layout::kSheetHeight);

  edtRegion = new TListPanel(PanelFront);
  overseer_layout::PlaceField(*edtRegion, "Region", "", 0, overseer_layout::kListWidth, false);
  edtRegion->SetItems(overseer_sheet::RegionItems());
  edtRegion->SetDropDownCount(30);
  edtRegion->SetOnValidate([this](QWidget&) { edtRegionValidate(); });
  // The field numbers run from 0 without gaps, and each is placed in row i + 1 because the region
  // takes row 0.
  for (int i = 0; i < overseer_sheet::kFieldCount; ++i) {
    const auto field = static_cast<overseer_sheet::TOverseerField>(i);
    const overseer_sheet::TOverseerFieldInfo& info = overseer_sheet::FieldInfo(field);
    const bool month = field == overseer_sheet::ofIrrigMonth1 || field == overseer_sheet::ofIrrigMonth2;
    TEditPanel* panel = nullptr;
    if (overseer_sheet::IsListField(field)) {
      auto* list = new TListPanel(PanelFront);
      list->SetItems(overseer_sheet::ItemsOf(field));
      list->SetStyle(TListPanel::csDropDownList);
      const int rows = static_cast<int>(list->GetItems().size());
      // A list opens to its full length, except the soil orders, which show eight rows and scroll.
      list->SetDropDownCount(field == overseer_sheet::ofSoilOrder ? 8 : rows);
      overseer_layout::PlaceField(*list, info.BlockCaption, info.Suffix, i + 1,
                                  month ? overseer_layout::kMonthWidth : overseer_layout::kListWidth, month);
      panel = list;
    } else {
      auto* number = new TNumPanel(PanelFront);
      number->SetDecimals(info.Decimals);
      // A number that was not entered is kept apart from 0.
      number->SetAllowMissing(true);
      overseer_layout::PlaceField(*number, info.BlockCaption, info.Suffix, i + 1, overseer_layout::kTextWidth, false);
      panel = number;
    }
    // The lambda copies the field number of this pass, so one handler serves all panels and still
    // knows which one validated.
    panel->SetOnValidate([this, field](QWidget&) { FieldValidate(field); });
    FFields.at(field) = panel;
  }
  // These members are second names for panels held in FFields, so they can be set only after the
  // loop. A field asked for as the wrong kind would give null.
  edtTopography = ListField(overseer_sheet::ofTopography);
  edtKmFromCoast = NumField(overseer_sheet::ofKmFromCoast);
  edtRainfall = NumField(overseer_sheet::ofRainfall);
  edtTemperature = NumField(overseer_sheet::ofTemperature);
  edtIrrigRate = NumField(overseer_sheet::ofIrrigRate);
  edtIrrigMonth1 = ListField(overseer_sheet::ofIrrigMonth1);
  edtIrrigMonth2 = ListField(overseer_sheet::ofIrrigMonth2);
  edtSoilOrder = ListField(overseer_sheet::ofSoilOrder);
  edtFertP = NumField(overseer_sheet::ofFertP);
  edtFertK = NumField(overseer_sheet::ofFertK);
  edtFertCa = NumField(overseer_sheet::ofFertCa);
  edtFertMg = NumField(overseer_sheet::ofFertMg);
  edtFertNa = NumField(overseer_sheet::ofFertNa);
  edtFertS = NumField(overseer_sheet::ofFertS);
  overseer_layout::AddNotes(*PanelFront);
  Loaded();
}

TFrameOverseerBlockFields::~TFrameOverseerBlockFields() { property_cards::DetachFields(*this); }

const TViewFrameClass& TFrameOverseerBlockFields::FrameOverseerBlockFieldsClass() {
  static const TViewFrameClass kClass{"TFrameOverseerBlockFields",
                                      [](QWidget* AOwner) { return new TFrameOverseerBlockFields(AOwner); },
                                      &TFrameProperties::FramePropertiesClass()};
  return kClass;
}

// Gives null for a number field, which Refresh and FieldValidate use to tell the two kinds apart.
TListPanel* TFrameOverseerBlockFields::ListField(overseer_sheet::TOverseerField AField) const {
  return dynamic_cast<TListPanel*>(Field(AField));
}

TNumPanel* TFrameOverseerBlockFields::NumField(overseer_sheet::TOverseerField AField) const {
  return dynamic_cast<TNumPanel*>(Field(AField));
}

void TFrameOverseerBlockFields::Refresh() {
  TFrameProperties::Refresh();
  show();
  EnableOutputs(false, false);
  FBlock = dynamic_cast<TPastoralBlock*>(GetSelObject());
  // The region is read from and written to the plan above the block, so changing it here changes
  // it for the whole plan.
  FPlan = FBlock ? FBlock->GetAncestor<TPlan>() : nullptr;
  FOverseer = FBlock ? &FBlock->GetOverseer() : nullptr;
  const bool readOnly = GetLocked() || !FOverseer;
  TLoadingScope loading(*this);
  edtRegion->SetText(FPlan ? FPlan->GetOverseer().GetRegionAsString() : std::string());
  // The region needs a plan as well as a block; the other fields need just the block's Overseer
  // values.
  edtRegion->SetReadOnly(readOnly || !FPlan);
  for (int i = 0; i < overseer_sheet::kFieldCount; ++i) {
    const auto field = static_cast<overseer_sheet::TOverseerField>(i);
    if (TListPanel* list = ListField(field)) {
      list->SetText(FOverseer ? overseer_sheet::BlockText(*FOverseer, field) : std::string());
    } else if (TNumPanel* number = NumField(field)) {
      const TMissingSingle* value = FOverseer ? &overseer_sheet::NumberOf(*FOverseer, field) : nullptr;
      number->SetValue(value ? value->GetValue() : 0);
      // The missing mark is set after the value, so a field with no number ends up missing and not
      // as the 0 written just before.
      number->SetIsMissing(!value || value->GetMissing());
    }
    Field(field)->SetReadOnly(readOnly);
    // Filling a panel is not an edit, so the changed mark is taken off again.
    Field(field)->SetChanged(false);
  }
}

void TFrameOverseerBlockFields::edtRegionValidate() {
  // The region is passed on as its place in the list, so the order of RegionItems must agree with
  // what WriteRegion expects.
  if (FPlan && !edtRegion->GetReadOnly()) overseer_sheet::WriteRegion(FPlan->GetOverseer(), edtRegion->GetItemIndex());
}

void TFrameOverseerBlockFields::FieldValidate(overseer_sheet::TOverseerField AField) {
  // Without a block Refresh has made the fields read-only; the null test also covers a validation
  // that comes before the first Refresh.
  if (!FOverseer || Field(AField)->GetReadOnly()) return;
  // A list is written by its index, a number by its missing mark and its value together, so
  // clearing a number can be stored too.
  if (TListPanel* list = ListField(AField))
    overseer_sheet::WriteBlockList(*FOverseer, AField, list->GetItemIndex());
  else if (TNumPanel* number = NumField(AField))
    overseer_sheet::WriteBlockNumber(*FOverseer, AField, number->GetIsMissing(), number->GetValue());
}
