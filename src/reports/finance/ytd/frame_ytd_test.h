#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/finance/ytd/ytd_cells.h"
#include "reports/finance/ytd/ytd_data.h"

class TPlan;

// The year-to-date indicators ("YTD Test") of a farm's current plan or of a plan: each indicator from the season's
// start to the current month beside its value over the whole season. The tab shown is the one the last page of this
// class showed, for the program run.
class TFrameYTDTest : public TFrameReport {
public:
  explicit TFrameYTDTest(QWidget* AOwner = nullptr);
  // Remembers the tab shown for the next page of this class.
  ~TFrameYTDTest() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameYTDTestClass();

  void Refresh() override;

  const TYTDData& GetData() const { return *FData; }
  TPlan* GetPlan() const { return FPlan; }

private:
  std::unique_ptr<TYTDData> FData;
  TPlan* FPlan = nullptr;  // the model's
  TYTDCells FCells;
};
