/*
 * Checks price sets and the list that holds them: naming, the automatic set, deletion rules, the
 * price calendar and the stored forms. A set gets a free name when it is added, and making it
 * automatic or ordinary again changes the name's prefix. The list keeps its automatic set in front
 * and refreshes it from a downloaded list according to the farm's island. Stock prices are made
 * for a set when they are first asked for, and records of older versions are converted as they are
 * read, under a guard that sets the version in force.
 */
#include "model/finance/price.h"

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_guid.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_context.h"
#include "model/core/lifetime_id.h"
#include "model/finance/bull_prices.h"
#include "model/finance/dairy_prices.h"
#include "model/finance/deer_prices.h"
#include "model/finance/local_prices.h"
#include "model/finance/old_schedule.h"
#include "model/finance/old_schedules.h"
#include "model/finance/old_store_prices.h"
#include "model/finance/price_by_age.h"
#include "model/finance/price_list.h"
#include "model/finance/prime_prices.h"
#include "model/finance/sheep_prices.h"
#include "model/finance/stock_price_class.h"
#include "model/finance/stock_prices.h"
#include "support/fake_stock_user_query.h"
#include "support/legacy_bytes.h"
#include "support/price_set_fixture.h"
#include "support/stock_prices_records.h"
#include "support/test_farm.h"

namespace {

using PriceTest = PriceSetFixture;

TEST_F(PriceTest, NewSetsAreNamedByTheScheduleLabel) {
  TPrice& first = AddPrice();
  EXPECT_EQ(first.GetName(), "Schedule");
  EXPECT_EQ(AddPrice().GetName(), "Schedule 2");
  EXPECT_FALSE(first.GetAuto());
  EXPECT_FALSE(first.GetSystem());
  EXPECT_EQ(first.GetAutoLastUpdated(), 0);
  EXPECT_EQ(first.GetPriceCal().GetRun().GetStart1Month(), 10);
  EXPECT_EQ(first.GetPriceCal().GetRun().GetCount(), 12);
  EXPECT_TRUE(first.GetStockPrices().GetSheep().GetLongTermOnly());
  EXPECT_EQ(first.GetStockPrices().GetSheep().GetBaseIndicator(), 5.5f);
  EXPECT_EQ(first.GetCode(), 90);
  EXPECT_EQ(first.GetLocalPrices(), nullptr);

  // The region is set before the set is added, because the label is chosen when the set gets its
  // name.
  TFarm uk(nullptr);
  uk.GetContext().SetRegion(TFarmContext::kRegionUK);
  EXPECT_EQ(static_cast<TPrice*>(uk.GetSchedules().AddItem())->GetName(), "Beef & Lamb Price");
}

// A new set's price calendar runs twelve months from the October that starts the price year of the farm's first run
// month, the October before for January to March, its stock prices made or not.
TEST_F(PriceTest, PriceCalendarStartsInOctober) {
  // From April on the price year starts in the October of the same year, before that in the
  // October of the year before: 202404 gives 202410 and 202402 gives 202310.
  const struct {
    int runStart;
    int wantStart;
  } kCases[] = {{202307, 202310}, {202402, 202310}, {202404, 202410}, {202312, 202310}, {202401, 202310}, {202503, 202410}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.runStart);
    FFarm.GetCalendar().GetRun().SetStart1Code(c.runStart);
    // The farm runs for 24 months, yet the price calendar must stay at 12.
    FFarm.GetCalendar().GetRun().SetCount(24);
    TPrice& price = AddPrice();
    // The first pass looks at the calendar before the stock prices exist and the second after they
    // are made, so making them must not move it.
    for (const bool made : {false, true}) {
      if (made) price.GetStockPrices();
      for (const TMonthRange* range : {&price.GetPriceCal().GetRun(), &price.GetPriceCal().GetDisplay()}) {
        EXPECT_EQ(range->GetStart1Code(), c.wantStart);
        EXPECT_EQ(range->GetCount(), 12);
      }
    }
  }
}

