/*
 * Checks importing chosen items from another farm file into the current farm. Each test writes a
 * source farm to disk, lets TItemImport load it into a farm of its own and list its items, then
 * imports by index into that list. Load changes only the loaded source, for instance by moving its
 * dates, while Import copies items into the current farm, renames them where names clash, points
 * their references at the current farm's items and records one undo entry. The tests compare the
 * current farm before and after, by counts, by names or as a whole stream.
 */
#include "import/itemimport/item_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/app/undo_log.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_guid.h"
#include "common/persist/undo_object_pointer.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/general.h"
#include "model/core/lifetime_id.h"
#include "model/core/plan_list.h"
#include "model/events/mob_event_type.h"
#include "model/events/purchase.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/finance/contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "import/predecessor/parvolin_farm.h"
#include "model/land/pasture_type.h"
#include "model/stock/ownership.h"
#include "model/stock/tax_year_list.h"
#include "support/fake_block_area_dialog.h"
#include "support/fake_clock.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_message_prompt.h"
#include "support/farm_set_env.h"
#include "support/farm_stream.h"
#include "support/hill_farm.h"

namespace {

// An entry as "kind/caption/icon".
std::string ItemEntryText(const TItemImportEntry& AEntry) {
  // The kind appears as its enum number, so the expected texts of the list test depend on the
  // order of that enum.
  return std::to_string(static_cast<int>(AEntry.Kind)) + "/" + AEntry.Caption + "/" + std::to_string(AEntry.Icon);
}

// Returns the first entry with the caption, so it suits only captions that are unique in the list.
int ItemEntryIndex(const TItemImport& AImport, const std::string& ACaption) {
  const auto& entries = AImport.GetEntries();
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].Caption == ACaption) return static_cast<int>(i);
  // Records a failure without ending the test. The -1 is an index that Import passes over, but a
  // caller that looks up the entry directly must not use it.
  ADD_FAILURE() << "no entry " << ACaption;
  return -1;
}

}  // namespace

// A current farm "Home Farm" (the hill farm of July 2025 with a feed "Silage") in the program's set of open farms, and
// source files written from farms built in a set of their own: the hill farm "Source Farm" with a crop of kale on
// River Flats, an automatic price schedule, one contract by month, a tax year, an expense plan and feeds of every
// class (a calf feed too). The clock moves on after building, so that undo stops at what the import did.
class ItemImportTest : public ::testing::Test {
protected:
  ItemImportTest() {
    // The set in Env owns the farm; Current only points at it and is valid as long as Env is.
    Current = &Env.Set().AddFarm();
    hill_farm::Build(*Current, "Home Farm");
    // Has the same name and class as a feed of the source, so that importing that feed has to find
    // a new name.
    Current->GetFeeds().AddFeed("Silage", fcConserved, "bales", 400, 35, 10, 80, 70, 45, 30, 60, 0, 10, 0, 0);
    Clock.AdvanceSeconds(60);
  }

