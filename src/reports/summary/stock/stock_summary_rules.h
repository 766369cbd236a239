#pragma once

#include <string>
#include <vector>

class TFarmSC;
class TFarmSCList;

// The stock summary's choices and scales, apart from its widgets. A choice index below 100 picks a stock class by its
// index, 100 + i the i-th mob.
constexpr int kStockMobTagBase = 100;

// One entry of the stock summary's choice menu: a heading (disabled, tag −1), a separator, a choosable stock class
// or mob, or a submenu (an enterprise) holding its mobs.
struct TStockMenuEntry {
  std::string Caption;
  int Tag = -1;
  bool Enabled = true;
  bool Checked = false;
  bool Separator = false;
  std::vector<TStockMenuEntry> Items;  // a submenu's entries; empty for any other entry
};

// "Stock Classes:", the classes, a separator and "Mobs:", then the mobs at the top level when they come from fewer
// than two enterprise names, else one submenu per enterprise in order of first appearance. The entry whose tag is
// ASelIndex is checked.
std::vector<TStockMenuEntry> BuildStockMenu(const TFarmSCList& AClasses, const TFarmSCList& AMobs, int ASelIndex);
// The item a choice shows: the class or mob it names when it exists, else the first class, else none.
TFarmSC* ChooseStockItem(const TFarmSCList& AClasses, const TFarmSCList& AMobs, int ASelIndex);

// Each plot's width in grid columns: half the table's columns for one compared item, 0.45 of them otherwise,
// rounded half to even.
int StockGraphWidth(int AColCount, int AItemCount);

// An axis range, kg or kg DM/head/day.
struct TStockScale {
  double Min = 0;
  double Max = 0;
};
// Over every period of every plan of the item: from the smallest positive live weight to the largest, the range at
// least 10 kg, widened by a tenth of it on both sides and never below 0.
TStockScale LiveWeightScale(const TFarmSC& AItem);
// From 0 to the largest intake plus a tenth of it (a tenth of 1 at least).
TStockScale IntakeScale(const TFarmSC& AItem);