TEST_F(PriceTest, AutomaticNaming) {
  TPrice& ordinary = AddPrice();
  ordinary.SetAuto(false);
  EXPECT_EQ(ordinary.GetName(), "Schedule");  // its own name does not count as taken
  TPrice& automatic = AddPrice();
  automatic.SetName("Auto-Prices");
  automatic.SetAuto(true);
  // The name already has the prefix, so turning automatic on does not add another. Turning it off
  // takes the prefix away and leaves "Prices".
  EXPECT_EQ(automatic.GetName(), "Auto-Prices");
  automatic.SetAuto(false);
  EXPECT_EQ(automatic.GetName(), "Prices");
  automatic.SetName("Auto-Prices");
  automatic.SetAuto(true);
  TPrice& prices = AddPrice();
  prices.SetName("Prices");
  // Taking the prefix off would give "Prices", which another set now holds, so the name is
  // numbered.
  automatic.SetAuto(false);
  EXPECT_EQ(automatic.GetName(), "Prices 2");
  TPrice& twice = AddPrice();
  twice.SetName("Auto-Auto-Lamb");
  twice.SetAuto(true);
  // A doubled prefix is reduced to one.
  EXPECT_EQ(twice.GetName(), "Auto-Lamb");
  // The sets are kept and turned into ordinary ones, so the references above stay valid; after
  // this the list has no automatic set.
  Schedules().RemoveAutoPrices();
  EXPECT_EQ(twice.GetName(), "Lamb");
  EXPECT_EQ(ordinary.GetName(), "Schedule");
  EXPECT_EQ(prices.GetName(), "Prices");
  EXPECT_EQ(Schedules().GetAutoPrices(), nullptr);
}

TEST_F(PriceTest, EnsureAutoPriceExists) {
  Schedules().EnsureAutoPriceExists();
  ASSERT_EQ(Schedules().GetCount(), 1);
  const TPrice& automatic = *Schedules().GetPrice(0);
  EXPECT_EQ(automatic.GetName(), "Auto-Prices");
  EXPECT_TRUE(automatic.GetAuto());
  EXPECT_TRUE(automatic.GetSystem());
  EXPECT_EQ(automatic.GetPriceCal().GetDisplay().GetStart1Code(), 201006);
  EXPECT_EQ(automatic.GetPriceCal().GetDisplay().GetCount(), 12);
  EXPECT_EQ(automatic.GetAutoLastUpdated(), EncodeDate(2011, 7, 1));
  // A second call finds the automatic set in front and adds nothing.
  Schedules().EnsureAutoPriceExists();
  EXPECT_EQ(Schedules().GetCount(), 1);
  EXPECT_EQ(Schedules().GetAutoPrices(), &automatic);

  TPriceList other(&FFarm);
  for (int i = 0; i < 3; ++i) other.AddItem();
  // Being automatic at index 2 is not enough: the list wants its automatic set in front. It
  // inserts a new one at 0, which moves this one to 3.
  other.GetPrice(2)->SetAuto(true);
  other.EnsureAutoPriceExists();
  ASSERT_EQ(other.GetCount(), 4);
  EXPECT_TRUE(other.GetPrice(0)->GetAuto());
  EXPECT_TRUE(other.GetPrice(3)->GetAuto());
}