  // The source farm built by ABuild after the hill farm's defaults, written as AName in the test's folder.
  template <typename TBuild>
  std::string WriteSource(const std::string& AName, TBuild ABuild) {
    // The farm lives in a set of its own that ends with this method, so a test can reach the
    // source only through the file.
    TFarmData set(nullptr);
    TFarm& farm = set.AddFarm();
    hill_farm::Build(farm, "Source Farm");
    TFeedList& feeds = farm.GetFeeds();
    // Kale must be the first feed added, because the crop below takes it by place 0. The order
    // also differs from the one the list shows, which makes the sorting by class visible.
    feeds.AddFeed("Kale", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 5, 250, 600, 0, 0, 0);
    feeds.AddFeed("Barley", fcCashCrop, "tonnes", 1000, 85, 12, 100, 80, 30, 6, 300, 900, 20, 0, 0);
    feeds.AddFeed("Silage", fcConserved, "bales", 400, 35, 10, 80, 70, 45, 30, 60, 0, 10, 0, 0);
    feeds.AddFeed("Meal", fcCalfFeed, "kg", 1, 90, 12, 100, 80, 30, 6, 300, 900, 20, 0, 0);
    auto& crop = static_cast<TCrop&>(*farm.GetPlan()->GetPastoralBlocks().GetBlock(0)->GetCrops().AddItem());
    // The crop has the same name as its feed but is a separate object; importing the block must
    // bring the feed along.
    crop.SetName("Kale");
    crop.SetFeed(feeds.GetFeed(0));
    crop.SetArea(4);
    crop.SetRawYieldPerHa(12.5F);
    auto& price = static_cast<TPrice&>(*farm.GetSchedules().AddItem());
    // An automatic schedule is listed under a caption of its own and loses the setting on import;
    // both are checked below.
    price.SetAuto(true);
    static_cast<TStoreObject*>(farm.GetContracts().GetByMonth().AddItem())->SetName("Winter Grazing");
    static_cast<TStoreObject*>(farm.GetTaxYears().AddItem())->SetName("2025-26");
    static_cast<TStoreObject*>(farm.GetExpensePlans().AddItem())->SetName("Standard Costs");
    // Runs after all the defaults and before saving, so a test can change anything built above,
    // such as the dates of the crop.
    ABuild(farm);
    const std::string path = (std::filesystem::path(Env.Root()) / AName).string();
    farm.SaveToFile(path);
    return path;
  }
  std::string WriteSource(const std::string& AName = "source.tvx") {
    return WriteSource(AName, [](TFarm&) {});
  }

  // Declared before Env, so the clock is already fixed when the environment and the farms are
  // built.
  TFakeClock Clock;
  TFarmSetEnv Env;
  TFakeMessagePrompt Prompt;
  TFarm* Current = nullptr;
};

TEST_F(ItemImportTest, TheListShowsEveryKindInOrderWithItsPicture) {
  TItemImport import(*Current);
  import.Load(WriteSource());
  // The caption carries the source farm's name, not that of the current farm; the undo entry takes
  // the same text later.
  EXPECT_EQ(import.GetCaption(), "Select Items to Import:  (Source Farm)");
  EXPECT_TRUE(import.GetSameStartMonth());
  EXPECT_EQ(import.GetSourceStartMonth(), "July");
  std::vector<std::string> shown;
  for (const TItemImportEntry& entry : import.GetEntries()) {
    shown.push_back(ItemEntryText(entry));
    // Checks both directions: blocks and enterprises carry the plan they came from, and entries of
    // other kinds have none.
    EXPECT_EQ(entry.Plan != nullptr, entry.Kind == ikBlock || entry.Kind == ikEnterprise);
  }
  // Feeds by class (conserved, cash crop, forage), the calf feed "Meal" left out; the automatic schedule has its own
  // picture.
  EXPECT_EQ(shown, (std::vector<std::string>{"0/River Flats/6", "0/Back Hill/6", "1/Romney/7", "1/Angus/0",
                                             "2/Auto-Schedule/9", "4/Winter Grazing/10", "8/2025-26/12",
                                             "9/Standard Costs/18", "10/Silage/2", "10/Barley/3", "10/Kale/16",
                                             "11/Low Quality/11", "11/Medium Quality/11", "11/High Quality/11"}));
}

