// The demo farm that ./run.sh shows through the console: data/demo-farm.tvx, made by BuildDemoFarm
// (tests/support/demo_farm.h). Run the disabled test once to write it again (on purpose, when the demo changes):
//   export_tests --gtest_also_run_disabled_tests --gtest_filter='DemoFarm.DISABLED_Write'
#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/undo_list.h"
#include "export/console/console_outline.h"
#include "export/console/console_params.h"
#include "export/console/tovrel_console.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farm_object.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/events/death.h"
#include "model/events/event_list.h"
#include "model/events/mate_birth.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/periods/feed_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/simple_field.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "support/cover_table_lines.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/text_files.h"

namespace fs = std::filesystem;

namespace {

fs::path DemoFile() { return fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx"; }

// The farm's tree outline, line by line.
std::vector<std::string> OutlineLines(TFarm& AFarm) {
  TTextOutput output{TOutputTarget("unused.txt")};
  TConsoleOutline(output, AFarm).WriteTree("", AFarm, -1);
  return OutputLines(output);
}

class DemoFarm : public ::testing::Test {
protected:
  TFakeClock FClock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv FEnv;
};

}  // namespace

TEST_F(DemoFarm, DISABLED_Write) {
  TFarm& farm = FEnv.Set().AddFarm();
  BuildDemoFarm(farm);
  farm.SaveToZipFile2(DemoFile().string());
}

TEST_F(DemoFarm, TheBundledFileIsTheDemo) {
  ASSERT_TRUE(fs::exists(DemoFile()));
  EXPECT_LT(fs::file_size(DemoFile()), 256u * 1024);
  TFarm& bundled = FEnv.Set().AddFarm();
  bundled.LoadFromFile(DemoFile().string());
  EXPECT_EQ(bundled.GetName(), "Kowhai Downs");
  EXPECT_EQ(bundled.GetCalendar().GetRun().GetCount(), 24);

  // The builder's farm, written and read again, gives the same table.
  const fs::path copy = fs::temp_directory_path() / ("tovrel_demo_" + std::to_string(::getpid()) + ".tvx");
  {
    TFarm& built = FEnv.Set().AddFarm();
    BuildDemoFarm(built);
    built.SaveToZipFile2(copy.string());
  }
  TFarm& again = FEnv.Set().AddFarm();
  again.LoadFromFile(copy.string());
  fs::remove(copy);
  const std::vector<std::string> lines = CoverTableLines(bundled);
  EXPECT_EQ(lines, CoverTableLines(again));

  // The same outline but for the farm's label, its place among the open farms.
  const std::vector<std::string> outline = OutlineLines(bundled);
  EXPECT_EQ(outline, (std::vector<std::string>{"",
                                               "[F1] Kowhai Downs",
                                               "  [B1] River Flats",
                                               "  [B2] Terraces",
                                               "  [B3] Back Hill",
                                               "  [E1] Romney",
                                               "    [E1M1] Ewes",
                                               "    [E1M2] Hoggets",
                                               "    [E1M3] Wethers",
                                               "    [E1M4] Lambs",
                                               "    [E1M5] Ewe Lambs",
                                               "    [E1M6] Lambs 2026",
                                               "    [E1M7] Ewe Lambs 2026",
                                               "  [E2] Angus",
                                               "    [E2M1] Cows",
                                               "    [E2M2] R2 Steers",
                                               "    [E2M3] Heifers",
                                               "    [E2M4] Calves",
                                               "    [E2M5] Calves 2026",
                                               "  [U1] Home Block",
                                               "  [U2] Runoff"}));
  std::vector<std::string> againOutline = OutlineLines(again);
  ASSERT_EQ(againOutline.size(), outline.size());
  againOutline[1] = outline[1];
  EXPECT_EQ(againOutline, outline);

  // Twelve months, stock demand in every month, every target filled, the whole pastoral area grazed, and pasture the
  // stock live on: an average cover of 1400 to 3000 kg DM/ha in every month, no feed deficit.
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[2].substr(0, 8), "\"Jul 25\"");
  EXPECT_EQ(lines[13].substr(0, 8), "\"Jun 26\"");
  TModelPeriodList& model = *bundled.GetPlan()->GetModelPeriods()->GetAllUnits();
  for (int i = 2, code = 202507; i < 14; ++i, code = code % 100 == 12 ? code + 89 : code + 1) {
    SCOPED_TRACE(lines[i]);
    const std::vector<std::string> items = CoverTableItems(lines[i]);
    ASSERT_EQ(items.size(), 7u);
    EXPECT_GT(std::stoi(items[1]), 0);
    EXPECT_FALSE(items[2].empty());
    EXPECT_GE(std::stoi(items[5]), 1400);
    EXPECT_LE(std::stoi(items[5]), 3000);
    EXPECT_EQ(items[6], "300.0");
    const TModelPeriodSet* month = model.GetMonthByCode(code, 0);
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->GetData().GetFeed().GetDeficit().GetTotal(), 0);
  }
  // Spring growth: November opens above August.
  EXPECT_GT(std::stoi(CoverTableItems(lines[6])[3]), std::stoi(CoverTableItems(lines[3])[3]));
}

