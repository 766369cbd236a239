/*
 * Turns the two item lists into a menu, a chosen item, and the plots' width and axis ranges. The
 * menu and ChooseStockItem share one tag scheme, so a tag taken from the menu can be handed back
 * as the choice, provided both see the same lists. The scales are drawn from the periods of an
 * item's plans, not from its months.
 */
#include "reports/summary/stock/stock_summary_rules.h"

#include <algorithm>
#include <cmath>

#include "reports/summary/stock/farm_sc_list.h"

namespace {

// A choosable entry, checked when it is the choice.
TStockMenuEntry Choice(std::string ACaption, int ATag, int ASelIndex) {
  TStockMenuEntry entry;
  entry.Caption = std::move(ACaption);
  entry.Tag = ATag;
  entry.Checked = ATag == ASelIndex;
  return entry;
}

TStockMenuEntry MobEntry(const TFarmSC& AMob, int AIndex, int ASelIndex) {
  return Choice(AMob.Name(), kStockMobTagBase + AIndex, ASelIndex);
}

TStockMenuEntry Heading(const char* ACaption) {
  TStockMenuEntry entry;
  entry.Caption = ACaption;
  entry.Enabled = false;
  return entry;
}

// Calls AEach with every period of every plan of the item.
template <class F>
void ForEachPeriod(const TFarmSC& AItem, F AEach) {
  for (int p = 0; p < AItem.Count(); ++p) {
    const TFarmSCPeriodList& periods = AItem.GetPlan(p).GetPeriods();
    for (int i = 0; i < periods.Count(); ++i) AEach(periods.GetPeriod(i));
  }
}

}  // namespace

std::vector<TStockMenuEntry> BuildStockMenu(const TFarmSCList& AClasses, const TFarmSCList& AMobs, int ASelIndex) {
  std::vector<TStockMenuEntry> menu;
  menu.push_back(Heading("Stock Classes:"));
  for (int i = 0; i < AClasses.Count(); ++i) menu.push_back(Choice(AClasses.Items(i).Name(), i, ASelIndex));
  TStockMenuEntry separator = Heading("-");
  // Starts out as a heading, which is disabled, so it has to be enabled again.
  separator.Enabled = true;
  separator.Separator = true;
  menu.push_back(std::move(separator));
  menu.push_back(Heading("Mobs:"));

  std::vector<std::string> enterprises;
  for (int i = 0; i < AMobs.Count(); ++i)
    if (std::find(enterprises.begin(), enterprises.end(), AMobs.Items(i).EntName()) == enterprises.end())
      enterprises.push_back(AMobs.Items(i).EntName());
  if (enterprises.size() < 2) {
    for (int i = 0; i < AMobs.Count(); ++i) menu.push_back(MobEntry(AMobs.Items(i), i, ASelIndex));
    return menu;
  }
  for (const std::string& name : enterprises) {
    TStockMenuEntry sub;
    sub.Caption = name;
    // The tag keeps the mob's index in the whole list, not in the submenu: for mobs of enterprises
    // A, B, A, the submenu of A holds tags 100 and 102.
    for (int i = 0; i < AMobs.Count(); ++i)
      if (AMobs.Items(i).EntName() == name) sub.Items.push_back(MobEntry(AMobs.Items(i), i, ASelIndex));
    menu.push_back(std::move(sub));
  }
  return menu;
}

TFarmSC* ChooseStockItem(const TFarmSCList& AClasses, const TFarmSCList& AMobs, int ASelIndex) {
  // The bound at kStockMobTagBase keeps 100 and above for mobs, however many classes there are.
  if (ASelIndex >= 0 && ASelIndex < kStockMobTagBase && ASelIndex < AClasses.Count()) return &AClasses.Items(ASelIndex);
  if (ASelIndex >= kStockMobTagBase && ASelIndex - kStockMobTagBase < AMobs.Count())
    return &AMobs.Items(ASelIndex - kStockMobTagBase);
  return AClasses.Any() ? &AClasses.Items(0) : nullptr;
}

int StockGraphWidth(int AColCount, int AItemCount) {
  // A table of 32 columns gives 16 for one item and 14 (from 14.4) otherwise.
  return static_cast<int>(std::nearbyint(AColCount * (AItemCount == 1 ? 0.5 : 0.45)));
}

TStockScale LiveWeightScale(const TFarmSC& AItem) {
  // A smallest of -1 means that no positive weight has been met yet.
  double largest = 0, smallest = -1;
  ForEachPeriod(AItem, [&](const TFarmSCPeriod& APeriod) {
    for (const double w : {APeriod.Lwt1(), APeriod.Lwt2()}) {
      largest = std::max(largest, w);
      // Zero weights come from periods without head and would pull the axis down to 0, so they
      // count for neither end.
      if (w > 0 && (smallest < 0 || w < smallest)) smallest = w;
    }
  });
  // Weights from 400 to 500 give a range of 100 and an axis from 390 to 510. With no weight at all
  // the range is 10 and the axis runs from 0 to 1.
  const double range = std::max(largest - smallest, 10.0);
  return {std::max(smallest - 0.1 * range, 0.0), largest + 0.1 * range};
}

TStockScale IntakeScale(const TFarmSC& AItem) {
  double largest = 0;
  ForEachPeriod(AItem, [&](const TFarmSCPeriod& APeriod) {
    largest = std::max({largest, static_cast<double>(APeriod.Intake1()), static_cast<double>(APeriod.Intake2())});
  });
  // Without intake the top is still 0.1, so the axis keeps some height; a largest intake of 12
  // gives 13.2.
  return {0, largest + 0.1 * std::max(largest, 1.0)};
}