TEST_F(ItemImportTest, ASourceWithTwoPlansNamesBlocksAndEnterprisesByTheirPlan) {
  TItemImport import(*Current);
  import.Load(WriteSource("two.tvx", [](TFarm& AFarm) {
    // The plan is named because its name becomes the prefix once the source has more than one
    // plan; with a single plan the captions have none.
    AFarm.GetPlan()->SetName("Actual");
    auto& plan = static_cast<TPlan&>(*AFarm.GetPlans().AddItem());
    plan.SetName("Plan");
    static_cast<TStoreObject*>(plan.GetPastoralBlocks().AddItem())->SetName("Home");
  }));
  std::vector<std::string> captions;
  for (const TItemImportEntry& entry : import.GetEntries())
    if (entry.Kind == ikBlock || entry.Kind == ikEnterprise) captions.push_back(entry.Caption);
  // The entries go plan by plan: blocks and enterprises of "Actual" come first, and only then the
  // block of "Plan", although it is of the same kind as the first ones.
  EXPECT_EQ(captions, (std::vector<std::string>{"Actual:River Flats", "Actual:Back Hill", "Actual:Romney",
                                                "Actual:Angus", "Plan:Home"}));

  // An edited caption names the source object; the plan's prefix stays out of the name.
  const int home = ItemEntryIndex(import, "Plan:Home");
  import.Rename(home, "Plan:Homestead");
  // The prefix typed with the new caption is cut off before the name is stored, so
  // "Plan:Homestead" names the block "Homestead".
  EXPECT_EQ(import.GetEntries()[static_cast<size_t>(home)].Object->GetName(), "Homestead");
  EXPECT_EQ(import.GetEntries()[static_cast<size_t>(home)].Caption, "Plan:Homestead");
  const int romney = ItemEntryIndex(import, "Actual:Romney");
  import.Rename(romney, "Perendale");
  // A caption typed without the prefix is taken whole as the name, and the list puts "Actual:" in
  // front again.
  EXPECT_EQ(import.GetEntries()[static_cast<size_t>(romney)].Object->GetName(), "Perendale");
  EXPECT_EQ(import.GetEntries()[static_cast<size_t>(romney)].Caption, "Actual:Perendale");
  import.Rename(romney, "");
  // An empty caption is ignored, and the object keeps its last name.
  EXPECT_EQ(import.GetEntries()[static_cast<size_t>(romney)].Object->GetName(), "Perendale");
}