namespace {

// The children an object answers for; none for a series, which reads and writes its items itself as a list does.
std::vector<const TUndoObject*> ChildrenOf(const TUndoObject& AObject) {
  std::vector<const TUndoObject*> children;
  if (const auto* list = dynamic_cast<const TUndoList*>(&AObject)) {
    for (int i = 0; i < list->GetCount(); ++i)
      if (list->GetItem(i)) children.push_back(list->GetItem(i));
    return children;
  }
  int count = 0;
  try {
    count = AObject.GetChildCount();
  } catch (const std::logic_error&) {
    return children;
  }
  for (int i = 0; i < count; ++i)
    if (const TUndoObject* child = AObject.GetChild(i)) children.push_back(child);
  return children;
}

// Every object of the tree, ARoot first.
std::vector<const TUndoObject*> AllObjects(const TUndoObject& ARoot) {
  std::vector<const TUndoObject*> objects;
  std::vector<const TUndoObject*> pending{&ARoot};
  while (!pending.empty()) {
    const TUndoObject* object = pending.back();
    pending.pop_back();
    objects.push_back(object);
    for (const TUndoObject* child : ChildrenOf(*object)) pending.push_back(child);
  }
  return objects;
}

}  // namespace

// The tagged reader looks for each stored child after the one read before it: that finds the child a search of them
// all would only while no two children of an object share an id.
TEST_F(DemoFarm, NoTwoChildrenOfAnObjectShareATaggedID) {
  TFarm& farm = FEnv.Set().AddFarm();
  farm.LoadFromFile(DemoFile().string());
  const std::vector<const TUndoObject*> objects = AllObjects(farm);
  for (const TUndoObject* object : objects) {
    if (dynamic_cast<const TUndoList*>(object)) continue;
    int count = 0;
    try {
      count = object->GetChildCount();
    } catch (const std::logic_error&) {
      continue;
    }
    std::set<int> ids;
    for (int i = 0; i < count; ++i)
      EXPECT_TRUE(ids.insert(object->GetChildID(i)).second)
          << object->GetClass().Name << " child " << i << " id " << object->GetChildID(i);
  }
  EXPECT_GT(objects.size(), 10000u);
}

// An object finds its farm through the class references of its owners: each class's reference must name the farm
// object's among its ancestors exactly when the class derives from it.
TEST_F(DemoFarm, EveryObjectsClassReferenceTellsWhetherItIsAFarmObject) {
  TFarm& farm = FEnv.Set().AddFarm();
  farm.LoadFromFile(DemoFile().string());
  int farmObjects = 0;
  for (const TUndoObject* object : AllObjects(farm)) {
    const auto* farmObject = dynamic_cast<const TFarmObject*>(object);
    EXPECT_EQ(object->InheritsFrom(TFarmObject::ClassInfo()), farmObject != nullptr) << object->GetClass().Name;
    if (!farmObject) continue;
    ++farmObjects;
    EXPECT_EQ(TFarmObject::FindFarm(object), &farm) << object->GetClass().Name;
  }
  EXPECT_GT(farmObjects, 100);
}

