/*
 * Collects a plan's reports as captioned tables of CSV lines. FillCSV checks the calendar, runs
 * the plan's period lists and then adds the tables one by one. A table comes either from a
 * TDDReport, whose cells are fed through a temporary grid, or from a report frame that writes its
 * own CSV. Both ways gather lines in the shared FScratchLines and hand them to AddTable, so one
 * fill must finish before the next begins.
 */
#include "app/export/datadump/data_dump.h"

#include "app/export/datadump/dd_nitrogen.h"
#include "app/export/datadump/dd_pasture_cover.h"
#include "app/export/datadump/dd_pasture_growth.h"
#include "app/export/datadump/dd_stock_rec.h"
#include "app/export/datadump/dd_supplements.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/base/frame_report.h"
#include "frames/base/view_frame_class.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "reports/pasture/frames/frame_net_growth1.h"
#include "reports/pasture/frames/frame_supply_demand2.h"

namespace {

// Text goes over as it is, while a number keeps its own count of decimals and is left to the cell
// to format.
void PutCell(const TDDCell& AFrom, TReportCell& ACell) {
  if (!AFrom.IsNumber) {
    ACell.SetText(AFrom.Text);
    return;
  }
  ACell.SetDecimals(AFrom.Decimals);
  ACell.SetAsFloat(AFrom.Value);
}

}  // namespace

TDataDump::TDataDump() = default;

TDataDump::~TDataDump() = default;

void TDataDump::FillCSV(TPlan& APlan) {
  const TCalendar* cal = APlan.GetCal();
  // Tested before Clear, so a plan that is refused leaves the tables of an earlier dump in place.
  // A missing calendar gives the same error as a display count other than 12.
  if (!cal || cal->GetDisplay().GetCount() != 12) throw TDataDumpError(kNotOneYear);
  Clear();
  // The stock, land and financial lists run before the first table is read, as the reports below
  // are filled from the same plan.
  APlan.GetStockPeriods()->GetAllUnits()->ForceRun(false);
  APlan.GetLandPeriods()->GetAllUnits()->ForceRun(false);
  APlan.GetFinancialPeriods()->GetAllUnits()->ForceRun(false);
  FillFromDDreport(std::make_unique<TDDPastureCover>(), APlan, "Pasture Cover");
  FillFromDDreport(std::make_unique<TDDPastureGrowth>(), APlan, "Pasture Growth Rates");
  FillFromFrame(TFrameNetGrowth1::FrameNetGrowth1Class(), &APlan, "Net Growth", 0);
  FillFromDDreport(std::make_unique<TDDNitrogen>(), APlan, "Nitrogen");
  FillFromDDreport(std::make_unique<TDDSupplements>(), APlan, "Supplements");
  FillFromFrame(TFrameSupplyDemand2::FrameSupplyDemand2Class(), &APlan, "Supply Demand", 0);
  FillFromDDreport(std::make_unique<TDDStockRec>(), APlan, "Stock Reconciliation");
}

void TDataDump::FillFromDDreport(std::unique_ptr<TDDReport> AReport, TPlan& APlan, const std::string& ACaption) {
  FScratchLines.clear();
  TDDReport& kind = *AReport;
  kind.SetPlan(&APlan);
  kind.Refresh();
  TQuorReport grid(nullptr);
  grid.SetGroupCount(1);
  TQuorReportGroup& group = grid.GetGroups(0);
  // With no rows in the group header and footnote, the CSV holds just the column headers, data and
  // totals.
  group.GroupHeader().SetRowCount(0);
  group.FootNote().SetRowCount(0);
  // Ties a band to one of the report's cell getters. The getter is captured by value because the
  // handler outlives this call; the report is captured by reference, which holds because AReport
  // outlives the grid. The counts are read here, so Refresh must have run already.
  const auto band = [&kind](TQuorReportBand& ABand, int ARows, auto ACell) {
    ABand.SetColCount(kind.ColCount());
    ABand.SetRowCount(ARows);
    ABand.Events().OnGetCell = [&kind, ACell](TQuorReport&, TReportCell& ACellToFill) {
      PutCell((kind.*ACell)(ACellToFill.Col(), ACellToFill.Row()), ACellToFill);
    };
  };
  band(group.ColHeader(), kind.HeaderRowCount(), &TDDReport::GetColHeaderCell);
  band(group.Data(), kind.DataRowCount(), &TDDReport::GetDataCell);
  band(group.Total(), kind.TotalRowCount(), &TDDReport::GetTotalCell);
  grid.GetCSV1(FScratchLines);
  AddTable(ACaption, std::move(FScratchLines));
  // A moved-from container has no guaranteed content, so it is emptied explicitly. The clear at
  // the start covers lines left behind when an earlier fill threw.
  FScratchLines.clear();
}

void TDataDump::FillFromFrame(const TViewFrameClass& AClass, TUndoObject* AObject, const std::string& ACaption,
                              int AStripCount) {
  FScratchLines.clear();
  {
    // The frame has no parent, so the unique_ptr is its owner and frees it even when the cast
    // below fails and throws. The lines outlive it in FScratchLines.
    const std::unique_ptr<TViewFrame> frame(AClass.Create(nullptr));
    auto* report = dynamic_cast<TFrameReport*>(frame.get());
    if (!report) throw std::logic_error("The data dump reads report pages only.");
    report->SetSelObject(AObject);
    report->FTag1 = 0;
    report->GetCSV1(FScratchLines);
  }
  AddTable(ACaption, std::move(FScratchLines), AStripCount);
  FScratchLines.clear();
}

// Gives the same table as FillFromFrame; the last argument has no effect.
void TDataDump::FillFromFrame1(const TViewFrameClass& AClass, TUndoObject* AObject, const std::string& ACaption,
                               int AStripCount, int /*AUnused*/) {
  FillFromFrame(AClass, AObject, ACaption, AStripCount);
}