TEST_F(ItemImportTest, ImportedItemsAreCopiesOfTheirOwnInTheCurrentFarm) {
  TItemImport import(*Current);
  import.Load(WriteSource());
  // The source belongs to the import object, so this reference is good only while that object
  // lives.
  TFarm& source = *import.GetSource();
  TPastoralBlockList& blocks = Current->GetPlan()->GetPastoralBlocks();
  const int blocksBefore = blocks.GetCount();
  const int feedsBefore = Current->GetFeeds().GetCount();
  std::vector<int> chosen{ItemEntryIndex(import, "River Flats"), ItemEntryIndex(import, "Romney")};
  int silage = -1, schedule = -1;
  // The feed and the schedule are found by kind, since a caption alone does not tell the kind. The
  // automatic schedule is listed as "Auto-Schedule", so its setting identifies it.
  for (size_t i = 0; i < import.GetEntries().size(); ++i) {
    const TItemImportEntry& entry = import.GetEntries()[i];
    if (entry.Kind == ikFeed && entry.Object->GetName() == "Silage") silage = static_cast<int>(i);
    if (entry.Kind == ikSchedule && static_cast<TPrice*>(entry.Object)->GetAuto()) schedule = static_cast<int>(i);
  }
  ASSERT_GE(silage, 0);
  ASSERT_GE(schedule, 0);
  chosen.push_back(silage);
  chosen.push_back(schedule);
  // Taken before the import, to show afterwards that the copy keeps its name although it is no
  // longer automatic.
  const std::string scheduleName = import.GetEntries()[static_cast<size_t>(schedule)].Object->GetName();
  int asked = 0;
  // The callback stands for the question which plan to use. It counts its calls and answers yes
  // through the comma operator.
  EXPECT_TRUE(import.Import(chosen, [&] { return ++asked, true; }));
  EXPECT_EQ(asked, 0) << "one plan: nothing to choose";

  // The block: a new name, fresh identities, its crop growing the current farm's kale (a copy made for it).
  ASSERT_EQ(blocks.GetCount(), blocksBefore + 1);
  // Imported items are added at the end of their list, so the last block is the new one.
  TPastoralBlock& block = *blocks.GetBlock(blocks.GetCount() - 1);
  const TPastoralBlock& from = *source.GetPlan()->GetPastoralBlocks().GetBlock(0);
  EXPECT_EQ(block.GetName(), "River Flats 2");
  // The copy gets an identity of its own; with the same one, two objects could not be told apart
  // by it.
  EXPECT_NE(block.GetLifetimeID().GetGUID()->GetAsString(), from.GetLifetimeID().GetGUID()->GetAsString());
  ASSERT_EQ(block.GetCrops().GetCount(), 1);
  const TCrop& crop = *block.GetCrops().GetCrop(0);
  ASSERT_NE(crop.GetFeed(), nullptr);
  EXPECT_EQ(crop.GetFeed()->GetName(), "Kale");
  // The feed must belong to the current farm. A pointer left into the source would have the same
  // name but dangle once the source is gone.
  EXPECT_EQ(crop.GetFeed()->GetFarm(), Current);
  EXPECT_FLOAT_EQ(crop.GetRawYieldPerHa(), 12.5F);

  // The enterprise and its mobs are the current farm's own.
  TEnterpriseList& enterprises = Current->GetPlan()->GetEnterprises();
  TEnterprise& romney = *enterprises.GetEnterprise(enterprises.GetCount() - 1);
  EXPECT_EQ(romney.GetName(), "Romney 2");
  EXPECT_EQ(romney.GetSpecies(), spSheep);
  // The mobs come with the enterprise, including the opening number of 800 in the first one.
  ASSERT_EQ(romney.GetMobs().GetCount(), 2);
  EXPECT_NE(romney.GetLifetimeID().GetGUID()->GetAsString(),
            source.GetPlan()->GetEnterprises().GetEnterprise(0)->GetLifetimeID().GetGUID()->GetAsString());
  EXPECT_EQ(romney.GetMobs().GetMob(0)->GetEvents().GetInitialEvent().GetAdult().GetNumber(), 800);

  // The feed named like the current farm's takes the next free number; the schedule stops updating itself.
  EXPECT_NE(Current->GetFeeds().FindByNameAndClass("Silage 2", fcConserved), nullptr);
  // Only one feed was chosen, yet two are added: the current farm had no Kale, so the block's crop
  // brought it along.
  EXPECT_EQ(Current->GetFeeds().GetCount(), feedsBefore + 2) << "Kale for the crop, Silage 2";
  const TPriceList& schedules = Current->GetSchedules();
  const TPrice& imported = *schedules.GetPrice(schedules.GetCount() - 1);
  EXPECT_FALSE(imported.GetAuto());
  EXPECT_EQ(imported.GetName(), scheduleName);

  // One undo entry, named by the caption.
  EXPECT_EQ(Env.UndoLog().GetCount(), 1);
  EXPECT_EQ(Env.UndoLog().GetRatifiedCount(), 1);
  EXPECT_EQ(Env.UndoLog().GetItem(0)->GetCaption(), "Select Items to Import:  (Source Farm)");
}

TEST_F(ItemImportTest, SeveralPlansAskForTheDestinationOnce) {
  // Both plans need to exist before Import runs; the question is asked only when there is a
  // choice.
  Current->GetPlan()->SetName("Actual");
  auto& second = static_cast<TPlan&>(*Current->GetPlans().AddItem());
  second.SetName("Plan");
  TPlan& first = *Current->GetPlans().GetPlan(0);
  const struct {
    const char* name;
    bool isPlan;
    // The answer true sends the enterprises to the second plan, false to the first.
    TPlan* into;
  } kCases[] = {{"Plan", true, &second}, {"Actual", false, &first}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TItemImport import(*Current);
    import.Load(WriteSource());
    // Counted anew in each round, because both rounds import into the same farm and only the
    // increase counts.
    const int before = c.into->GetEnterprises().GetCount();
    int asked = 0;
    EXPECT_TRUE(import.Import({ItemEntryIndex(import, "Romney"), ItemEntryIndex(import, "Angus")}, [&] {
      ++asked;
      return c.isPlan;
    }));
    // Two enterprises are chosen, but the answer holds for the whole run.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(c.into->GetEnterprises().GetCount(), before + 2);
  }
}

