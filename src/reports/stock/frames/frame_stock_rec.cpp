/*
 * Builds two tables of stock numbers, a reconciliation and a month-by-month view, from one shared
 * set of rows. Refresh takes the calendar from the selected object, fills one stock class list per
 * species, turns the lists into rows and joins these in FRows, which FCells reads when the grid
 * asks for a cell. The menu options change what goes into the lists, so each toggle runs the whole
 * Refresh again.
 */
#include "reports/stock/frames/frame_stock_rec.h"

#include <QAction>
#include <QMenu>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/small/panel_frame.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/livestock_group.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "reports/pasture/frames/supp_tool_buttons.h"

namespace {

int StockRecSelGroup = 0;  // the table last shown on a page of this class

constexpr const char* kAgeingKey = "SRAgeing";
constexpr const char* kOffFarmKey = "SROffFarm";
constexpr const char* kPreWeanKey = "SRPreWean";
// The order must match FData and FSpeciesRows, since one index picks the species, its class list
// and its rows.
constexpr TSpecies kSpecies[3] = {spSheep, spBeef, spDeer};

}  // namespace

TFrameStockRec::TFrameStockRec(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Stock Reconciliation");
  Title().SetHelpPage("stockrec");
  Title().UID = 361;
  FUnitAware = true;
  // Without a settings store the three options keep their initial value, false.
  if (TTovrelPersist* persist = FindPersist()) {
    FInitialAgeing = persist->GetAsBool(kAgeingKey);
    FIncludeOffFarm = persist->GetAsBool(kOffFarmKey);
    FIncludePreWean = persist->GetAsBool(kPreWeanKey);
  }

  supp_tool_buttons::TToolRow row(*this, *pnlButtons11, btnPrint11);
  btnOptions = row.AddMenuButton("Options", mnuOptions);
  itmAgeing = row.AddItem(*mnuOptions, "Include Initial Ageing", [this](QAction*) { itmAgeingClick(); });
  itmOffFarm = row.AddItem(*mnuOptions, "Include Off-Farm Mobs", [this](QAction*) { itmOffFarmClick(); });
  itmPreWean = row.AddItem(*mnuOptions, "Include Pre-Weaned Stock", [this](QAction*) { itmPreWeanClick(); });
  itmAgeing->setChecked(FInitialAgeing);
  itmOffFarm->setChecked(FIncludeOffFarm);
  itmPreWean->setChecked(FIncludePreWean);

  pnlToolBar2->show();
  btnPlot->SetCaption("Reconciliation");
  btnPlot->resize(94, btnPlot->height());
  btnTable->SetCaption("Numbers by Month");
  // The second button starts at 94, the width just given to the first, so the two stand side by
  // side and end at 214.
  btnTable->setGeometry(94, btnTable->y(), 120, btnTable->height());

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(2);
  grid.SetPaging(rpNone);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetBorder(false);
  grid.SetMaxColWidth(60);
  // The groups' foot notes take the report's cell: shown only when a farm misses part of the period.
  grid.FootNote().SetColCount(1);
  grid.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };
  // Both tables share this choice of look. The header row test comes first, so the first cell of a
  // header row looks like a header and not like a row label. The handlers below capture a copy,
  // because they outlive the constructor.
  auto lookOf = [this](TReportCell& ACell) {
    if (FCells.IsHeaderRow(ACell.Row()))
      InitHeader1Cell(ACell, rfParchment);
    else if (ACell.Col() == 0)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
  };
  const char* const captions[2][2] = {{"Reconciliation", "Stock Reconciliation"},
                                      {"Numbers by Month", "Numbers by Month"}};
  for (int g = 0; g < 2; ++g) {
    TQuorReportGroup& group = grid.GetGroups(g);
    group.SetCaption(captions[g][0]);
    group.SetPrintCaption(captions[g][1]);
    // The column header band stays empty: headings are ordinary rows of the data band, which
    // IsHeaderRow tells apart.
    group.ColHeader().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetColCount(1);
    group.FootNote().SetRowCount(0);
    group.Data().SetRowCount(0);
  }
  TQuorReportGroup& rec = grid.GetGroups(0);
  rec.Data().SetColCount(TStockRecCells::kRecColCount);
  rec.Data().Events().OnGetCell = [this, lookOf](TQuorReport&, TReportCell& ACell) {
    lookOf(ACell);
    FCells.ReconciliationCell(ACell);
  };
  TQuorReportGroup& months = grid.GetGroups(1);
  // One column is enough for now; Refresh sets the real number once the months are known.
  months.Data().SetColCount(1);
  months.Data().Events().OnGetCell = [this, lookOf](TQuorReport&, TReportCell& ACell) {
    lookOf(ACell);
    FCells.MonthCell(ACell);
  };
  grid.SetSelGroup(StockRecSelGroup);
  Loaded();
}

