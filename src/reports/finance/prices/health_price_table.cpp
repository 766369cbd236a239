/*
 * Maps a cell of the cost table to its text: a column picks a block, block and row give a stock
 * class index, and that index, unless -1, is looked up in the stock class list.
 */
#include "reports/finance/prices/health_price_table.h"

#include "model/stock/stock_class.h"
#include "model/stock/stock_class_list.h"

namespace {

constexpr THealthPriceBlock kHealthBlocks[] = {
    {"Sheep", 0, 9, "Wether Hogget"},
    {"Beef", 9, 12, "2-Year Heifer"},
    {"Deer", 21, 9, "3-Year Stag"},
};

}  // namespace

const THealthPriceBlock* THealthPriceTable::BlockOfCol(int ACol) {
  // Column 3 gives 3 / 2 = 1, the Beef block. The lower bound is needed because -1 / 2 truncates
  // to 0 and would pick Sheep.
  return ACol >= 0 && ACol < kCols ? &kHealthBlocks[ACol / 2] : nullptr;
}

int THealthPriceTable::ClassIndex(int ARow, int ACol) {
  const THealthPriceBlock* block = BlockOfCol(ACol);
  if (!block || ARow < 0 || ARow >= block->Rows) return -1;
  return block->FirstClass + ARow;
}

std::string THealthPriceTable::ClassName(int ARow, int ACol) {
  const int index = ClassIndex(ARow, ACol);
  const TStockClass* stockClass = index < 0 ? nullptr : GetStockClassList().GetItem(index);
  return stockClass ? stockClass->Name() : std::string();
}

std::string THealthPriceTable::HeaderText(int ARow, int ACol, const std::string& ADollarSign) {
  if (ARow == 0) return ACol == 0 ? "Animal Health Costs (excl. Velveting)" : "";
  const THealthPriceBlock* block = BlockOfCol(ACol);
  if (ARow != 1 || !block) return {};
  return IsCostCol(ACol) ? ADollarSign + " / hd / yr" : block->Heading;
}