TEST_F(ItemImportTest, EnterprisesFromAnotherStartMonthWarnOnce) {
  TItemImport import(*Current);
  import.Load(WriteSource("january.tvx", [](TFarm& AFarm) {
    // Both the run and the display range move to January 2026, so the source's calendar agrees
    // with itself.
    for (TMonthRange* range : {&AFarm.GetCalendar().GetRun(), &AFarm.GetCalendar().GetDisplay()})
      range->SetStart1Code(202601);
  }));
  EXPECT_FALSE(import.GetSameStartMonth());
  EXPECT_EQ(import.GetSourceStartMonth(), "January");
  // The callback may be empty here, because with one plan it is never called. The warning only
  // informs: the import goes on and returns true.
  EXPECT_TRUE(import.Import({ItemEntryIndex(import, "Romney"), ItemEntryIndex(import, "Angus")}, {}));
  // One message for two enterprises: the warning belongs to the run, not to each item.
  ASSERT_EQ(Prompt.Shown().size(), 1U);
  EXPECT_EQ(Prompt.Shown()[0].Text,
            "The import source file has a different Start Month (January). You will need to check the stock "
            "reconciliations.");
}

TEST_F(ItemImportTest, ASourceTwoYearsEarlierHasItsDatesMovedBeforeTheList) {
  const std::string path = WriteSource("early.tvx", [](TFarm& AFarm) {
    // The source starts in July 2023, 24 months before the current farm's July 2025, but in the
    // same month of the year.
    for (TMonthRange* range : {&AFarm.GetCalendar().GetRun(), &AFarm.GetCalendar().GetDisplay()})
      range->SetStart1Code(202307);
    // The crop exists already, because this function runs after the defaults of WriteSource.
    TCrop& kale = *AFarm.GetPlan()->GetPastoralBlocks().GetBlock(0)->GetCrops().GetCrop(0);
    kale.SetDate1(EncodeDate(2023, 10, 1));
    kale.SetDate2(EncodeDate(2024, 3, 31));
  });
  TItemImport import(*Current);
  import.Load(path);
  // Nothing has been imported yet, so the moved dates are the work of Load alone. Whole years are
  // added: 1 October 2023 becomes 1 October 2025, and 31 March 2024 becomes 31 March 2026.
  TFarm& source = *import.GetSource();
  EXPECT_EQ(source.GetCalendar().GetRun().GetStart1Code(), 202507);
  EXPECT_EQ(source.GetCalendar().GetDisplay().GetStart1Code(), 202507);
  const TCrop& kale = *source.GetPlan()->GetPastoralBlocks().GetBlock(0)->GetCrops().GetCrop(0);
  EXPECT_EQ(kale.GetDate1(), EncodeDate(2025, 10, 1));
  EXPECT_EQ(kale.GetDate2(), EncodeDate(2026, 3, 31));
}

TEST_F(ItemImportTest, CancellingTheBlockAreaCheckUndoesTheWholeRun) {
  TFakeFarmCloudLink cloud;
  // The area check compares blocks with a cloud model, so the fake link offers one, with an area
  // for the farm.
  cloud.HasModel = true;
  cloud.FarmArea = 100;
  TFakeBlockAreaDialog dialog;
  dialog.OnShow = [](TBlockAreaCheck& ACheck) { ACheck.ClickCancel(); };
  TItemImport import(*Current);
  import.Load(WriteSource());
  // Taken after loading, just before the import, so a difference can only come from the import
  // itself.
  const std::vector<uint8_t> before = TaggedStream(*Current);
  // An enterprise and a feed are chosen along with the block, to show that cancelling the block's
  // check takes back items of other kinds too.
  EXPECT_FALSE(import.Import({ItemEntryIndex(import, "Back Hill"), ItemEntryIndex(import, "Romney"),
                              ItemEntryIndex(import, "Kale")},
                             {}));
  ASSERT_EQ(dialog.Titles.size(), 1U);
  EXPECT_EQ(TaggedStream(*Current), before);
  // A cancelled run leaves no entry either, so the user cannot undo something that never took
  // effect.
  EXPECT_EQ(Env.UndoLog().GetCount(), 0);
}

