#pragma once

#include <string>
#include <vector>

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/frame_plot_report.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "platform/canvas/qt/qt_canvas.h"

// A plot report as the report subsystems build theirs, for the tests, the benchmark and the frames demo: group 0
// "Plot" draws the frame's plot (a bar per month of a made-up monthly feed demand) in one owner-drawn row; group 1
// "Table" lists the mobs of the selected object's plan (or ARows made-up rows) under a column header, with the
// coverage footnote below. It records what the grid looked like whenever a cell was asked for paper.
class TDemoReportFrame : public TFramePlotReport {
public:
  // What a cell asked for paper saw of the grid.
  struct TPrintedLook {
    int Group = 0;
    int DataRowHeight = 0;  // points
    int ReportGap = 0;      // points
    int GroupGap = 0;       // points
    int PageHeaderRows = 0;
    int PageFooterRows = 0;
    bool PalettePrinting = false;
  };

  explicit TDemoReportFrame(QWidget* AOwner = nullptr, int ARows = 0) : TFramePlotReport(AOwner), FRows(ARows) {
    Title().SetPageName("Feed Demand");
    Title().UID = 37;
    FUnitAware = true;
    pnlToolBar2->show();
    TQuorReport& grid = *QuorReport;
    grid.SetGroupCount(2);
    TQuorReportGroup& plot = grid.GetGroups(0);
    plot.SetCaption("Plot");
    TQuorReportGroup& table = grid.GetGroups(1);
    table.SetCaption("Table");
    Plot().AxisBottom().SetMinValue(0);
    Plot().AxisBottom().SetMaxValue(12);
    Plot().AxisLeft().SetMinValue(0);
    Plot().AxisLeft().SetMaxValue(40);
    Plot().AxisLeft().SetCaption1("kg DM/ha/day");
    Plot().AxisBottom().SetCaption1("Month");
    Loaded();
  }

  void Refresh() override {
    ++Refreshes;
    TFramePlotReport::Refresh();
    Build();
  }

  int Refreshes = 0;
  std::vector<TPrintedLook> Printed;

  // The table's rows: the mobs of the plan, or the made-up rows.
  std::vector<std::string> RowNames() const {
    std::vector<std::string> names;
    if (FRows > 0) {
      for (int i = 0; i < FRows; ++i) names.push_back("Mob " + std::to_string(i + 1));
      return names;
    }
    const TPlan* plan = TPlan::GetOwnerPlan(GetSelObject());
    if (!plan) return names;
    for (int e = 0; e < plan->GetEnterprises().GetCount(); ++e) {
      const TEnterprise& enterprise = *plan->GetEnterprises().GetEnterprise(e);
      for (int m = 0; m < enterprise.GetMobs().GetCount(); ++m)
        names.push_back(enterprise.GetMobs().GetMob(m)->GetName());
    }
    return names;
  }

  static float Demand(int AMonth) { return 12.0f + 2.0f * static_cast<float>((AMonth * 7) % 12); }

private:
  void Build() {
    TQuorReport& grid = *QuorReport;
    FNames = RowNames();
    TQuorReportGroup& plot = grid.GetGroups(0);
    plot.SetIsPlot(true);
    plot.Data().SetRowCount(1);
    plot.Data().SetColCount(1);
    plot.Data().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
      Record(ASender, ACell, 0);
      InitBasicCell(ACell);
      ACell.SetOwnerDraw(true);
    };
    plot.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlot(ACell); };
    TQuorReportGroup& table = grid.GetGroups(1);
    table.ColHeader().SetRowCount(1);
    table.ColHeader().SetColCount(3);
    table.ColHeader().Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
      InitHeader1Cell(ACell, rfClassic);
      static const char* const kCaptions[] = {"Mob", "Head", "Demand"};
      ACell.SetText(kCaptions[ACell.Col()]);
    };
    table.Data().SetRowCount(static_cast<int>(FNames.size()));
    table.Data().SetColCount(3);
    table.Data().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
      Record(ASender, ACell, 1);
      InitDataCell(ACell, rfEdit);
      const int row = ACell.Row();
      if (ACell.Col() == 0) ACell.SetText(FNames[static_cast<size_t>(row)]);
      if (ACell.Col() == 1) ACell.SetAsInteger(100 + 10 * row);
      if (ACell.Col() == 2) ACell.SetAsInteger(static_cast<int>(Demand(row % 12)));
    };
    table.FootNote().SetRowCount(1);
    table.FootNote().SetColCount(1);
    table.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
      GetCoverageFootNoteCell(ASender, ACell);
    };
    grid.Invalidate();
  }

  void Record(TQuorReport& AReport, TReportCell& ACell, int AGroup) {
    if (ACell.Preview() || ACell.Row() != 0 || ACell.Col() != 0) return;
    TQuorReportGroup& group = AReport.GetGroups(AGroup);
    Printed.push_back({AGroup, group.Data().RowHeight(), AReport.PreGroupGap(), group.GetPreGroupGap(),
                       AReport.PageHeader().RowCount(), AReport.PageFooter().RowCount(), Palette().Printing()});
  }

  void DrawPlot(TReportCellDraw& ACell) {
    TQtCanvas* canvas = ACell.Canvas();
    if (!canvas) return;
    TPlotFrame& plot = Plot();
    plot.SetCanvas(canvas);
    plot.SetPixelScale(static_cast<float>(canvas->GetPixelsPerInch()) / 96.0f);
    plot.SetPaintRect(ACell.AsRect());
    plot.SetSourceRect(ACell.AsRect());
    plot.Paint();
    int previous = 0;
    for (int month = 0; month < 12; ++month)
      plot.DrawBar(static_cast<float>(month), static_cast<float>(month + 1), Demand(month), 0x50A050,
                   TBrushStyle::bsClear, month == 0, month == 11, previous);
  }

  int FRows;
  std::vector<std::string> FNames;
};