TEST_F(PriceTest, UpdateFromTheDownloadedList) {
  // The farm class alone can place a farm in the South Island, as can the region alone with a
  // North Island class. Such a farm takes the second ordinary set, but the first if there is just
  // one. Without an ordinary set the name stays "Auto-Prices".
  const struct {
    const char* name;
    int farmClass;
    int region;
    int ordinary;
    const char* want;
  } kCases[] = {
      {"SI Hill Country without region", 7, 0, 2, "Auto-South"},
      {"North Island class", 2, 0, 2, "Auto-North"},
      {"South Island region", 2, 7, 2, "Auto-South"},
      {"South Island, one set", 7, 0, 1, "Auto-North"},
      {"North Island, one set", 2, 0, 1, "Auto-North"},
      {"no ordinary set", 7, 0, 0, "Auto-Prices"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFarm farm(nullptr);
    farm.SetFarmClass(c.farmClass);
    farm.GetContext().SetRegion(static_cast<uint8_t>(c.region));
    TPriceList download(&farm);
    download.EnsureAutoPriceExists();
    const char* const kNames[] = {"North", "South"};
    for (int i = 0; i < c.ordinary; ++i) {
      TPrice* item = static_cast<TPrice*>(download.AddItem());
      item->SetName(kNames[i]);
      // North gets 6 and South 7, so the indicator shows that the prices were copied from the same
      // set as the name.
      item->GetStockPrices().GetSheep().SetBaseIndicator(6.0f + static_cast<float>(i));
    }
    // Moving the clock on tells the time of the update from the time the downloaded list was made.
    FClock.AdvanceDays(1);
    farm.GetSchedules().UpdateFrom(download);
    const TPrice& automatic = *farm.GetSchedules().GetPrice(0);
    EXPECT_EQ(automatic.GetName(), c.want);
    EXPECT_TRUE(automatic.GetAuto());
    EXPECT_EQ(automatic.GetAutoLastUpdated(), FClock.Now());
    const float base = automatic.GetStockPrices().GetSheep().GetBaseIndicator();
    EXPECT_EQ(base, c.ordinary == 0 ? 5.5f : (std::string(c.want) == "Auto-South" ? 7.0f : 6.0f));
  }
}

TEST_F(PriceTest, DeleteRules) {
  TFakeStockUserQuery query;
  Schedules().SetStockUserQuery(&query);
  TPrice& first = AddPrice();
  TPrice& second = AddPrice();
  EXPECT_TRUE(second.GetCanDelete());
  query.Schedules.insert(&first);  // an enterprise without a set of its own prices with the first
  EXPECT_FALSE(first.GetCanDelete());
  EXPECT_TRUE(first.GetIsInUse());
  // Being automatic blocks deleting, renaming and scaling, while being in use blocks deleting but
  // still allows scaling.
  second.SetAuto(true);
  EXPECT_FALSE(second.GetCanDelete());
  EXPECT_FALSE(second.GetCanRename());
  EXPECT_FALSE(second.GetCanScale());
  EXPECT_TRUE(first.GetCanScale());
}

TEST_F(PriceTest, ChangesTouchTheFinancialResults) {
  TTestFarm farm;
  // The list is separate from the farm's own but has the farm as its owner, and it is the farm
  // that counts the touches.
  TPriceList list(&farm);
  // A new set touches them once, not once for each of its default prices.
  auto* price = static_cast<TPrice*>(list.AddItem());
  EXPECT_EQ(farm.TouchFinancialCount, 1);
  farm.TouchFinancialCount = 0;
  list.EnsureAutoPriceExists();
  // The insertion's own steps touch them; the set's prices do not.
  EXPECT_GE(farm.TouchFinancialCount, 1);
  EXPECT_LE(farm.TouchFinancialCount, 3);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetPrice(0)->GetName(), "Auto-Prices");
  EXPECT_EQ(list.GetPrice(1), price);
  // The count is reset so that the single price change below is seen on its own.
  farm.TouchFinancialCount = 0;
  price->GetStockPrices().GetDeer().SetBaseIndicator(9);
  EXPECT_EQ(farm.TouchFinancialCount, 1);
  EXPECT_EQ(list.FirstNonAuto(), price);
  // With one ordinary set the second falls back to the first, which is why a South Island farm can
  // be updated from a download with a single set.
  EXPECT_EQ(list.SecondNonAuto(), price);
}

TEST_F(PriceTest, CurrentLegacyRoundTrip) {
  TPrice& source = AddPrice();
  source.SetName("Lamb sale");
  source.SetAuto(true);
  source.SetAutoLastUpdated(45100);
  source.SetSystem(true);
  source.GetStockPrices().GetBull().SetBaseIndicator(4.4f);
  // The farm's display start is moved away from the price year's October, so the check below can
  // tell which of the two the copy takes.
  FFarm.GetCalendar().GetDisplay().SetStart1Code(202309);
  TMemoryStream stream;
  source.WriteStream(stream);
  // Writing leaves the position at the end, so the stream is rewound before it is read.
  stream.SetPosition(0);
  TPrice& copy = AddPrice();
  copy.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(copy.GetName(), "Auto-Lamb sale");
  EXPECT_TRUE(copy.GetAuto());
  EXPECT_TRUE(copy.GetSystem());
  EXPECT_EQ(copy.GetAutoLastUpdated(), 45100);
  EXPECT_FLOAT_EQ(copy.GetStockPrices().GetBull().GetBaseIndicator(), 4.4f);
  EXPECT_EQ(copy.GetPriceCal().GetRun().GetStart1Code(), source.GetPriceCal().GetRun().GetStart1Code());
  EXPECT_EQ(copy.GetPriceCal().GetDisplay().GetStart1Code(), 202309);  // the farm's display start
  EXPECT_EQ(copy.GetPriceCal().GetDisplay().GetCount(), 12);
  EXPECT_EQ(copy.GetLifetimeID().GetStatus(), idsUnassigned);  // the record holds no identity stamp
}

