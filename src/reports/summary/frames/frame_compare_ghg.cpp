/*
 * Puts emission figures into the shared plot-and-table page and adds a choice of unit and a totals
 * row. The base class draws and asks back through its virtual methods, which pass the request to
 * FCompare along with the current denominator. A unit click stores the choice in FCompare and runs
 * Refresh, which reloads the items and then resizes the table. Cells and lines are worked out
 * later, when the grid asks for them, so they follow whatever FCompare holds at that time.
 */
#include "reports/summary/frames/frame_compare_ghg.h"

#include <QAction>
#include <QMenu>

#include "common/app/tovrel_persist.h"
#include "common/persist/store_object.h"
#include "controls/buttons/panel_button.h"
#include "controls/small/panel_frame.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "reports/pasture/plot_table_pattern.h"
#include "reports/summary/select/denom_select.h"

namespace {

constexpr const char* kCO2EKey = "ghgco2e";

}  // namespace

// FCompare is a member, so it is constructed after the base that takes a reference to it. The base
// constructor may keep that reference but must not read through it.
TFrameCompareGHG::TFrameCompareGHG(QWidget* AOwner)
    : TFrameComparePlots(AOwner, FCompare, "ghg", "Greenhouse Gas Emissions", 0) {
  Title().SetPageName("Greenhouse Gas");
  Title().SetCompare(true);
  Title().SetHelpPage("compareghg");
  Title().UID = 237;
  Denom().SetDefault("F");
  FCompare.FCO2E = GetPersist().GetAsBool(kCO2EKey);

  // QRect's right() is the last pixel inside the button, so one more is the first free one. With a
  // denominator button at 1 and 100 wide, left is 101 and the panel becomes 203 wide.
  const int left = btnDenom->geometry().right() + 1;
  pnlButtons11->resize(left + 100 + 2, pnlButtons11->height());
  btnUnits = new TPanelButton(pnlButtons11);
  btnUnits->SetAlign(alLeft);
  btnUnits->setGeometry(left, 1, 100, 28);
  btnUnits->SetCaption("Units");
  btnUnits->SetArrow(true);
  btnUnits->SetArrowStyle(asMini);
  btnUnits->SetArrowDir(adDown);
  btnUnits->SetArrowPos(apRight);
  mnuUnits = new QMenu(this);
  // Refresh ticks the menu by position, so false must stay first and true second.
  const bool kChoices[] = {false, true};
  for (bool co2e : kChoices) {
    QAction* item = mnuUnits->addAction(co2e ? "kg CO2 Equivalent" : "kg Greenhouse Gas");
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, co2e] { itmUnitsClick(co2e); });
  }
  btnUnits->SetPopupMenu(mnuUnits);

  TQuorReportGroup& table = QuorReport->GetGroups(1);
  // The base leaves the total band without rows; this page gives it one. The column count holds
  // until SizeTable sets the real one.
  table.Total().SetRowCount(1);
  table.Total().SetColCount(3);
  table.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTotalCell(ACell); };
  Loaded();
}

TFrameCompareGHG::~TFrameCompareGHG() {
  try {
    GetPersist().SetAsBool(kCO2EKey, FCompare.FCO2E);
  } catch (const std::exception&) {
    // A refused write loses the choice for the next page only; a destructor must not throw.
  }
}

const TViewFrameClass& TFrameCompareGHG::FrameCompareGHGClass() {
  static const TViewFrameClass kClass{"TFrameCompareGHG", [](QWidget* AOwner) { return new TFrameCompareGHG(AOwner); },
                                      &TFrameComparePlots::FrameComparePlotsClass()};
  return kClass;
}

const TViewFrameClass& TFrameCompareGHG::GetFrameClass() const { return FrameCompareGHGClass(); }

void TFrameCompareGHG::Refresh() {
  // The stored denominator, read while the base is built, asks for a refresh before the page has its buttons.
  if (!btnUnits) return;
  TFrameComparePlots::Refresh();
  EnableOutputs(true, true);
  // A click flips the tick of its own item only, so both are set again from FCO2E. setChecked does
  // not emit triggered, so this does not come back into itmUnitsClick.
  mnuUnits->actions().at(0)->setChecked(!FCompare.FCO2E);
  mnuUnits->actions().at(1)->setChecked(FCompare.FCO2E);
  btnUnits->SetCaption(FCompare.ButtonCaption());
  // The cast gives null when the selection is no TStoreObject, and RefreshItems gets that null.
  FCompare.RefreshItems(dynamic_cast<TStoreObject*>(GetSelObject()), FTenDaily);
  FCompare.FillTrees();
  SizeTable(FCompare.RangeWarning(), true);
}

void TFrameCompareGHG::itmUnitsClick(bool ACO2E) {
  FCompare.FCO2E = ACO2E;
  Refresh();
}

std::optional<float> TFrameCompareGHG::TableValue(int ACol, int ARow) {
  return FCompare.CellValue(ACol, ARow, DenomCode());
}

std::string TFrameCompareGHG::HeaderDenomLine() const { return Denom().GetCaption(); }

void TFrameCompareGHG::FillLines(TSmoothLineList& ALines) { FCompare.FillLines(ALines, DenomCode()); }

// Leaves a tenth of headroom: a highest value of 50 gives an axis up to 55. If all values are 0
// this returns 0, and DrawPlot then raises the top to 1.
float TFrameCompareGHG::AxisMax(const TSmoothLineList& ALines) const {
  const TCalendar* cal = FCompare.Items().GetCal();
  return cal ? 1.1f * ALines.MaxValue1(*cal) : 0.0f;
}

void TFrameCompareGHG::GetTotalCell(TReportCell& ACell) {
  const int col = ACell.Col();
  if (col == 0)
    InitHeader2Cell(ACell, rfParchment);
  else
    InitDataCell(ACell, rfParchment);
  ACell.SetColor(kDataRowColor);
  // The whole frame is switched off first, then single sides are put back, so the row gets outer
  // edges but no lines between columns.
  ACell.Frame().SetVisible(false);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Shadow();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == MaxCol()) ACell.Frame().Right().Shadow();
  if (col == 0) {
    ACell.SetText("Total");
    return;
  }
  // Goes through the same helper as the data cells, so an excluded column collapses here too when
  // printed or exported.
  ValueCellText(ACell, FCompare.TotalsRowValue(col, DenomCode()));
}
