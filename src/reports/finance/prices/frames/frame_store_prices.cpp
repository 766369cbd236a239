/*
 * Shows the store prices of one price set in a tabbed grid that takes no edits. Refresh finds the
 * price set and the dollar sign for the selected object and invalidates the grid, which then asks
 * GetHeaderCell and GetDataCell for its cells. Captions, class names and prices come from
 * TStorePriceTable, so the code here decides just layout and look. The selected tab passes from
 * one page to the next through a file-level variable that the destructor writes and the
 * constructor reads.
 */
#include "reports/finance/prices/frames/frame_store_prices.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_object.h"
#include "model/core/plan.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "reports/finance/prices/store_price_table.h"

namespace {

// Shared by the pages of this class. With two of them open, the one destroyed last decides the tab
// the next page starts on.
int StorePricesSelTab = 0;  // the tab last selected on a page of this class
constexpr TColour kStoreCream = 0xF0FBFF;

// The price set a page shows for the selected object: the set itself, else the one the farm's shown plan prices with.
TPrice* StorePriceSetOf(TUndoObject* AObject) {
  if (auto* price = dynamic_cast<TPrice*>(AObject)) return price;
  auto* farm = dynamic_cast<TFarm*>(TFarmObject::FindFarm(AObject));
  const TPlan* plan = farm ? farm->FindPlan() : nullptr;
  // Also covers a missing farm, since the plan is null then; below this line farm can be used
  // without a test.
  if (!plan) return nullptr;
  const int index = plan->GetScheduleIndex1();
  // The plan holds a position in the list and not a pointer, so it is checked against the present
  // count. With 3 sets, 0 to 2 give a set, while -1 or 3 give null and the page has no price set.
  return index >= 0 && index < farm->GetSchedules().GetCount() ? farm->GetSchedules().GetPrice(index) : nullptr;
}

}  // namespace

TFrameStorePrices::TFrameStorePrices(QWidget* AOwner) : TFrameReport(AOwner) {
  // Not an editing page: it takes no edits, so showing it records no undo entry.
  FEditable = false;
  Title().SetPageName("Store Prices");
  Title().SetHelpPage("storeprices");
  Title().UID = 362;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(TStorePriceTable::kTabs);
  grid.SetPaging(rpTab);
  // Follows SetGroupCount, so that the remembered tab refers to a group that exists.
  grid.SetSelGroup(StorePricesSelTab);
  grid.SetMaxColWidth(100);
  for (int tab = 0; tab < TStorePriceTable::kTabs; ++tab) {
    TQuorReportGroup& group = grid.GetGroups(tab);
    group.SetCaption(TStorePriceTable::Tab(tab)->Caption);
    for (TQuorReportBand* band : {&group.GroupHeader(), &group.Total(), &group.FootNote()}) band->SetRowCount(0);
    group.ColHeader().SetColCount(TStorePriceTable::kCols);
    group.ColHeader().SetRowCount(2);
    group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetHeaderCell(ACell); };
    group.Data().SetColCount(TStorePriceTable::kCols);
    // The row count differs by tab because each tab lists its own stock classes, while the columns
    // are the same for them all.
    group.Data().SetRowCount(TStorePriceTable::Tab(tab)->Rows);
    group.Data().SetFastDraw(true);
    group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  }
  Loaded();
}

// The body runs before the base destructor, while the grid can still be asked for its tab.
TFrameStorePrices::~TFrameStorePrices() { StorePricesSelTab = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameStorePrices::FrameStorePricesClass() {
  static const TViewFrameClass kClass{"TFrameStorePrices",
                                      [](QWidget* AOwner) { return new TFrameStorePrices(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameStorePrices::GetFrameClass() const { return FrameStorePricesClass(); }

void TFrameStorePrices::Refresh() {
  TFrameReport::Refresh();
  // Looked up again on each refresh, because the pointer is borrowed and the selected object may
  // have changed. It can be null.
  FPrice = StorePriceSetOf(GetSelObject());
  const auto* farm = dynamic_cast<const TFarm*>(TFarmObject::FindFarm(GetSelObject()));
  FDollarSign = farm ? farm->GetContext().GetDollarSign() : "$";
  show();
  EnableOutputs(true, true);
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameStorePrices::GetHeaderCell(TReportCell& ACell) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  InitBasicCell(ACell);
  if (col == 0) {
    ACell.SetColWidth(2);
    if (row == 0) {
      ACell.SetRowSpan(2);
      ACell.SetText("Stock Class");
    }
    return;
  }
  if (row == 0) {
    if (col == 1) {
      // One title cell covers the period columns, 1 to 6 for six periods. The other cells of row 0
      // return without text because the title lies over them.
      ACell.SetColSpan(TStorePriceTable::kPeriods);
      ACell.SetText("Sale & Purchase Price  (" + FDollarSign + " / kg Live Wt)");
    }
    return;
  }
  ACell.SetText(TStorePriceTable::PeriodCaption(col));
}

void TFrameStorePrices::GetDataCell(TReportCell& ACell) {
  const int tab = ACell.Group();
  const int row = ACell.Row();
  const int col = ACell.Col();
  InitBasicCell(ACell);
  // A price of zero shows as an empty cell and not as 0.00.
  ACell.SetBlankZero(true);
  if (col == 0) {
    ACell.SetAlignment(caCenter);
    ACell.SetColWidth(2);
    ACell.SetShaded(true);
    ACell.SetState(csDisplay);
    ACell.SetText(TStorePriceTable::ClassName(tab, row));
    return;
  }
  // Shown, never edited: the table is kept by no stored form, so an edit would be lost at the next save.
  ACell.SetColor(kStoreCream);
  ACell.SetState(csDisplay);
  ACell.SetDecimals(2);
  ACell.SetWideStr("0.00");
  ACell.SetAlignment(caCenterRight);
  // Null when there is no price set or the set has no table. Both calls below get the pointer as
  // it is, so they have to accept null.
  const TOldStorePrices* table = FPrice ? FPrice->GetOldStorePrices() : nullptr;
  ACell.SetAsFloat(TStorePriceTable::Price(table, tab, row, col));
  ACell.SetItalic(TStorePriceTable::IsCarried(table, tab, row, col));
}
