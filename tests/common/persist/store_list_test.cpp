#include "common/persist/store_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "common/persist/memory_stream.h"
#include "support/test_lists.h"

namespace {

// A list that names each new item as the model's lists do ("Item", "Item 2"...), before a read gives it its own.
class TAutoNamedList : public TStoreList {
  UNDO_CLASS(TAutoNamedList, TStoreList)
public:
  explicit TAutoNamedList(TUndoObject* AParent) : TStoreList(AParent, &TStoreObject::ClassInfo()) {}

  TUndoObject* AddItem() override {
    const std::string name = UniqueName("Item", true);
    TUndoObject* item = TStoreList::AddItem();
    static_cast<TStoreObject*>(item)->SetName(name);
    return item;
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < GetCount(); ++i) names.push_back(GetStoreItem(i)->GetName());
    return names;
  }
};


TEST(StoreList, UniqueName) {
  const struct {
    std::vector<const char*> names;
    const char* text;
    bool noFirstNumber;
    const char* want;
  } kCases[] = {
      {{}, "Paddock", false, "Paddock 1"},
      {{}, "Paddock", true, "Paddock"},
      {{}, "Paddock 12  ", false, "Paddock 1"},
      {{"Paddock 1", "Paddock 2", "Paddock 3", "Paddock 4", "Paddock 5", "Paddock 6", "Paddock 7", "Paddock 8",
        "Paddock 9"},
       "Paddock",
       false,
       "Paddock 10"},
      {{"Mob 1"}, "Mob 3", false, "Mob 2"},
      {{"Mob 1"}, "Mob 3", true, "Mob"},
      {{"Mob"}, "Mob", true, "Mob 2"},
      {{"mob 1"}, "Mob", false, "Mob 1"},
      {{}, "2024", false, " 1"},
      {{}, "2024", true, ""},
      {{""}, "2024", true, " 2"},
      // Only a name that is a candidate itself takes its number.
      {{"Mob 01", "Mob 2x", "Mob  3", "Mob-1", "Mobs 1"}, "Mob", false, "Mob 1"},
      {{"Mob 1", "Mob 2"}, "Mob", true, "Mob"},
      {{"Mob", "Mob 1", "Mob 3"}, "Mob", true, "Mob 2"},
      {{"Mob 1", "Mob 2", "Mob 4", "Mob 99999999999"}, "Mob", false, "Mob 3"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    TNamedList list(nullptr);
    for (const char* n : c.names) list.AddNamed(n);
    EXPECT_EQ(list.UniqueName(c.text, c.noFirstNumber), c.want);
  }
}

// A read names each item it adds from what the items before it are called, learning each name once instead of
// reading every name for every item: the names must be those that adding the items one by one gives.
TEST(StoreList, ItemsReadAreNamedAsItemsAddedOneByOne) {
  using TElements = std::vector<std::optional<std::string>>;  // nullopt: "{}", which keeps the name it was given
  TElements many(1200);
  for (size_t k = 0; k < many.size(); k += 7) many[k] = "Item " + std::to_string(k % 50 + 1);
  for (size_t k = 3; k < many.size(); k += 11) many[k] = "Item";
  const TElements kCases[] = {
      {},
      {std::nullopt, std::nullopt, std::nullopt},
      {"Item 3", std::nullopt, std::nullopt, "Item 1", std::nullopt, std::nullopt},
      {"Item", "Item", std::nullopt, "Item 2", std::nullopt, "Item 02", std::nullopt},
      {"Item 2", "Item 3", "Item 4", std::nullopt, "Item", std::nullopt, std::nullopt},
      {"Paddock", std::nullopt, "Item 99999999999", "Item 999999999", std::nullopt},
      many,
  };
  for (const TElements& elements : kCases) {
    SCOPED_TRACE(elements.size());
    TAutoNamedList added(nullptr);
    std::string json = "[";
    for (const std::optional<std::string>& name : elements) {
      TUndoObject* item = added.AddItem();
      if (name) static_cast<TStoreObject*>(item)->SetName(*name);
      if (json.size() > 1) json += ",";
      json += name ? "{\"name\":\"" + *name + "\"}" : "{}";
    }
    json += "]";
    TAutoNamedList read(nullptr);
    TMemoryStream stream(json);
    read.ReadJSON(stream);
    EXPECT_EQ(read.Names(), added.Names());
    // After the read, a new item is named from every name again.
    EXPECT_EQ(read.UniqueName("Item", true), added.UniqueName("Item", true));
  }
}

TEST(StoreList, SearchesSeeOnlyVisibleItems) {
  TNamedList list(nullptr);
  for (const char* n : {"Ewes", "Hoggets", "Rams", "Weaners"}) list.AddNamed(n);
  list.DeleteItem(3);
  EXPECT_FALSE(list.ContainsThisName("Weaners"));
  EXPECT_TRUE(list.ContainsThisName("Rams"));
  EXPECT_FALSE(list.ContainsThisName("rams"));
  EXPECT_EQ(list.LongestName(), "Hoggets");
  EXPECT_EQ(list.FindByName("Weaners", false), nullptr);
}

TEST(StoreList, LongestNameCountsCharactersAndKeepsTheFirst) {
  TNamedList list(nullptr);
  for (const char* n : {"abc", "\xc3\xa9\xc3\xa9", "xyz", "ab"}) list.AddNamed(n);
  EXPECT_EQ(list.LongestName(), "abc");
  TNamedList empty(nullptr);
  EXPECT_EQ(empty.LongestName(), "");
}

TEST(StoreList, FindByNameFoldsOnlyAToZ) {
  TNamedList list(nullptr);
  TStoreObject* ewes = list.AddNamed("Ewes");
  TStoreObject* accented = list.AddNamed("\xc3\xa9tang");  // étang
  EXPECT_EQ(list.FindByName("EWES", true), ewes);
  EXPECT_EQ(list.FindByName("EWES", false), nullptr);
  EXPECT_EQ(list.FindByName("Ewes", false), ewes);
  EXPECT_EQ(list.FindByName("\xc3\xa9TANG", true), accented);
  EXPECT_EQ(list.FindByName("\xc3\x89TANG", true), nullptr);  // É is not folded
}

TEST(StoreList, GetStoreItemChecksItsArguments) {
  TNamedList list(nullptr);
  TStoreObject* a = list.AddNamed("a");
  EXPECT_EQ(list.GetStoreItem(0), a);
  EXPECT_THROW(list.GetStoreItem(1), std::out_of_range);
  TStoreList odd(nullptr, &TUndoInteger::ClassInfo());
  odd.AddItem();
  EXPECT_THROW(odd.GetStoreItem(0), std::bad_cast);
}

}  // namespace
