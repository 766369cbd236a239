/*
 * Shows a mob's contract report in a grid with one group for each contract layout, plus group 0
 * for a message when there is nothing to report. The constructor sets up every group and its
 * callbacks once, with no data rows in the report groups. Refresh then loads the cells from the
 * selected mob and unit, gives each group its row count and selects the group that the cells name.
 * The callbacks read everything from the cells object, so it must be loaded before the grid is
 * drawn again.
 */
#include "reports/finance/frames/frame_contract_report.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/stock/mob.h"

namespace {

constexpr int kNotContractRowHeight = 100;  // points

}  // namespace

TFrameContractReport::TFrameContractReport(QWidget* AOwner) : TFrameReport(AOwner) {
  Title().SetPageName("Contract Report");
  Title().SetHelpPage("contractrep");
  FEditable = true;
  FUnitAware = true;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(TContractReportCells::kGroups);
  grid.SetPaging(rpNone);
  grid.GroupHeader().SetRowCount(0);
  grid.SetMaxColWidth(100);

  TQuorReportGroup& message = grid.GetGroups(0);
  message.ColHeader().SetRowCount(0);
  message.Data().SetRowCount(1);
  message.Data().SetColCount(1);
  // The single message row is made tall, 100 points, as it is all that this group shows.
  message.Data().SetRowHeight(kNotContractRowHeight);
  message.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitBasicCell(ACell);
    FCells.Group0Cell(ACell);
  };
  message.Total().SetRowCount(0);
  message.SetIncludeWhenPrinting(false);

  for (int g = 1; g < TContractReportCells::kGroups; ++g) {
    TQuorReportGroup& group = grid.GetGroups(g);
    const int cols = TContractReportCells::ColCount(g);
    group.SetCaption(TContractReportCells::GroupCaption(g));
    group.ColHeader().SetRowCount(TContractReportCells::HeaderRowCount(g));
    group.ColHeader().SetColCount(cols);
    // The group number is captured by value, because the grid calls back long after the loop
    // variable is gone.
    group.ColHeader().Events().OnGetCell = [this, g](TQuorReport&, TReportCell& ACell) {
      InitHeader1Cell(ACell, rfParchment);
      FCells.HeaderCell(g, ACell);
    };
    // The month rows in their month's era, the total row without one.
    const auto look = [this, g](TReportCell& ACell, TMonthEra AEra) {
      if (FCells.DataLook(g, ACell.Col()) == TContractReportCells::lkHeader2)
        InitHeader2Cell(ACell, rfParchment);
      else
        InitDataCell(ACell, rfParchment, AEra);
    };
    group.Data().SetRowCount(0);
    group.Data().SetColCount(cols);
    // The local look function is copied into the callback for the same reason; a reference to it
    // would dangle after this pass of the loop.
    group.Data().Events().OnGetCell = [this, g, look](TQuorReport&, TReportCell& ACell) {
      look(ACell, FCells.RowEra(ACell.Row()));
      FCells.DataCell(g, ACell);
    };
    group.Total().SetRowCount(TContractReportCells::TotalRowCount(g));
    group.Total().SetColCount(cols);
    group.Total().Events().OnGetCell = [this, g, look](TQuorReport&, TReportCell& ACell) {
      look(ACell, meNone);
      FCells.TotalCell(g, ACell);
    };
  }
  grid.SetSelGroup(0);
  Loaded();
}

const TViewFrameClass& TFrameContractReport::FrameContractReportClass() {
  static const TViewFrameClass kClass{"TFrameContractReport",
                                      [](QWidget* AOwner) { return new TFrameContractReport(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameContractReport::GetFrameClass() const { return FrameContractReportClass(); }

void TFrameContractReport::Refresh() {
  // Loading comes before the base refresh, since the page name set next is taken from the loaded
  // cells.
  FCells.Load(dynamic_cast<TMob*>(GetSelObject()), GetSelUnit());
  Title().SetPageName(FCells.PageName());
  TFrameReport::Refresh();
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);

  TQuorReport& grid = *QuorReport;
  for (int g = 0; g < TContractReportCells::kGroups; ++g) {
    TQuorReportGroup& group = grid.GetGroups(g);
    // Group 0 keeps the one message row it was given in the constructor.
    if (g > 0) group.Data().SetRowCount(FCells.DataRowCount(g));
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
  }
  const int selected = FCells.GetSelGroup();
  grid.Invalidate();
  grid.SetSelGroup(selected);
  // Just the selected group goes to the printer: with group 2 selected, group 2 alone is included,
  // and with group 0 selected nothing is.
  for (int g = 0; g < TContractReportCells::kGroups; ++g) grid.GetGroups(g).SetIncludeWhenPrinting(g == selected && g > 0);
  grid.update();
}