TEST_F(ItemImportTest, NothingChosenImportsNothingAndAddsNoUndoEntry) {
  TItemImport import(*Current);
  import.Load(WriteSource());
  const std::vector<uint8_t> before = TaggedStream(*Current);
  EXPECT_FALSE(import.Import({}, {}));
  // Indexes outside the list are passed over. If none is left, the result is the same as for an
  // empty choice: false, and no undo entry.
  EXPECT_FALSE(import.Import({-1, 9999}, {}));
  EXPECT_EQ(TaggedStream(*Current), before);
  EXPECT_EQ(Env.UndoLog().GetCount(), 0);
}

TEST_F(ItemImportTest, ASourceThatCannotBeReadRaisesAndChangesNothing) {
  const std::string path = (std::filesystem::path(Env.Root()) / "broken.tvx").string();
  {
    // The inner braces close the file before Load opens it; otherwise the text might still be in
    // the stream's buffer.
    std::ofstream out(path, std::ios::binary);
    out << "not a farm";
  }
  const std::vector<uint8_t> before = TaggedStream(*Current);
  TItemImport import(*Current);
  EXPECT_THROW(import.Load(path), TReadError);
  // After the exception the object is as empty as before the call, so a caller sees neither half a
  // list nor a half-read source.
  EXPECT_TRUE(import.GetEntries().empty());
  EXPECT_EQ(import.GetSource(), nullptr);
  EXPECT_EQ(TaggedStream(*Current), before);
  EXPECT_EQ(Env.Set().GetFarms().GetCount(), 1) << "the source never joins the open farms";
}

TEST_F(ItemImportTest, AParvolinFileIsConvertedAsItLoads) {
  // No later line calls this object; its construction alone has an effect, so it has to stand
  // before Load.
  const TParvolinConverterInstall converter;
  TItemImport import(*Current);
  import.Load(std::string(TOVREL_TEST_DATA) + "/import/hill4080.pvl");
  EXPECT_TRUE(import.GetSource()->GetConverted());
  // The converted farm starts in January, so importing its flock must bring the same warning as a
  // native file with another start month.
  EXPECT_FALSE(import.GetSameStartMonth());
  EXPECT_EQ(import.GetSourceStartMonth(), "January");
  const int flock = ItemEntryIndex(import, "Flock");
  // Stops here if the flock is missing, so that Import isn't run with an index that means nothing.
  ASSERT_GE(flock, 0);
  const int before = Current->GetPlan()->GetEnterprises().GetCount();
  EXPECT_TRUE(import.Import({flock}, {}));
  EXPECT_EQ(Current->GetPlan()->GetEnterprises().GetCount(), before + 1);
  ASSERT_EQ(Prompt.Shown().size(), 1U);
  EXPECT_EQ(Prompt.Shown()[0].Text,
            "The import source file has a different Start Month (January). You will need to check the stock "
            "reconciliations.");
}

