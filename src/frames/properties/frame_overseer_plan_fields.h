#pragma once

#include <array>

#include "frames/base/frame_properties.h"
#include "frames/properties/overseer_sheet_values.h"

class TListPanel;
class TOverseerPlanFields;
class TPlan;
class TStringPanel;

// The Overseer sheet of a plan (the selected plan, or a farm's current plan): the plan's region, and each block value
// over all the plan's pastoral blocks, shown where they agree and "(multiple)" where they do not. What is entered is
// written into every pastoral block; "(multiple)" left as it is writes nothing, and a number entry that is not a
// number is refused with a message naming the field and shown as before. The lists also take typed text; one that
// matches no item counts as no value. Locked, every field is read-only.
class TFrameOverseerPlanFields : public TFrameProperties {
public:
  explicit TFrameOverseerPlanFields(QWidget* AOwner = nullptr);
  ~TFrameOverseerPlanFields() override;

  static const TViewFrameClass& FrameOverseerPlanFieldsClass();
  const TViewFrameClass& GetFrameClass() const override { return FrameOverseerPlanFieldsClass(); }

  void Refresh() override;

  void edtRegionValidate();
  void FieldValidate(overseer_sheet::TOverseerField AField);

  TStringPanel* Field(overseer_sheet::TOverseerField AField) const { return FFields.at(AField); }
  TPlan* GetPlan() const { return FPlan; }

  TListPanel* edtRegion;
  TStringPanel* edtTopography;
  TStringPanel* edtKmFromCoast;
  TStringPanel* edtRainfall;
  TStringPanel* edtTemperature;
  TStringPanel* edtIrrigRate;
  TStringPanel* edtIrrigMonth1;
  TStringPanel* edtIrrigMonth2;
  TStringPanel* edtSoilOrder;
  TStringPanel* edtFertP;
  TStringPanel* edtFertK;
  TStringPanel* edtFertCa;
  TStringPanel* edtFertMg;
  TStringPanel* edtFertNa;
  TStringPanel* edtFertS;

private:
  void ShowField(overseer_sheet::TOverseerField AField);

  std::array<TStringPanel*, overseer_sheet::kFieldCount> FFields{};
  TPlan* FPlan = nullptr;                   // not owned
  TOverseerPlanFields* FOverseer = nullptr;  // the plan's region
};
