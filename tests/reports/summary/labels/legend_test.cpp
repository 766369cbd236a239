/*
 * Checks the item list and the legend, which both create their items themselves and hand back a
 * reference for the caller to fill in. The tests cover the state of a new item, access outside the
 * range, and the order in which items are freed.
 */
#include "reports/summary/labels/legend.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "reports/summary/labels/pm_list.h"

namespace {

// A plain item: no initialisation of its own, so AddItem's value-initialisation is all that sets it.
struct TPlainItem {
  int Count;
  double Weight;
  bool Flag;
  const char* Text;
  TPlainItem* Next;
  std::string Name;
};

// An item that notes its own freeing.
struct TNotedItem {
  // The destructor writes through this pointer, so it must point to a living vector before any
  // item is freed.
  static std::vector<int>* Freed;
  int Id;
  ~TNotedItem() { Freed->push_back(Id); }
};
std::vector<int>* TNotedItem::Freed = nullptr;

}  // namespace

TEST(PMList, AddItemGivesAnItemWhoseFieldsAreAllZeroNullOrEmpty) {
  TPMList<TPlainItem> list;
  EXPECT_FALSE(list.Any());
  for (int i = 0; i < 3; ++i) {
    TPlainItem& item = list.AddItem();
    EXPECT_EQ(item.Count, 0);
    EXPECT_EQ(item.Weight, 0.0);
    EXPECT_FALSE(item.Flag);
    EXPECT_EQ(item.Text, nullptr);
    EXPECT_EQ(item.Next, nullptr);
    EXPECT_TRUE(item.Name.empty());
    item.Count = 7 + i;  // memory the next item may reuse once freed
  }
  EXPECT_EQ(list.Count(), 3);
  EXPECT_TRUE(list.Any());
  EXPECT_EQ(list.GetItem(2).Count, 9);
  EXPECT_THROW(list.GetItem(3), std::out_of_range);
  EXPECT_THROW(list.GetItem(-1), std::out_of_range);
  list.Clear();
  // The memory of a freed item may come back here, so a count of 0 shows that a new item is really
  // initialised.
  EXPECT_EQ(list.AddItem().Count, 0);
}

TEST(PMList, ClearFreesTheItemsFromTheLastToTheFirstAndSoDoesTheDestructor) {
  std::vector<int> freed;
  TNotedItem::Freed = &freed;
  {
    // The inner scope ends the list while the vector it reports to still exists; items 4 and 5 are
    // left in it for the destructor to free, last one first.
    TPMList<TNotedItem> list;
    for (int id : {1, 2, 3}) list.AddItem().Id = id;
    list.Clear();
    EXPECT_EQ(freed, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(list.Count(), 0);
    for (int id : {4, 5}) list.AddItem().Id = id;
  }
  EXPECT_EQ(freed, (std::vector<int>{3, 2, 1, 5, 4}));
}

TEST(Legend, AddReturnsTheNewItemForTheCallerToMark) {
  TLegendItem plain;
  EXPECT_EQ(plain.GetCaption(), "");
  EXPECT_EQ(plain.GetColor(), 0xFFFFFFu);
  EXPECT_EQ(plain.GetTag(), 0);

  TLegend legend;
  EXPECT_FALSE(legend.Any());
  legend.Add("Hill", 0x2020C0);
  TLegendItem& offFarm = legend.Add("Off-Farm", 0xC0C0C0);
  EXPECT_EQ(offFarm.GetTag(), 0);
  offFarm.SetTag(1);
  ASSERT_EQ(legend.Count(), 2);
  EXPECT_TRUE(legend.Any());
  EXPECT_EQ(legend.GetItem(0).GetCaption(), "Hill");
  EXPECT_EQ(legend.GetItem(0).GetColor(), 0x2020C0u);
  EXPECT_EQ(legend.GetItem(0).GetTag(), 0);
  // The addresses are compared, so the reference returned by Add is the stored item itself and a
  // tag set through it shows up in the legend.
  EXPECT_EQ(&legend.GetItem(1), &offFarm);
  EXPECT_EQ(legend.GetItem(1).GetTag(), 1);
  EXPECT_THROW(legend.GetItem(2), std::out_of_range);
  legend.Clear();
  EXPECT_EQ(legend.Count(), 0);
  EXPECT_THROW(legend.GetItem(0), std::out_of_range);
}
