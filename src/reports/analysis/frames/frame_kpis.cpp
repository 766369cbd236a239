/*
 * Shows one indicator at a time: a list of names on the left, a splitter, and a grid under a
 * caption bar on the right. Refresh fills FData from the selected plan, gives FCells the display
 * range, and has FillMenu rebuild the list and find the chosen indicator again by its name.
 * KPISelect handles a choice in the list without refilling. FSelKPI and the list items point into
 * FData, so each fill must be followed by FillMenu; FLastName is what carries the choice across.
 */
#include "reports/analysis/frames/frame_kpis.h"

#include "analysis/kpi.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_id.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/core/plan.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "reports/analysis/frames/analysis_page.h"

namespace {

// The tab of the last page of the class freed, kept while the program runs.
int KPIsSelGroup = 0;

constexpr int kKPIsListWidth = 185;     // pixels
constexpr int kKPIsSplitterWidth = 3;   // pixels
constexpr int kKPIsSubHeaderHeight = 20;
constexpr int kKPIsFirstRows = 23;      // until the first refresh
// The list's colour only until RefreshColor replaces it with the palette's button face.
constexpr TColour kKPIsCream = 0xF0FBFF;

}  // namespace

// The panels are made first, then the grid is moved into the client panel and its bands are set
// up. The callbacks capture this and read FCells whenever they are called, so they need no renewal
// after a refresh.
TFrameKPIs::TFrameKPIs(QWidget* AOwner) : TFrameReport(AOwner) {
  Title().SetPageName("KPIs");
  Title().UID = 281;
  pnlGapBelowToolBar->hide();

  MenuPanel1 = new TMenuPanel(PanelFrame);
  MenuPanel1->SetAlign(alLeft);
  MenuPanel1->resize(kKPIsListWidth, MenuPanel1->height());
  MenuPanel1->SetMultiSelect(false);
  MenuPanel1->SetColor(kKPIsCream);
  Splitter1 = new TSplitterControl(PanelFrame);
  Splitter1->SetAlign(alLeft);
  Splitter1->resize(kKPIsSplitterWidth, Splitter1->height());
  Splitter1->OnPaint = [](TSplitterControl&, TQtCanvas& ACanvas, const TRect& ARect) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(cl3DLight);
    ACanvas.FillRect(ARect);
  };
  PanelFrame->AlignLayout().addWidget(Splitter1);
  pnlClient = new TCustomPanel(PanelFrame);
  pnlClient->SetAlign(alClient);
  pnlClient->SetBevelOuter(bvNone);
  pnlSubHeader = new TCustomPanel(pnlClient);
  pnlSubHeader->SetAlign(alTop);
  pnlSubHeader->SetBevelOuter(bvNone);
  pnlSubHeader->resize(pnlSubHeader->width(), kKPIsSubHeaderHeight);
  TFont font = pnlSubHeader->GetFont();
  font.Name = "Arial";
  font.Bold = true;
  font.Color = 0x000000;
  pnlSubHeader->SetFont(font);
  // Qt hides a widget when its parent changes, which is why the show call below is needed; without
  // it the right side would stay empty.
  QuorReport->setParent(pnlClient);
  pnlClient->AlignLayout().addWidget(QuorReport);
  QuorReport->show();

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(KPIsSelGroup);
  grid.SetReadOnly(true);
  TQuorReportGroup& group = grid.GetGroups(0);
  // kMaxCol is the highest column index, so the count is one more; header, data and total bands
  // share it to keep their columns in line.
  const int cols = TKPIListCells::kMaxCol + 1;
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(cols);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  group.ColHeader().Events().OnDrawCell = [this](TQuorReport& ASender, TReportCellDraw& ACell) {
    DrawPeriodHeaderCell(ASender, ACell);
  };
  group.ColHeader().Events().OnClick = [this](TQuorReport& ASender, TReportCellID& ACell) {
    PeriodHeaderClick(ASender, ACell);
  };
  group.Data().SetRowCount(kKPIsFirstRows);
  group.Data().SetColCount(cols);
  // The row count set above is only a start value: Refresh replaces it with FCells.RowCount().
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  group.Total().SetRowCount(1);
  group.Total().SetColCount(cols);
  group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfParchment);
    FCells.TotalCell(ACell);
  };
  Loaded();
}

