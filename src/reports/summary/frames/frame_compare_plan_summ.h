#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/summary/plansumm/plan_summ_compare.h"

class TDMSelect;
class TDenomSelect;
class TPlan;

// The physical summaries side by side ("Physical Summary", a comparison): one column per farm included in reports
// (the farm set, each farm's months looked up with its year offset), or one per farmlet of a plan in its tree colour,
// and "Difference" (second less first) with exactly two. Feed measure and area on the tool bar, kept under
// "physsummdm" and "physsummdenom". The farm set warns in red when a farm does not cover the reporting period.
class TFrameComparePlanSumm : public TFrameReport {
public:
  explicit TFrameComparePlanSumm(QWidget* AOwner = nullptr);
  ~TFrameComparePlanSumm() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameComparePlanSummClass();

  void Refresh() override;

  const TPlanSummCompare& GetData() const { return *FData; }
  TDMSelect& GetDM() const { return *FDM; }
  TDenomSelect& GetDenom() const { return *FDenom; }

  TPanelButton* btnDM;
  TPanelButton* btnDenom;

private:
  TPlan* FPlan = nullptr;  // the model's; none for the farm set
  std::unique_ptr<TPlanSummCompare> FData;
  std::unique_ptr<TDMSelect> FDM;
  std::unique_ptr<TDenomSelect> FDenom;
  int FMaxCol = 0;
  int FMaxRow = 0;
};