TEST_F(ItemImportTest, EverythingImportedOutlivesTheSourceAndIsSaved) {
  {
    // The braces end the import object, and the source with it, before the farm is saved. A copied
    // item that still pointed into the source would then fail below.
    TItemImport import(*Current);
    import.Load(WriteSource());
    // Every index is chosen, so all listed kinds are copied in one run and each block, crop and
    // feed has to find its counterpart.
    std::vector<int> all(import.GetEntries().size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    EXPECT_TRUE(import.Import(all, {}));
  }
  Current->TouchAll();
  const std::string path = (std::filesystem::path(Env.Root()) / "saved.tvx").string();
  Current->SaveToFile(path);
  // Read back into a second farm, so the checks see what is in the file and not what is left in
  // memory.
  TFarm& again = Env.Set().AddFarm();
  again.LoadFromFile(path);
  // Places 0 and 1 hold the current farm's own two blocks, so the first imported one is at 2. In
  // the same way 2 + 2 enterprises make the 4 below.
  const TPastoralBlock& block = *again.GetPlan()->GetPastoralBlocks().GetBlock(2);
  EXPECT_EQ(block.GetName(), "River Flats 2");
  ASSERT_EQ(block.GetCrops().GetCount(), 1);
  ASSERT_NE(block.GetCrops().GetCrop(0)->GetFeed(), nullptr);
  EXPECT_EQ(block.GetCrops().GetCrop(0)->GetFeed()->GetName(), "Kale");
  EXPECT_EQ(again.GetPlan()->GetEnterprises().GetCount(), 4);
  EXPECT_NE(again.GetContracts().GetByMonth().FindByName("Winter Grazing", false), nullptr);
  EXPECT_NE(again.GetExpensePlans().FindByName("Standard Costs", false), nullptr);
}

// References into the source's lists (an enterprise's price schedule, a mob's grazing contract, a block's pasture
// type) name the current farm's item of the same name, never the one that happens to stand at the same place.
TEST_F(ItemImportTest, AnImportedItemsReferencesNameTheCurrentFarmsItemsOfTheirName) {
  // The names are placed so that matching by position would go wrong: "Lamb Prices" is at 2 here
  // but at 1 in the source, behind the automatic schedule, where this farm has "Store Prices".
  TPriceList& schedules = Current->GetSchedules();
  for (const char* name : {"Home Prices", "Store Prices", "Lamb Prices"})
    static_cast<TStoreObject*>(schedules.AddItem())->SetName(name);
  // "Winter Grazing" is the source's first contract by month but the second one here, so place 0
  // would give "Summer Grazing".
  TContractList& byMonth = Current->GetContracts().GetByMonth();
  for (const char* name : {"Summer Grazing", "Winter Grazing"})
    static_cast<TStoreObject*>(byMonth.AddItem())->SetName(name);
  // Renaming puts "Low Quality" at place 2 and another name at place 0, so the name and the place
  // no longer lead to the same type.
  TPastureTypeList& types = Current->GetPastureTypes();
  types.GetPastureType(0)->SetName("Coastal");
  types.GetPastureType(2)->SetName("Low Quality");

  TItemImport import(*Current);
  import.Load(WriteSource("linked.tvx", [](TFarm& AFarm) {
    auto& lambPrices = static_cast<TPrice&>(*AFarm.GetSchedules().AddItem());
    lambPrices.SetName("Lamb Prices");
    TEnterprise& romney = *AFarm.GetPlan()->GetEnterprises().GetEnterprise(0);
    romney.SetSchedule(&lambPrices);
    TMob& ewes = *romney.GetMobs().GetMob(0);
    // The mob is set as grazed on with a contract by month, the kind of list from which its
    // contract is taken next.
    ewes.SetOwnership(osGrazedOn);
    ewes.SetContractType(ctByMonth);
    ewes.GetContractPointer().SetObject(AFarm.GetContracts().GetByMonth().GetContract(0));
  }));
  EXPECT_TRUE(import.Import({ItemEntryIndex(import, "River Flats"), ItemEntryIndex(import, "Romney"),
                             ItemEntryIndex(import, "Angus")},
                            {}));
  TEnterpriseList& enterprises = Current->GetPlan()->GetEnterprises();
  // Looked up by name, because two enterprises were imported and the last one in the list is not
  // known to be this one.
  const TEnterprise& romney = *enterprises.FindByName("Romney 2");
  EXPECT_EQ(romney.GetSchedulePointer().GetObject(), schedules.GetPrice(2)) << "Lamb Prices";
  // Angus had no schedule in the source; it must stay without one and not pick up whichever stands
  // first here.
  EXPECT_EQ(enterprises.FindByName("Angus 2")->GetSchedulePointer().GetObject(), nullptr) << "none named";
  EXPECT_EQ(romney.GetMobs().GetMob(0)->GetContractPointer().GetObject(), byMonth.GetContract(1)) << "Winter Grazing";
  const TPastoralBlockList& blocks = Current->GetPlan()->GetPastoralBlocks();
  EXPECT_EQ(blocks.GetBlock(blocks.GetCount() - 1)->GetPastureType(), types.GetPastureType(2)) << "Low Quality";
}