TFrameStockRec::~TFrameStockRec() { StockRecSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameStockRec::FrameStockRecClass() {
  static const TViewFrameClass kClass{"TFrameStockRec", [](QWidget* AOwner) { return new TFrameStockRec(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameStockRec::GetFrameClass() const { return FrameStockRecClass(); }

// The stored setting is toggled and not given AField's value, so the two agree afterwards only if
// they agreed before. The constructor starts them off equal by reading the settings.
void TFrameStockRec::ToggleOption(QAction& AItem, bool& AField, const char* AKey) {
  AField = !AField;
  AItem.setChecked(AField);
  GetPersist().Toggle(AKey);
  Refresh();
}

void TFrameStockRec::itmAgeingClick() { ToggleOption(*itmAgeing, FInitialAgeing, kAgeingKey); }
void TFrameStockRec::itmOffFarmClick() { ToggleOption(*itmOffFarm, FIncludeOffFarm, kOffFarmKey); }
void TFrameStockRec::itmPreWeanClick() { ToggleOption(*itmPreWean, FIncludePreWean, kPreWeanKey); }

void TFrameStockRec::Refresh() {
  TFramePlotReport::Refresh();
  EnableOutputs(true, true);
  TQuorReport& grid = *QuorReport;
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  auto* farmSet = code == 'A' ? dynamic_cast<TFarmData*>(object) : nullptr;
  auto* farm = code == 'F' ? dynamic_cast<TFarm*>(object) : nullptr;
  auto* farmObject = dynamic_cast<TFarmObject*>(object);
  // The set of open farms and a single farm supply their own calendar, and other farm objects the
  // one they belong to. With nothing selected FCal is null, so no list is filled below and no rows
  // are made.
  FCal = farmSet ? &farmSet->GetCal() : farm ? &farm->GetCalendar() : farmObject ? farmObject->GetCal() : nullptr;
  for (size_t s = 0; s < FData.size(); ++s) FData[s].FillAllStockClasses(kSpecies[s]);
  Title().SetCombined(farmSet != nullptr);

  TStockRecOptions options;
  options.IncludeOffFarm = FIncludeOffFarm;
  options.InitialAgeing = FInitialAgeing;
  options.IncludePreWean = FIncludePreWean;
  options.SelUnit = GetSelUnit();
  FPlan = nullptr;
  // Both the code and the type must match before an object is used. An object with a code other
  // than A, F, P, G or E fills nothing and leaves the tables without rows.
  if (FCal) {
    for (size_t s = 0; s < FData.size(); ++s) {
      TRecStockClassList& list = FData[s];
      const TSpecies species = kSpecies[s];
      if (farmSet) {
        TStockRecOptions combined = options;
        // Only the copy is changed: for all farms together -1 takes the place of the selected
        // unit, and the offset follows the align-years setting.
        combined.SelUnit = -1;
        combined.IsOffset = farmSet->GetAlignYears();
        const TOpenFarmList& farms = farmSet->GetFarms();
        // The farms' plans go into the same list one after another, so with three farms open each
        // species list is filled three times and the rows cover them all.
        for (int f = 0; f < farms.GetCount(); ++f) {
          FPlan = farms.GetFarm(f)->GetPlan();
          list.FillFromPlan(*FCal, *FPlan, species, combined);
        }
      } else if (farm) {
        FPlan = farm->GetPlan();
        list.FillFromPlan(*FCal, *FPlan, species, options);
      } else if (auto* plan = code == 'P' ? dynamic_cast<TPlan*>(object) : nullptr) {
        FPlan = plan;
        list.FillFromPlan(*FCal, *plan, species, options);
      } else if (auto* group = code == 'G' ? dynamic_cast<TSpeciesGroup*>(object) : nullptr) {
        list.FillFromGroup(*FCal, *group, species, options);
      } else if (auto* enterprise = code == 'E' ? dynamic_cast<TEnterprise*>(object) : nullptr) {
        list.FillFromEnterprise(*FCal, *enterprise, species, options);
      }
    }
  }
  const int footRows = farmSet && farmSet->RangeWarning() ? 1 : 0;

  FRows.Clear();
  for (size_t s = 0; s < FData.size(); ++s) {
    // Empty classes have to go before Fill1 turns the list into rows. The species' rows are then
    // appended in the order sheep, beef, deer.
    FData[s].PurgeEmpties();
    if (FCal) FSpeciesRows[s].Fill1(FData[s], kSpecies[s], *FCal);
    if (FCal) FRows.AddFrom(*FCal, FSpeciesRows[s]);
  }
  // This must follow the filling of FRows and come before MonthCount is asked for below.
  FCells.Update(&FRows, FCal, farmSet && farmSet->GetAlignYears());

  FMaxRow = FRows.Count() - 1;
  FMaxCol = FCells.MonthCount();
  for (int g = 0; g < 2; ++g) {
    TQuorReportGroup& group = grid.GetGroups(g);
    if (g == 1) {
      // One column more than there are months, for the row labels in column 0: twelve months make
      // thirteen columns.
      group.ColHeader().SetColCount(FMaxCol + 1);
      group.Data().SetColCount(FMaxCol + 1);
    }
    group.Data().SetRowCount(FRows.Count());
    group.FootNote().SetRowCount(footRows);
    // Row and column counts may have changed, so cell spans worked out for the previous contents
    // are dropped.
    for (TQuorReportBand* band : {&group.ColHeader(), &group.Data(), &group.Total(), &group.FootNote()})
      band->ResetSpanInfo();
  }
  grid.Invalidate();
  grid.update();
}