namespace {

// The rows of a column dump the console writes for AFarmFile: each row's label (a year or a month) with its values in
// the order of AColumns. ASwitches are the dump's switch and any operand switches.
std::vector<std::pair<std::string, std::vector<double>>> DumpRows(const std::string& AFarmFile,
                                                                  const std::vector<std::string>& ASwitches,
                                                                  const std::vector<std::string>& AColumns) {
  const fs::path out = fs::temp_directory_path() / ("tovrel_demo_dump_" + std::to_string(::getpid()) + ".csv");
  std::string columns;
  for (const std::string& column : AColumns) columns += (columns.empty() ? "" : ",") + column;
  std::vector<std::string> args = {AFarmFile, out.string(), ASwitches[0], columns};
  args.insert(args.end(), ASwitches.begin() + 1, ASwitches.end());
  TConsoleParams params(false);
  params.Fill(args);
  std::ostringstream errors;
  TTovrelConsole console(false, errors);
  EXPECT_EQ(console.Execute(params), ceDone) << errors.str();
  GetFarmData().CloseAll();
  std::istringstream lines(ReadText(out));
  fs::remove(out);
  std::vector<std::pair<std::string, std::vector<double>>> rows;
  std::string line;
  std::getline(lines, line);  // the heading
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t labelEnd = line.find('"', 1);
    if (line.empty() || line[0] != '"' || labelEnd == std::string::npos) continue;
    std::vector<double> values;
    std::istringstream items(line.substr(labelEnd + 2));
    for (std::string item; std::getline(items, item, ',');) values.push_back(std::stod(item));
    EXPECT_EQ(values.size(), AColumns.size()) << line;
    rows.emplace_back(line.substr(1, labelEnd - 1), std::move(values));
  }
  return rows;
}

// The head of the adults of AMob that died from ADay to ABefore (day numbers, ABefore not included), as the Deaths
// page counts them: the young that die with their dams or before weaning are not among them.
int AdultDeaths(TMob& AMob, double ADay, double ABefore) {
  int died = 0;
  TEventList& events = AMob.GetEvents();
  for (int i = 0; i < events.GetCount(); ++i)
    if (const auto* death = dynamic_cast<const TDeath*>(events.GetEvent(i)))
      if (death->GetEventDate() >= ADay && death->GetEventDate() < ABefore) died += death->GetDied(0);
  return died;
}

}  // namespace