TEST_F(PriceTest, TaggedAndJSONRoundTrips) {
  TPrice& source = AddPrice();
  source.SetName("Winter");
  source.GetStockPrices().GetSheep().GetMAEwe().SetLTRelativity(6, 0.31f);
  for (int form = 0; form < 2; ++form) {
    SCOPED_TRACE(form);
    TMemoryStream stream;
    if (form == 0)
      source.WriteStream2(stream);
    else
      source.WriteJSON(stream, "", "", "", "");
    stream.SetPosition(0);
    TPrice& copy = AddPrice();
    if (form == 0)
      copy.ReadStream2(stream);
    else
      copy.ReadJSON(stream);
    // The copy keeps the name even though the source in the same list has it too: reading does not
    // number names.
    EXPECT_EQ(copy.GetName(), "Winter");
    EXPECT_FLOAT_EQ(copy.GetStockPrices().GetSheep().GetMAEwe().GetLTRelativity(6), 0.31f);
    // Unlike the legacy record, these two forms carry the identity stamp, so the copy has the same
    // one as its source.
    EXPECT_EQ(copy.GetLifetimeID().GetGUID()->GetAsString(), source.GetLifetimeID().GetGUID()->GetAsString());
  }
}

// Sets that leave their stock prices out stand for the defaults without making them: every stored form writes them as
// a set that made them does, and the first edit of one set makes that set's own, the others keeping the defaults.
TEST_F(PriceTest, SetsReadWithoutStockPricesShareTheDefaultsUntilOneIsChanged) {
  TMemoryStream json(std::string_view("[{}, {}, {}]"));
  Schedules().ReadJSON(json);
  ASSERT_EQ(Schedules().GetCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Schedules().GetPrice(i)->GetHasOwnStockPrices());
  TPrice& made = AddPrice();
  // Asking a set that can be changed for its stock prices is what makes them. The set compared
  // with it is therefore held by a const reference.
  made.GetStockPrices();
  const TPrice& unmade = *Schedules().GetPrice(0);
  // Writes a set in four forms, with the tagged size added, into one string. The marks between
  // them keep bytes from moving from one form to the next unnoticed.
  const auto forms = [](const TPrice& APrice) {
    std::string written;
    for (int form = 0; form < 4; ++form) {
      TMemoryStream out;
      switch (form) {
        case 0: APrice.WriteStream(out); break;
        case 1: APrice.WriteStream2(out); break;
        case 2: APrice.WriteJSON(out, "price", "  ", ",", ""); break;
        default: APrice.WriteXML(out, "price", "  ", ""); break;
      }
      written += out.AsString() + '|' + std::to_string(form == 1 ? APrice.GetSize() : 0) + '|';
    }
    return written;
  };
  // The names and identity stamps differ; everything else is the same.
  made.SetName(unmade.GetName());
  // The stamp is copied by writing it from one set and reading it into the other, since it would
  // otherwise differ between any two sets.
  TMemoryStream stamp;
  unmade.GetLifetimeID().WriteStream2(stamp);
  stamp.SetPosition(0);
  made.GetLifetimeID().ReadStream2(stamp);
  EXPECT_EQ(forms(unmade), forms(made));
  // Writing all the forms must not have made the prices as a side effect.
  EXPECT_FALSE(unmade.GetHasOwnStockPrices());

  TPrice& edited = *Schedules().GetPrice(1);
  const float base = edited.GetStockPrices().GetSheep().GetBaseIndicator();
  edited.GetStockPrices().GetSheep().SetBaseIndicator(base + 1);
  EXPECT_FLOAT_EQ(edited.GetStockPrices().GetSheep().GetBaseIndicator(), base + 1);
  // This has to be asked before the next check, which calls GetStockPrices on the same set and so
  // makes its prices.
  EXPECT_FALSE(Schedules().GetPrice(2)->GetHasOwnStockPrices());
  EXPECT_FLOAT_EQ(Schedules().GetPrice(2)->GetStockPrices().GetSheep().GetBaseIndicator(), base);
  EXPECT_FLOAT_EQ(AddPrice().GetStockPrices().GetSheep().GetBaseIndicator(), base);
  EXPECT_EQ(forms(*Schedules().GetPrice(0)), forms(made));
}

