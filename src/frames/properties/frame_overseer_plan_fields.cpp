/*
 * Builds and runs a sheet on which one entry stands for a value across a whole plan. The
 * constructor makes the region list, then one text panel per block value, and routes each panel's
 * validation to a handler here. Refresh works out the plan from the selected object and fills the
 * panels from it; a validated entry goes the other way, through the overseer_sheet functions into
 * the model. Refresh must have run before a handler can write, as the plan pointers start null.
 */
#include "frames/properties/frame_overseer_plan_fields.h"

#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/mini_button.h"
#include "controls/fields/string_panel.h"
#include "frames/properties/overseer_field_layout.h"
#include "frames/properties/property_cards.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/overseer_plan_fields.h"
#include "platform/prompt/message_prompt.h"

TFrameOverseerPlanFields::TFrameOverseerPlanFields(QWidget* AOwner) : TFrameProperties(AOwner) {
  Title().SetPageName("Overseer Fields");
  Title().SetHelpPage("overseer");
  Title().UID = 333;
  PanelBack->resize(overseer_layout::kSheetWidth, overseer_layout::kSheetHeight);

  edtRegion = new TListPanel(PanelFront);
  overseer_layout::PlaceField(*edtRegion, "Region", "", 0, overseer_layout::kListWidth, false);
  edtRegion->SetItems(overseer_sheet::RegionItems());
  edtRegion->SetDropDownCount(30);
  edtRegion->SetOnValidate([this](QWidget&) { edtRegionValidate(); });
  // Enum values serve as both array index and row number: the region sits in row 0, so field i
  // goes to row i + 1, and field 0 to row 1. The cast relies on the fields being numbered from 0
  // without gaps.
  for (int i = 0; i < overseer_sheet::kFieldCount; ++i) {
    const auto field = static_cast<overseer_sheet::TOverseerField>(i);
    const overseer_sheet::TOverseerFieldInfo& info = overseer_sheet::FieldInfo(field);
    const bool month = field == overseer_sheet::ofIrrigMonth1 || field == overseer_sheet::ofIrrigMonth2;
    auto* panel = new TStringPanel(PanelFront);
    int width = overseer_layout::kTextWidth;
    if (overseer_sheet::IsListField(field)) {
      // A list that also takes typed text: the down button offers the items.
      panel->SetItems(overseer_sheet::ItemsOf(field));
      panel->ButtonDown().SetVisible(true);
      width = month ? overseer_layout::kMonthWidth : overseer_layout::kListWidth;
    }
    overseer_layout::PlaceField(*panel, info.PlanCaption, info.Suffix, i + 1, width, month);
    // The field is captured by value, since the loop variable is gone by the time a panel
    // validates.
    panel->SetOnValidate([this, field](QWidget&) { FieldValidate(field); });
    FFields.at(field) = panel;
  }
  // The named members are second pointers to the panels in FFields, so they can be set only once
  // the loop has filled the array.
  edtTopography = Field(overseer_sheet::ofTopography);
  edtKmFromCoast = Field(overseer_sheet::ofKmFromCoast);
  edtRainfall = Field(overseer_sheet::ofRainfall);
  edtTemperature = Field(overseer_sheet::ofTemperature);
  edtIrrigRate = Field(overseer_sheet::ofIrrigRate);
  edtIrrigMonth1 = Field(overseer_sheet::ofIrrigMonth1);
  edtIrrigMonth2 = Field(overseer_sheet::ofIrrigMonth2);
  edtSoilOrder = Field(overseer_sheet::ofSoilOrder);
  edtFertP = Field(overseer_sheet::ofFertP);
  edtFertK = Field(overseer_sheet::ofFertK);
  edtFertCa = Field(overseer_sheet::ofFertCa);
  edtFertMg = Field(overseer_sheet::ofFertMg);
  edtFertNa = Field(overseer_sheet::ofFertNa);
  edtFertS = Field(overseer_sheet::ofFertS);
  overseer_layout::AddNotes(*PanelFront);
  Loaded();
}

TFrameOverseerPlanFields::~TFrameOverseerPlanFields() { property_cards::DetachFields(*this); }

const TViewFrameClass& TFrameOverseerPlanFields::FrameOverseerPlanFieldsClass() {
  static const TViewFrameClass kClass{"TFrameOverseerPlanFields",
                                      [](QWidget* AOwner) { return new TFrameOverseerPlanFields(AOwner); },
                                      &TFrameProperties::FramePropertiesClass()};
  return kClass;
}

void TFrameOverseerPlanFields::Refresh() {
  TFrameProperties::Refresh();
  show();
  EnableOutputs(false, false);
  TUndoObject* object = GetSelObject();
  // Cleared first, so a farm code whose object fails the cast leaves no plan from the previous
  // selection behind.
  FPlan = nullptr;
  if (object && object->GetCode() == 'F') {
    if (auto* farm = dynamic_cast<TFarm*>(object)) FPlan = farm->GetPlan();
  } else {
    FPlan = dynamic_cast<TPlan*>(object);
  }
  FOverseer = FPlan ? &FPlan->GetOverseer() : nullptr;
  const bool readOnly = GetLocked() || !FPlan;
  TLoadingScope loading(*this);
  edtRegion->SetText(FOverseer ? FOverseer->GetRegionAsString() : std::string());
  edtRegion->SetReadOnly(readOnly);
  for (int i = 0; i < overseer_sheet::kFieldCount; ++i) {
    const auto field = static_cast<overseer_sheet::TOverseerField>(i);
    ShowField(field);
    Field(field)->SetReadOnly(readOnly);
  }
}

// Rereads one field from the plan, which serves both the fill in Refresh and the undoing of a
// refused entry. The changed mark is cleared after the text is set, so the sheet's own text does
// not count as an edit.
void TFrameOverseerPlanFields::ShowField(overseer_sheet::TOverseerField AField) {
  TLoadingScope loading(*this);
  Field(AField)->SetText(FPlan ? overseer_sheet::PlanText(*FPlan, AField) : std::string());
  Field(AField)->SetChanged(false);
}

void TFrameOverseerPlanFields::edtRegionValidate() {
  if (FOverseer && !edtRegion->GetReadOnly()) overseer_sheet::WriteRegion(*FOverseer, edtRegion->GetItemIndex());
}

// A successful write leaves the panel's text as typed. A refused one, say letters entered for
// rainfall, shows the error and then puts the plan's own text back.
void TFrameOverseerPlanFields::FieldValidate(overseer_sheet::TOverseerField AField) {
  if (!FPlan || Field(AField)->GetReadOnly()) return;
  std::string error;
  if (overseer_sheet::WritePlanField(*FPlan, AField, Field(AField)->GetText(), error)) return;
  GetMessagePrompt().Show(error, TPromptKind::Error, {TPromptButton::OK});
  ShowField(AField);
}
