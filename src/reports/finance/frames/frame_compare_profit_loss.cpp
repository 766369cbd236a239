/*
 * Sets the forecast profit and loss of the included farms side by side. Refresh builds one
 * statement per farm in FData, adds a difference when there are exactly two, and then passes the
 * lot to FCells, from which the grid callbacks draw. Without a farm set as the selection the data
 * stays empty and no coverage warning appears.
 */
#include "reports/finance/frames/frame_compare_profit_loss.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"

namespace {

constexpr int kFootNoteRows = 2;  // the notes; a third row carries the coverage warning

}  // namespace

TFrameCompareProfitLoss::TFrameCompareProfitLoss(QWidget* AOwner)
    : TFrameReport(AOwner), FData(std::make_unique<TProfitLossCompare>()) {
  Title().SetPageName("Forecast Profit and Loss");
  Title().SetCompare(true);
  Title().SetHelpPage("profitloss");
  Title().UID = 232;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.SetReadOnly(true);
  grid.SetBorder(false);
  grid.SetMaxColWidth(100);
  grid.GroupHeader().SetRowCount(0);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(2);
  // The counts here are only starting values; Refresh replaces them once the number of statements
  // is known.
  group.ColHeader().SetColCount(6);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  group.Data().SetRowCount(20);
  group.Data().SetColCount(6);
  // Not drawn fast: fast drawing asks no cell for its spans, and the captions and the profit line span rows.
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() < 2)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  group.Total().SetRowCount(0);
  group.FootNote().SetRowCount(kFootNoteRows);
  group.FootNote().SetColCount(1);
  group.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    // Rows count from 0, so index 2 is the third row, which exists only while Refresh has set the
    // warning.
    if (ACell.Row() == kFootNoteRows) {
      GetCoverageFootNoteCell(ASender, ACell);
      ACell.SetShaded(true);
      return;
    }
    InitBasicCell(ACell);
    FCells.FootNoteCell(ACell);
  };
  Loaded();
}

TFrameCompareProfitLoss::~TFrameCompareProfitLoss() = default;

const TViewFrameClass& TFrameCompareProfitLoss::FrameCompareProfitLossClass() {
  static const TViewFrameClass kClass{"TFrameCompareProfitLoss",
                                      [](QWidget* AOwner) { return new TFrameCompareProfitLoss(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCompareProfitLoss::GetFrameClass() const { return FrameCompareProfitLossClass(); }

void TFrameCompareProfitLoss::Refresh() {
  TFrameReport::Refresh();
  setVisible(true);
  EnableOutputs(true, true);
  // Old statements go first, since the loop below appends to FData and would otherwise add to the
  // last selection's columns.
  FData->Clear();
  FFarms = nullptr;
  bool warning = false;
  TUndoObject* object = GetSelObject();
  if (auto* set = object && object->GetCode() == 'A' ? dynamic_cast<TFarmData*>(object) : nullptr) {
    FFarms = &set->GetFarms();
    set->BuildCompareNames();
    for (int i = 0; i < FFarms->IncludedCount(); ++i) {
      TFarm* farm = FFarms->GetIncluded(i);
      // The first null farm ends the loop, and the statements already added stay.
      if (!farm) break;
      // Add returns a reference to the new statement inside FData, so it is filled in place.
      TProfitLossFarm& statement = FData->Add();
      statement.SetCal(&set->GetCal());
      statement.Fill(set->GetCal(), *farm->GetPlan(), true, true);
    }
    // Runs before the difference is added, so only the farms' own statements decide which rows go.
    FData->RemoveEmptyRows();
    // Two farms give a third statement, while one farm or three get no difference. The argument is
    // evaluated first, so FData already holds the new statement when FillDifference starts.
    if (FData->Count() == 2) FData->FillDifference(FData->Add());
    warning = set->RangeWarning();
  }
  FCells.Update(FData.get());
  // Read after Update, since the column count depends on how many statements were added above.
  FColCount = FCells.ColCount();
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.ColHeader().SetColCount(FColCount);
  group.ColHeader().SetRowCount(2);
  group.Data().SetColCount(FColCount);
  group.Data().SetRowCount(FData->RowCount());
  group.ColHeader().ResetSpanInfo();
  group.Data().ResetSpanInfo();
  // With a warning the band has 3 rows and the callback's third row comes into use; otherwise it
  // goes back to 2.
  group.FootNote().SetRowCount(warning ? kFootNoteRows + 1 : kFootNoteRows);
  QuorReport->Invalidate();
  QuorReport->update();
}