// The demo is a whole farming year of a North Island hill-country sheep and beef farm, twice: in both years of the
// run its product, cash income, stocking rate, lambing, deaths, pasture covers and feed stay within what such farms
// (New Zealand's classes 3 and 4) reach, and the ewe flock leads. Product is the live weight the stock put on (the
// production analysis' gain: what was sold and what is left less what there was) and the wool shorn; cash income is
// the plan's revenue (sales and wool, with the change in the stock's value) less that change; a stock unit eats
// 5940 MJ ME a year. Both years shear and sell wool, calve, wean and sell cattle, keep replacement ewe lambs, hoggets
// and heifers, value the stock and pay for the baleage.
TEST_F(DemoFarm, BothYearsAreAWholeHillCountryFarmingYear) {
  const std::string farm = DemoFile().string();
  const double area = 300;  // ha, all of it grazed
  const auto rows = DumpRows(farm, {"/CAC"},
                             {"production.LiveWt.Initial", "production.LiveWt.Bought", "production.LiveWt.TrIn",
                              "production.LiveWt.WeanIn", "production.LiveWt.Sold", "production.LiveWt.TrOut",
                              "production.LiveWt.WeanOut", "production.LiveWt.Final", "production.WoolWt.Shear",
                              "financial.Revenue.Dollars", "stock.OnFarm.DemandInclShed.Total.Eaten.ME.Total",
                              "financial.Stock.CapValStart.Dollars", "financial.Stock.CapValEnd.Dollars",
                              "financial.Sheep.Wool.Dollars", "financial.Feed.Conservation.BuyCost.Dollars"});
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& [year, v] : rows) {
    SCOPED_TRACE(year);
    const double gain = v[7] - (v[0] + v[1] + v[2] + v[3] - v[4] - v[5] - v[6]);
    const double product = (gain + v[8]) / area;
    EXPECT_GE(product, 150);
    EXPECT_LE(product, 250);
    const double cashIncome = (v[9] - (v[12] - v[11])) / area;
    EXPECT_GE(cashIncome, 700);
    EXPECT_LE(cashIncome, 1100);
    const double stockUnits = v[10] / 5940 / area;
    EXPECT_GE(stockUnits, 8);
    EXPECT_LE(stockUnits, 11);
    EXPECT_GT(v[11], 0);
    EXPECT_GT(v[12], 0);
    EXPECT_GT(v[13], 0);
    EXPECT_GT(v[14], 0);
  }

  // Each species weans young and sells stock in both years.
  for (const char* species : {"/S1", "/S2"}) {
    const auto stock = DumpRows(farm, {"/CAC", species}, {"production.Number.WeanIn", "production.Number.Sold"});
    ASSERT_EQ(stock.size(), 2u);
    for (const auto& [year, v] : stock) {
      SCOPED_TRACE(std::string(species) + " " + year);
      EXPECT_GT(v[0], 0);
      EXPECT_GT(v[1], 0);
    }
  }

  // Average cover 1400 to 3000 kg DM/ha and no feed deficit in every month of the run; the baleage fed as planned,
  // 40 t DM in each of July and August, and no other supplement.
  const auto months = DumpRows(farm, {"/CMC"},
                               {"model.pasture.meancover", "model.feed.deficit.total",
                                "stock.OnFarm.DemandInclShed.Supplement.Removed.DM.Total"});
  ASSERT_EQ(months.size(), 24u);
  for (const auto& [month, v] : months) {
    SCOPED_TRACE(month);
    EXPECT_GE(v[0], 1400);
    EXPECT_LE(v[0], 3000);
    EXPECT_EQ(v[1], 0);
    const bool fed = month.starts_with("Jul") || month.starts_with("Aug");
    EXPECT_NEAR(v[2], fed ? 40000 : 0, 1);
  }

  // The ewe flock leads: in both years the ewes are the largest mob at the opening, 1000 or more, their replacements
  // keep their number within 5 %, and the wethers are a few hundred. The replacements are kept: the first year's ewe
  // lambs and heifer calves are on the farm at its end, and each year's ewe lambs at the end of the run.
  std::vector<std::vector<std::pair<std::string, std::vector<double>>>> mobs;
  for (const char* mob : {"/E1M1", "/E1M2", "/E1M3", "/E1M4", "/E1M5", "/E1M6", "/E1M7", "/E2M1", "/E2M2", "/E2M3",
                          "/E2M4", "/E2M5"}) {
    mobs.push_back(DumpRows(farm, {"/CAC", mob},
                            {"production.Number.Initial", "production.Number.Final", "production.Number.WeanIn",
                             "production.Number.Died"}));
    ASSERT_EQ(mobs.back().size(), 2u) << mob;
  }
  enum { kEwes, kHoggets, kWethers, kLambs, kEweLambs, kLambs2, kEweLambs2, kCows, kSteers, kHeifers };
  for (int y = 0; y < 2; ++y) {
    SCOPED_TRACE(mobs[kEwes][y].first);
    const double ewes = mobs[kEwes][y].second[0];
    EXPECT_GE(ewes, 1000);
    for (size_t m = 1; m < mobs.size(); ++m) EXPECT_LT(mobs[m][y].second[0], ewes / 2) << m;
    EXPECT_NEAR(mobs[kEwes][y].second[1], ewes, ewes * 0.05);
    EXPECT_LE(mobs[kWethers][y].second[0], 400);
  }
  EXPECT_GT(mobs[kEweLambs][0].second[1], 0);
  EXPECT_GT(mobs[kHeifers][0].second[1], 0);
  EXPECT_GT(mobs[kEweLambs2][1].second[1], 0);

  // Lambing (lambs tailed per ewe mated) 115 to 135 % in both years; stock dies as on such a farm: 3 to 5 % of the
  // ewes a year, 1 to 3 % of the hoggets, of the lambs after tailing (those dying before weaning, with their dams or
  // after it) and of the cows and heifers.
  TFarm& bundled = FEnv.Set().AddFarm();
  bundled.LoadFromFile(farm);
  TPlan& plan = *bundled.GetPlan();
  plan.GetStockPeriods()->GetAllUnits()->ForceRun(false);
  TMobList& sheep = plan.GetEnterprises().GetEnterprise(0)->GetMobs();
  TMobList& beef = plan.GetEnterprises().GetEnterprise(1)->GetMobs();
  // Every planned death finds the head it plans in its mob.
  for (TMobList* list : {&sheep, &beef})
    for (int m = 0; m < list->GetCount(); ++m) {
      TEventList& events = list->GetMob(m)->GetEvents();
      for (int i = 0; i < events.GetCount(); ++i)
        if (const auto* death = dynamic_cast<const TDeath*>(events.GetEvent(i)); death && !death->Repro)
          EXPECT_EQ(death->GetDied(0), death->GetSell().GetNumber())
              << list->GetMob(m)->GetName() << " " << death->GetEventDate();
    }
  TMob& ewes = *sheep.GetMob(kEwes);
  ASSERT_EQ(ewes.GetName(), "Ewes");
  TMatingList& matings = *ewes.GetMatings();
  ASSERT_EQ(matings.GetCount(), 2);
  for (int y = 0; y < 2; ++y) {
    SCOPED_TRACE(mobs[kEwes][y].first);
    const double start = EncodeDate(2025 + y, 7, 1), end = EncodeDate(2026 + y, 7, 1);
    TMateBirth& birth = matings.GetMating(y)->GetBirth();
    EXPECT_GE(birth.GetTailPct(), 115);
    EXPECT_LE(birth.GetTailPct(), 135);

    const double eweDeaths = 100.0 * AdultDeaths(ewes, start, end) / mobs[kEwes][y].second[0];
    EXPECT_GE(eweDeaths, 3);
    EXPECT_LE(eweDeaths, 5);
    const int hoggets = y == 0 ? kHoggets : kEweLambs;
    const double hoggetDeaths = 100.0 * mobs[hoggets][y].second[3] / mobs[hoggets][y].second[0];
    EXPECT_GE(hoggetDeaths, 1);
    EXPECT_LE(hoggetDeaths, 3);
    const int males = y == 0 ? kLambs : kLambs2, females = y == 0 ? kEweLambs : kEweLambs2;
    const double tailed = birth.GetTailNum();
    const double weaned = mobs[males][y].second[2] + mobs[females][y].second[2];
    const double afterWeaning = mobs[males][y].second[3] + mobs[females][y].second[3];
    const double lambDeaths = 100.0 * (tailed - weaned + afterWeaning) / tailed;
    EXPECT_GE(lambDeaths, 1);
    EXPECT_LE(lambDeaths, 3);
    // The first year's heifers are weaned into their mob in the year.
    const double cattle = mobs[kCows][y].second[0] + mobs[kHeifers][y].second[0] + mobs[kHeifers][y].second[2];
    const double cattleDeaths =
        100.0 * (AdultDeaths(*beef.GetMob(0), start, end) + AdultDeaths(*beef.GetMob(2), start, end)) / cattle;
    EXPECT_GE(cattleDeaths, 1);
    EXPECT_LE(cattleDeaths, 3);
  }
}

// Where a consultant reads the farm: its region and district, and each enterprise's category and price schedule.
TEST_F(DemoFarm, TheFarmHasItsPlaceAndEachEnterpriseItsCategoryAndSchedule) {
  TFarm& farm = FEnv.Set().AddFarm();
  farm.LoadFromFile(DemoFile().string());
  EXPECT_EQ(farm.GetContext().GetRegionName(), "Lower North Island");
  EXPECT_EQ(farm.GetContext().GetDistrictName(), "Masterton");
  const TEnterpriseList& enterprises = farm.GetPlan()->GetEnterprises();
  ASSERT_EQ(enterprises.GetCount(), 2);
  for (int i = 0; i < enterprises.GetCount(); ++i) {
    const TEnterprise& enterprise = *enterprises.GetEnterprise(i);
    SCOPED_TRACE(enterprise.GetName());
    EXPECT_EQ(enterprise.GetCategoryAsString(), "Breeding");
    EXPECT_EQ(enterprise.GetScheduleIndex(), 0);
  }
}
