#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/summary/plansumm/plan_summ_farm.h"

class TCalendar;
class TDMSelect;
class TDenomSelect;
class TPlan;

// The physical summary of a plan, or of the selected farmlet of it ("Physical Summary"): one column of areas, feed
// eaten, nitrogen boost, stocking rate, feed conversion and margin per hectare and the species split, in the feed
// measure and per the area chosen on the tool bar (kept under "plansummdm" and "plansummdenom"). A foot note links
// to the help on the area definition.
class TFramePlanSumm : public TFrameReport {
public:
  explicit TFramePlanSumm(QWidget* AOwner = nullptr);
  ~TFramePlanSumm() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FramePlanSummClass();

  void Refresh() override;

  const TPlanSummFarm& GetRows() const { return *FRows; }
  TDMSelect& GetDM() const { return *FDM; }
  TDenomSelect& GetDenom() const { return *FDenom; }
  // The foot note was clicked: the help on the area definition.
  void FootNoteClick();

  TPanelButton* btnDM;
  TPanelButton* btnDenom;

private:
  TPlan* FPlan = nullptr;     // the model's
  TCalendar* FCal = nullptr;  // the model's
  std::unique_ptr<TPlanSummFarm> FRows;
  std::unique_ptr<TDMSelect> FDM;
  std::unique_ptr<TDenomSelect> FDenom;
  int FMaxRow = 0;
};
