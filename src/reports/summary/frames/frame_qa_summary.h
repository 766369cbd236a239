#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/summary/qa/qa_cells.h"
#include "reports/summary/qa/qa_summary.h"

class TFarmContext;

// The QA summary ("QA Summary"): the key inputs of a farm model in four groups, "Prices", "Feeds", "Land" and
// "Animals", side by side for a farm or a plan, or one tab each for the farm set with a column per included farm and
// the captions of differing rows in red. Many values are edited in place (a drop-down list for the schedule, the
// pasture type and the breeds); an edit in a farm's column changes that farm's plan. The tab is kept for the program
// run.
class TFrameQASummary : public TFrameReport {
public:
  explicit TFrameQASummary(QWidget* AOwner = nullptr);
  ~TFrameQASummary() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameQASummaryClass();

  void Refresh() override;
  void SubButtonClick() override;

  const TQASummary& GetData() const { return *FData; }
  // The data band's after-edit of report group AGroup: the typed or chosen text written into the column's plan. A
  // text that is not a number is reported through the error display and writes nothing.
  void DataAfterEdit(int AGroup, int ACol, int ARow, const std::string& AText);

  TPanelButton* btn2;
  TPanelButton* btn3;

private:
  std::unique_ptr<TQASummary> FData;
  TQACells FCells;
  int FColCount = 8;
  const TFarmContext* FContext = nullptr;  // the model's
};