// Read in the destructor's body, before the base class is torn down, while the grid can still be
// asked.
TFrameKPIs::~TFrameKPIs() { KPIsSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameKPIs::FrameKPIsClass() {
  static const TViewFrameClass kClass{"TFrameKPIs", [](QWidget* AOwner) { return new TFrameKPIs(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameKPIs::GetFrameClass() const { return FrameKPIsClass(); }

void TFrameKPIs::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  TPlan* plan = analysis_page::FarmOrPlanOf(GetSelObject());
  // Another object refills nothing: the plan of an earlier refresh may be gone by now, and the table keeps the
  // months it was shown with.
  if (plan) {
    // Dropped before the fill because it points into FData, whose items the fill may replace.
    FSelKPI = nullptr;
    // The fill is by ten-day parts whatever FTenDaily says; that flag goes only to FCells, which
    // decides on the rows shown.
    FData.Fill(*plan, kpTenDay);
    // Taken after the fill, so that FCells gets the display range as the fill leaves it. The
    // indicator is passed as null here and set by FillMenu.
    const TCalendar* cal = plan->GetCal();
    FCells.Update(nullptr, cal ? &cal->GetDisplay() : nullptr, FTenDaily);
  }
  // Runs without a plan too, and then rebuilds the list from the set already held.
  FillMenu();
  TQuorReportBand& data = QuorReport->GetGroups(0).Data();
  // Counted only now that FCells has both its range and its indicator.
  data.SetRowCount(FCells.RowCount());
  data.ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}

// On a new page FLastName is empty, so the first item's name is taken. Later the stored name is
// looked up: if the third indicator was chosen and now stands fifth, the fifth item is selected.
void TFrameKPIs::FillMenu() {
  MenuPanel1->Clear();
  if (FLastName.empty() && FData.GetCount() > 0) FLastName = FData.GetItem(0).GetName();
  FSelKPI = FData.FindByName(FLastName);
  FCells.SetKPI(FSelKPI);
  // A name gone from the set is kept, so that the indicator is chosen again once it is back.
  if (!FSelKPI) pnlSubHeader->SetCaption("");
  for (int i = 0; i < FData.GetCount(); ++i) {
    TKPI& kpi = FData.GetItem(i);
    TMenuPanelItem* item = MenuPanel1->Add(kpi.GetName());
    // The item keeps a bare pointer into FData, which is valid only until the next fill.
    item->SetData(&kpi);
    item->OnSelect = [this](TMenuPanelItem* AItem) {
      if (AItem) KPISelect(static_cast<TKPI*>(AItem->GetData()));
    };
    // Done after OnSelect is assigned, so the handler is in place when the selection is made.
    if (&kpi == FSelKPI) item->SetSelected(true);
  }
}

// Passing null also clears FLastName, so the next FillMenu starts again with the first indicator.
// That differs from a name merely missing from the set, which FillMenu keeps.
void TFrameKPIs::KPISelect(TKPI* AKPI) {
  FSelKPI = AKPI;
  FCells.SetKPI(AKPI);
  if (AKPI) {
    FLastName = AKPI->GetName();
    pnlSubHeader->SetCaption(AKPI->GetCaption());
  } else {
    FLastName.clear();
    pnlSubHeader->SetCaption("");
  }
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameKPIs::RefreshColor() {
  TFrameReport::RefreshColor();
  if (!MenuPanel1) return;  // the base constructor's colouring, before the panels exist
  MenuPanel1->SetColor(Palette().Button().Face());
  pnlSubHeader->SetColor(Palette().Header().Face());
  // Works on a copy of the font, so the name and the bold style chosen in the constructor survive
  // and only the colour follows the palette.
  TFont font = pnlSubHeader->GetFont();
  font.Color = Palette().Header().Text();
  pnlSubHeader->SetFont(font);
}
