#pragma once

#include <array>

#include "frames/base/frame_properties.h"
#include "frames/properties/overseer_sheet_values.h"

class TEditPanel;
class TListPanel;
class TNumPanel;
class TOverseerBlockFields;
class TPastoralBlock;
class TPlan;

// The Overseer sheet of a pastoral block (the selected object): the plan's region, which a change here changes for
// the whole plan, and the block's own climate, irrigation, soil and soil-test values for the plan's export to the
// Overseer nutrient model. Lists choose a code (the blank item: no value); number fields take an empty entry as no
// value and show zero as a number. Locked, every field is read-only.
class TFrameOverseerBlockFields : public TFrameProperties {
public:
  explicit TFrameOverseerBlockFields(QWidget* AOwner = nullptr);
  ~TFrameOverseerBlockFields() override;

  static const TViewFrameClass& FrameOverseerBlockFieldsClass();
  const TViewFrameClass& GetFrameClass() const override { return FrameOverseerBlockFieldsClass(); }

  void Refresh() override;

  void edtRegionValidate();
  void FieldValidate(overseer_sheet::TOverseerField AField);

  // The field of a block value.
  TEditPanel* Field(overseer_sheet::TOverseerField AField) const { return FFields.at(AField); }
  TListPanel* ListField(overseer_sheet::TOverseerField AField) const;
  TNumPanel* NumField(overseer_sheet::TOverseerField AField) const;

  TListPanel* edtRegion;
  TListPanel* edtTopography;
  TNumPanel* edtKmFromCoast;
  TNumPanel* edtRainfall;
  TNumPanel* edtTemperature;
  TNumPanel* edtIrrigRate;
  TListPanel* edtIrrigMonth1;
  TListPanel* edtIrrigMonth2;
  TListPanel* edtSoilOrder;
  TNumPanel* edtFertP;
  TNumPanel* edtFertK;
  TNumPanel* edtFertCa;
  TNumPanel* edtFertMg;
  TNumPanel* edtFertNa;
  TNumPanel* edtFertS;

private:
  std::array<TEditPanel*, overseer_sheet::kFieldCount> FFields{};
  TPastoralBlock* FBlock = nullptr;          // the selected object; not owned
  TPlan* FPlan = nullptr;                    // the block's plan
  TOverseerBlockFields* FOverseer = nullptr;  // the block's values
};