TEST_F(PriceTest, OlderRecords) {
  // Each flag tells whether a record of that version holds the value. Where it does not, the
  // default is expected: 600 for regrassing, 5 in health slot 29, 0 for velvet and 8.8 for
  // interest.
  const struct {
    int version;
    bool regrass, velvet, interest;
  } kCases[] = {{5546, false, false, false}, {5570, false, true, false}, {5574, false, true, true},
                {6207, true, true, true},    {6301, true, true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    // The guard puts the record's version in force for the read and must therefore stand before
    // it.
    TStreamVersionGuard version(static_cast<uint16_t>(c.version));
    TMemoryStream stream = OldPriceSetRecord(c.version, FFarm, false);
    TPrice& read = AddPrice();
    read.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(read.GetName(), "Old set");
    // An older record brings local prices with it, where a newly added set has none.
    ASSERT_NE(read.GetLocalPrices(), nullptr);
    const TLocalPrices& local = *read.GetLocalPrices();
    EXPECT_EQ(local.GetNPriceNotUsed(), 1.5f);
    EXPECT_EQ(local.GetRegrassCostNotUsed(), c.regrass ? 650 : 600);
    EXPECT_EQ(local.GetWoolPrice(3, 3), 12);
    EXPECT_EQ(local.GetShearCostNotUsed().GetAdult(), 3);
    EXPECT_EQ(local.GetAnHealthSlot(28), 6);
    EXPECT_EQ(local.GetAnHealthSlot(29), c.velvet ? 7 : 5);
    EXPECT_EQ(local.GetVelvetPrice(5), c.velvet ? 35 : 0);
    EXPECT_EQ(local.GetInterestRateNotUsed(), c.interest ? 9.5f : 8.8f);
    const TSheepPrices& sheep = read.GetStockPrices().GetSheep();
    // Records up to 6207 hold a table of store prices in dollars. Reading turns a price into a
    // relativity by dividing it by the month's indicator, so 2.5 becomes 2.5 / indicator for
    // October 2023.
    if (c.version <= 6207) {
      // Converted: the store table's ewe lamb price over the sheep indicator.
      EXPECT_FLOAT_EQ(sheep.GetEweLamb().GetRelativitySeries().GetByCode(202310),
                      2.5f / sheep.GetIndicator(202310));
      // The table itself stays with the set for the store price page.
      ASSERT_NE(read.GetOldStorePrices(), nullptr);
      for (int period = 1; period <= 6; ++period) EXPECT_EQ(read.GetOldStorePrices()->GetDollars(0, period), 2.5f);
      EXPECT_EQ(read.GetOldStorePrices()->GetDollars(1, 1), 0);
      // Never written: the set saved and read again in the current form has none.
      TStreamVersionGuard current(ProgramVersion);
      // The set is read back into itself, so a null table afterwards shows that reading a current
      // record also drops a table the set held before.
      for (int form = 0; form < 2; ++form) {
        TMemoryStream saved;
        if (form == 0)
          read.WriteStream(saved);
        else
          read.WriteStream2(saved);
        saved.SetPosition(0);
        if (form == 0)
          read.ReadStream(saved);
        else
          read.ReadStream2(saved);
        EXPECT_EQ(read.GetOldStorePrices(), nullptr) << form;
      }
    } else {
      EXPECT_EQ(sheep.GetCharges().GetKillCharge(), 3.5f);
      EXPECT_EQ(read.GetOldStorePrices(), nullptr);
    }
    // The reference local points into these prices and must not be used from here on.
    read.FreeLocalPrices();
    EXPECT_EQ(read.GetLocalPrices(), nullptr);
  }
}

TEST_F(PriceTest, AutomaticSetOf6211TakesTheBaseIndicators) {
  for (int version : {6211, 6212}) {
    SCOPED_TRACE(version);
    TStreamVersionGuard guard(static_cast<uint16_t>(version));
    TMemoryStream stream = OldPriceSetRecord(version, FFarm, true);
    TPrice& read = AddPrice();
    read.ReadStream(stream);
    // Both versions must be read to the last byte, since bytes left over or missing would shift
    // whatever follows in a longer stream.
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(read.GetName(), "Auto-Old set");
    const TStockPrices& p = read.GetStockPrices();
    if (version == 6211) {
      EXPECT_FLOAT_EQ(p.GetBull().GetBaseIndicator(), 4.1f);
      EXPECT_FLOAT_EQ(p.GetDeer().GetBaseIndicator(), 7.35f);
      EXPECT_FLOAT_EQ(p.GetPrime().GetBaseIndicator(), 4.2f);
      EXPECT_FLOAT_EQ(p.GetSheep().GetBaseIndicator(), 4.4f);
      EXPECT_FLOAT_EQ(p.GetDairy().GetBaseIndicator(), 4.0f);
    } else {
      EXPECT_EQ(p.GetSheep().GetCharges().GetKillCharge(), 3.5f);
    }
  }
}

}  // namespace
