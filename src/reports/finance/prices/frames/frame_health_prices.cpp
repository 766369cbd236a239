/*
 * Shows and edits the health costs of a farm through a single grid group whose size is fixed at
 * construction. The grid holds no costs of its own: it asks the two cell handlers for each cell,
 * and they read the layout from THealthPriceTable and the values from the prices that Refresh
 * picked. An edit goes the other way, from AfterEdit into the prices, and the grid is then
 * invalidated so that it asks again. Refresh must therefore run after the selection changes, or
 * the handlers keep reading the former farm.
 */
#include "reports/finance/prices/frames/frame_health_prices.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_object.h"
#include "model/finance/local_prices.h"
#include "reports/finance/prices/health_price_table.h"
#include "reports/finance/cell_number.h"

namespace {

constexpr TColour kHealthWhite = 0xFFFFFF;
constexpr double kCostColWidth = 0.5;

}  // namespace

TFrameHealthPrices::TFrameHealthPrices(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetPageName("Animal Health Costs");
  Title().SetHelpPage("health");
  Title().UID = 277;

  TQuorReport& grid = *QuorReport;
  grid.SetBorder(false);
  grid.SetGroupCount(1);
  grid.SetMaxColWidth(200);
  TQuorReportGroup& group = grid.GetGroups(0);
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.Total(), &group.FootNote()}) band->SetRowCount(0);
  group.ColHeader().SetColCount(THealthPriceTable::kCols);
  group.ColHeader().SetRowCount(THealthPriceTable::kHeaderRows);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetHeaderCell(ACell); };
  group.Data().SetColCount(THealthPriceTable::kCols);
  group.Data().SetRowCount(THealthPriceTable::kRows);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { AfterEdit(ACell); };
  Loaded();
}

const TViewFrameClass& TFrameHealthPrices::FrameHealthPricesClass() {
  static const TViewFrameClass kClass{"TFrameHealthPrices",
                                      [](QWidget* AOwner) { return new TFrameHealthPrices(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameHealthPrices::GetFrameClass() const { return FrameHealthPricesClass(); }

// FPrices is only set together with a farm. The test is made afresh for each painted cell and
// again when an edit closes, so a change of the read-only state needs no copy here.
bool TFrameHealthPrices::GetCostsEditable() const { return FPrices && FFarm && !FFarm->GetReadOnly(); }

void TFrameHealthPrices::Refresh() {
  TFrameReport::Refresh();
  show();
  EnableOutputs(true, true);
  FFarm = dynamic_cast<TFarm*>(TFarmObject::FindFarm(GetSelObject()));
  FPrices = FFarm ? &FFarm->GetPrices() : nullptr;
  // The header cells take the sign from this field, so it is set before the grid is invalidated;
  // without a farm it falls back to a plain dollar.
  FDollarSign = FFarm ? FFarm->GetContext().GetDollarSign() : "$";
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameHealthPrices::GetHeaderCell(TReportCell& ACell) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  InitHeader1Cell(ACell, rfEdit);
  ACell.SetAlignment(caCenter);
  ACell.SetWideStr("0000");
  ACell.SetBlankZero(true);
  ACell.SetDecimals(0);
  if (THealthPriceTable::IsCostCol(col)) ACell.SetColWidth(kCostColWidth);
  if (row == 0 && col == 0) ACell.SetColSpan(THealthPriceTable::kCols);
  ACell.SetText(THealthPriceTable::HeaderText(row, col, FDollarSign));
}

void TFrameHealthPrices::GetDataCell(TReportCell& ACell) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  const THealthPriceBlock* block = THealthPriceTable::BlockOfCol(col);
  if (!block) return;
  // All blocks share the grid's row count, so a short block ends early: with 5 classes, rows 0 to
  // 4 are used and row 5 is the first empty one.
  const bool used = row < block->Rows;
  if (THealthPriceTable::IsCostCol(col)) {
    InitDataCell(ACell, rfEdit);
    ACell.SetColWidth(kCostColWidth);
    ACell.SetDecimals(2);
    ACell.SetAlignment(caCenterRight);
    ACell.SetWideStr("100.00");
    ACell.SetBlankZero(true);
  } else {
    InitHeader2Cell(ACell, rfEdit);
    ACell.SetAlignment(caCenterLeft);
    ACell.SetWideStr(block->NameSample);
  }
  if (!used) {
    // Below the classes of a short block: shaded and without rules, the block closed by the rule above its first
    // empty row.
    ACell.SetShaded(true);
    ACell.SetState(csDisplay);
    // The whole frame is hidden before the top rule is switched on; in the other order the rule
    // that closes the block would be hidden too.
    ACell.Frame().Hide();
    if (row == block->Rows) ACell.Frame().Top().SetVisible(true);
    return;
  }
  if (!THealthPriceTable::IsCostCol(col)) {
    ACell.SetText(THealthPriceTable::ClassName(row, col));
    return;
  }
  if (GetCostsEditable()) {
    ACell.SetColor(kHealthWhite);
    ACell.SetState(csEditable);
  } else {
    ACell.SetState(csSelectable);
  }
  // Costs are also filled in on a read-only farm; only without prices does the cell get no number.
  if (FPrices) ACell.SetAsFloat(FPrices->GetAnHealth(THealthPriceTable::ClassIndex(row, col)));
}

void TFrameHealthPrices::AfterEdit(TReportCellEdit& ACell) {
  const int index = THealthPriceTable::ClassIndex(ACell.Row(), ACell.Col());
  // Editability is tested again because it is read live and not remembered from when the cell was
  // painted. A negative index or a name column has no cost to store.
  if (GetCostsEditable() && index >= 0 && THealthPriceTable::IsCostCol(ACell.Col())) {
    if (const std::optional<double> value = CellNumber(ACell))
      FPrices->SetAnHealth(index, static_cast<float>(*value));
    // A refused cost is left as it was: the cell shows the stored one again.
    QuorReport->Invalidate();
    QuorReport->update();
  }
  // Runs for refused and ignored edits as well, so the grid is made active again however the
  // editor closed.
  MakeActive(QuorReport);
}
