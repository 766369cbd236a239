/*
 * Checks the totals that an event set derives from a mob's events, and the setters that push a
 * wanted total back into those events. Each test fills a fresh fixture with events dated in
 * September 2023, asks the fixture for the month's set, which is refreshed first, and then reads
 * or writes through that set. Write tests look at the same events afterwards, through the pointers
 * they kept or through the event list, to see whether an event was changed, added or removed. Some
 * tests also work through the set that spans the whole list.
 */
#include "model/events/event_set.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/links/import_event_id.h"
#include "model/events/acquire_age.h"
#include "model/events/acquire_repro.h"
#include "model/events/adjust_field.h"
#include "model/events/adjust_not_used.h"
#include "model/events/death.h"
#include "model/events/dispose_age.h"
#include "model/events/lost.h"
#include "model/events/month_initial.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/transfer_in.h"
#include "model/events/wean_in.h"
#include "model/events/weight.h"
#include "model/stock/hist.h"
#include "support/event_fixture.h"

namespace {

// September 2023 of a mob with a price schedule: the set tests read the month set (202309, 0).
struct TMonthFixture {
  // The mob keeps the address of this fixture's own Pricing member, so a copied fixture would
  // still point at the schedule of the one it was copied from; use each fixture in place.
  TMonthFixture() { F.Mob->Pricing = &Pricing; }
  // Refreshes before every hand-out, so a test that has added or re-dated events through the list
  // calls this again rather than reading on from the set it already holds.
  TEventSet& Month() {
    F.Events().RefreshSets();
    return *F.Events().GetMonthByCode(202309, 0);
  }
  // Writes the head count twice, to the sell number and to the adults' model number, because the
  // set has totals and averages to take from a sale and both must agree. Passing 0 adults gives a
  // sale whose offspring the caller fills in, as the weaning checks do.
  TSale& Sale(int ADay, int32_t AAdults, TSaleDest ADest = sdStore) {
    auto* sale = static_cast<TSale*>(F.Events().AddByType(etSale));
    sale->SetEventDate(EncodeDate(2023, 9, ADay));
    sale->SetDest(ADest);
    sale->GetSell().SetNumber(AAdults);
    sale->GetAdult().SetModelNum(AAdults);
    return *sale;
  }
  // AType has to be the code of a class derived from TAcquire, because the static_cast does no
  // check at run time. The test of removals re-dates the result to move it out of September.
  TAcquire& Acquire(int AType, int ADay, int32_t AAdults) {
    auto* event = static_cast<TAcquire*>(F.Events().AddByType(AType));
    event->SetEventDate(EncodeDate(2023, 9, ADay));
    event->GetAdult().SetNumber(AAdults);
    return *event;
  }
  // Sets the sell number alone. The model numbers of adults and offspring stay as AddByType left
  // them unless the caller sets them, and that is what lets the totals test tell DeathNumber1 from
  // DeathNumber2.
  TDeath& Death(int ADay, int32_t ANumber, TSaleSource ASource = dpsAll) {
    auto* death = static_cast<TDeath*>(F.Events().AddByType(etDeath));
    death->SetEventDate(EncodeDate(2023, 9, ADay));
    death->SetSource(ASource);
    death->GetSell().SetNumber(ANumber);
    return *death;
  }
  // Returns one entry per death in the order of the set, zeros included, so that a comparison
  // shows which death gained or lost head and not just the sum.
  std::vector<int32_t> DeathNumbers(TEventSet& ASet) {
    std::vector<int32_t> numbers;
    for (const TMobEvent* e : ASet.GetEvents())
      if (e->GetEventType() == etDeath) numbers.push_back(static_cast<const TDeath*>(e)->GetSell().GetNumber());
    return numbers;
  }

  TEventFixture F;
  TFakeEventPricing Pricing;
};

}  // namespace

TEST(EventSetTest, TotalsOfAMonth) {
  // Thirteen events go in, and TransactionCount is expected to take eight of them.
  TMonthFixture m;
  m.F.Mob->MatureLwt = 100;
  TAcquire& bought = m.Acquire(etPurchase, 4, 10);
  bought.GetAdult().SetLiveWt(40);
  // Half of the 10 adults bought have offspring at foot, which gives the 5 wanted from
  // PurchaseNumber(saMinor).
  bought.GetLact().SetMissing(false);
  bought.GetLact().SetPct(50);
  m.Acquire(etTransferIn, 5, 7);
  // 30 head at 20 each make the wanted wean weight of 600.
  m.Acquire(etWeanIn, 6, 30).GetAdult().SetLiveWt(20);
  m.Acquire(etFound, 7, 2);
  // A null purchase of 99 head, large enough to spoil the result if it leaked in: the purchase
  // count stays 1 and the number 10. It is still found by date and type, and still counted by
  // status.
  m.Acquire(etPurchase, 8, 99).SetIsNull(true);
  TSale& store = m.Sale(10, 20);
  // The store sale has both a model weight of 40 and an actual one of 44, so the modes of
  // GetAvgSaleWt can be told apart: mode 0 wants 40, modes 1 and 3 want 44.
  store.GetAdult().ModelLiveWt = 40;
  store.GetAdult().SetActualLiveWt(44);
  store.GetAdult().SetActualPricePerHead(100);
  TSale& works = m.Sale(12, 10, sdWorks);
  // The works sale has no actual figures, so its model weight of 50 enters the mean per head: (20
  // * 44 + 10 * 50) / 30 = 46. Where a mode needs actuals, the works rows want 0.
  works.GetAdult().ModelLiveWt = 50;
  works.GetAdult().ModelCarcWt = 22;
  // Three deaths with different sources keep the death totals apart. DeathNumber1(saMain) wants
  // the 3 of the whole mob, DeathsBySource(dpsDry) the 4, and DeathNumber2(saMain) also 4, since
  // the first death has no adult model number set here.
  m.Death(14, 3);
  m.Death(14, 2, dpsOffspringAll).GetOffspring().SetModelNum(2);
  m.Death(15, 4, dpsDry).GetAdult().SetModelNum(4);
  auto* lost = static_cast<TLost*>(m.F.Events().AddByType(etLost));
  lost->SetEventDate(EncodeDate(2023, 9, 16));
  lost->GetAdult().SetModelNum(1);
  auto* weighing = static_cast<TWeight*>(m.F.Events().AddByType(etWeight));
  weighing->SetEventDate(EncodeDate(2023, 9, 20));
  // Operative together with a delta of 3 makes this the one weighing that ProblemWeightCount
  // reports.
  weighing->SetOperative(true);
  weighing->Delta = 3;
  auto* adjust = static_cast<TAdjustNotUsed*>(m.F.Events().AddByType(etAdjustNotUsed));
  adjust->SetEventDate(EncodeDate(2023, 9, 21));
  adjust->GetNumber().SetDelta(2.5f);
  adjust->GetEventSource().SetStatus(esNew);
  bought.GetEventSource().SetStatus(esNew);
  // Index 4 holds whether the list runs in order of adding or of date, because the five
  // acquisitions come first both ways. With the purchase and the adjustment this makes three
  // events of status esNew.
  m.F.Events().GetEvent(4)->GetEventSource().SetStatus(esNew);  // the null purchase

  TEventSet& set = m.Month();
  // Every total is turned into a double, yes-or-no answers into 1 or 0, so that one table and one
  // comparison serve them all. The purchase rows follow from 40 * 2 + 10 = 90 a head, hence 90 /
  // 40 = 2.25 a kg; the model store price is 44 * 2 - 4 = 84, worked on the actual weight.
  const struct {
    const char* name;
    std::function<double()> value;
    double want;
  } kCases[] = {
      {"transactions", [&] { return set.TransactionCount(); }, 8},
      {"purchases by type", [&] { return set.CountByType(etPurchase); }, 1},
      {"new by status", [&] { return set.CountByStatus(esNew); }, 3},
      {"deaths", [&] { return set.DeathCount(); }, 3},
      {"problem weighings", [&] { return set.ProblemWeightCount(); }, 1},
      {"incomplete sales", [&] { return set.AnyIncompleteSales() ? 1 : 0; }, 1},
      {"offspring", [&] { return set.AnyOffspring() ? 1 : 0; }, 1},
      {"purchase number", [&] { return set.PurchaseNumber(saMain); }, 10},
      {"purchase offspring", [&] { return set.PurchaseNumber(saMinor); }, 5},
      {"transfer in", [&] { return set.TransferInNumber1(saMain); }, 7},
      {"found", [&] { return set.FoundNumber(saMain); }, 2},
      {"sold", [&] { return set.SaleNumber(saMain); }, 30},
      {"lost", [&] { return set.LostNumber(saMain); }, 1},
      {"deaths of the whole mob", [&] { return set.DeathNumber1(saMain); }, 3},
      {"deaths of all offspring", [&] { return set.DeathNumber1(saMinor); }, 2},
      {"dry deaths", [&] { return set.DeathsBySource(dpsDry); }, 4},
      {"died adults", [&] { return set.DeathNumber2(saMain); }, 4},
      {"died offspring", [&] { return set.DeathNumber2(saMinor); }, 2},
      {"adjusted", [&] { return set.AdjustNumber(saMain); }, 2},  // 2.5 to the even 2
      {"weaned", [&] { return set.WeanNumber(); }, 30},
      {"wean weight", [&] { return set.WeanWtTotal(); }, 600},
      {"purchase cost per head", [&] { return set.PurchaseCostPerHead(); }, (40 * 2 + 10) * 10 / 10.0},
      {"purchase weight per head", [&] { return set.PurchaseWtPerHead(); }, 40},
      {"purchase cost per kg", [&] { return set.PurchaseCostPerKgLwt(); }, 90 / 40.0},
      {"purchase weight on the day", [&] { return set.PurchaseWtOn(EncodeDate(2023, 9, 4)); }, 40},
      {"sale live weight per head", [&] { return set.SaleLwtPerHead(); }, (20 * 44 + 10 * 50) / 30.0},
      {"store weight per head", [&] { return set.StoreSaleWtPerHead(); }, 44},
      {"works carcass per head", [&] { return set.WorksCarcassWtPerHead(); }, 22},
      {"store income", [&] { return set.StoreSaleIncome(); }, 2000},
      {"average weight, model", [&] { return set.GetAvgSaleWt(sdStore, 0); }, 40},
      {"average weight", [&] { return set.GetAvgSaleWt(sdStore, 1); }, 44},
      {"average weight, model of the weighed", [&] { return set.GetAvgSaleWt(sdWorks, 2); }, 0},
      {"average weight, actual", [&] { return set.GetAvgSaleWt(sdStore, 3); }, 44},
      {"average price, model", [&] { return set.GetAvgSalePrice(sdStore, 0); }, 44 * 2 - 4},
      {"average price", [&] { return set.GetAvgSalePrice(sdStore, 1); }, 100},
      {"average price, model of the priced", [&] { return set.GetAvgSalePrice(sdWorks, 2); }, 0},
      {"average price, actual", [&] { return set.GetAvgSalePrice(sdStore, 3); }, 100},
      {"sold to works with actuals", [&] { return set.GetSaleNumber1(sdWorks, 1); }, 0},
      {"sold to store with actuals", [&] { return set.GetSaleNumber1(sdStore, 1); }, 20},
  };
  // The lambdas hold references to the set and run here, not where the table is built; the trace
  // names the row that failed.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.value(), c.want, 1e-4);
  }
  EXPECT_TRUE(set.AnyEmptyByType(etPurchase) == false);
  // Two purchases are in the month; the search by type must give the one that is not null, while
  // the search by date below does reach the null one.
  EXPECT_EQ(set.FindByType(etPurchase), &bought);
  EXPECT_EQ(set.FindByDateAndType(EncodeDate(2023, 9, 8), etPurchase), m.F.Events().GetEvent(4));
}

TEST(EventSetTest, SalesOfOneDay) {
  TMonthFixture m;
  // With no sales at all, a day reads as rtRandom and as sold out; callers get these defaults and
  // not an error.
  TEventSet& empty = m.Month();
  EXPECT_EQ(empty.SaleTypeOn(EncodeDate(2023, 9, 10)), rtRandom);
  EXPECT_TRUE(empty.SoldAllOn(EncodeDate(2023, 9, 10)));
  EXPECT_EQ(empty.WeaningDatesAfter(0), "");
  // One fill of the stock periods has to cover the refresh and the queries above.
  EXPECT_EQ(m.F.Mob->StockPeriodFills, 1);

  // Day 10 has two sales of one rule type, so that type is the day's answer. Day 11 mixes two
  // types, and a mixed day falls back to rtRandom.
  m.Sale(10, 5).SetRuleType(rtAboveWt);
  m.Sale(10, 5).SetRuleType(rtAboveWt);
  m.Sale(11, 5).SetRuleType(rtAboveWt);
  m.Sale(11, 5).SetRuleType(rtBelowWt);
  TEventSet& set = m.Month();
  EXPECT_EQ(set.SaleTypeOn(EncodeDate(2023, 9, 10)), rtAboveWt);
  EXPECT_EQ(set.SaleTypeOn(EncodeDate(2023, 9, 11)), rtRandom);
  // Setting the day's type has to reach both sales of day 11; if one kept rtAboveWt, the day would
  // still read as mixed.
  set.SetSaleTypeOn(EncodeDate(2023, 9, 11), rtBelowWt);
  EXPECT_EQ(set.SaleTypeOn(EncodeDate(2023, 9, 11)), rtBelowWt);
  EXPECT_EQ(set.SalesOn(EncodeDate(2023, 9, 10)), 10);

  // A sale of offspring without adults counts as a weaning, and its date is what the set reports.
  TSale& weaning = m.Sale(20, 0);
  weaning.GetOffspring().SetModelNum(12);
  weaning.SetSource(dpsOffspringAll);
  EXPECT_EQ(m.Month().WeaningDatesAfter(EncodeDate(2023, 9, 1)), "20 Sep 23");
  TSale& later = m.Sale(28, 0);
  later.GetOffspring().SetModelNum(3);
  later.SetSource(dpsOffspringFemale);
  TEventSet& both = m.Month();
  EXPECT_EQ(both.WeaningDatesAfter(EncodeDate(2023, 9, 1)), "20 Sep 23-28 Sep 23");
  // The start date is exclusive: asking from the 20th leaves out the weaning on the 20th itself.
  EXPECT_EQ(both.WeaningDatesAfter(EncodeDate(2023, 9, 20)), "28 Sep 23");
  EXPECT_EQ(m.F.Events().WeaningDatesAfter(EncodeDate(2023, 9, 1)), "20 Sep 23-28 Sep 23");
  EXPECT_TRUE(both.AnyWeaningsBetween(EncodeDate(2023, 9, 19), EncodeDate(2023, 9, 21)));
  // Both ends are exclusive here, so weanings on the 20th and the 28th do not fall between those
  // dates, while 19 to 21 does take in the 20th.
  EXPECT_FALSE(both.AnyWeaningsBetween(EncodeDate(2023, 9, 20), EncodeDate(2023, 9, 28)));

  TSale& leaves = m.Sale(25, 5);
  // Stock recorded in the history after the sale is what turns SoldAllOn to false.
  leaves.GetMain().GetHistPost().SetData(40, 3);
  EXPECT_FALSE(m.Month().SoldAllOn(EncodeDate(2023, 9, 25)));
}

TEST(EventSetTest, OpeningWeightsFinderAndRemovals) {
  TMonthFixture m;
  // Two opening events with live weights 41 and 51, both null. GetWeightByCode(202309) still reads
  // them and wants 51, the one dated later.
  for (const int day : {1, 11}) {
    auto* open = static_cast<TAcquire*>(m.F.Events().AddEvent(&TMonthInitial::ClassInfo()));
    open->SetEventDate(EncodeDate(2023, 9, day));
    open->GetAdult().SetLiveWt(static_cast<float>(40 + day));
    open->SetIsNull(true);
  }
  m.Death(5, 2);
  m.Death(6, 3, dpsOffspringMale);
  m.Sale(7, 1);
  // Acquire dates the purchase in September and the second call moves it to October, so it is in
  // the list but outside the month's set, ready for DropAfter.
  m.Acquire(etPurchase, 2, 4).SetEventDate(EncodeDate(2023, 10, 2));
  TEventSet& set = m.Month();
  EXPECT_EQ(set.GetWeightByCode(202309), 51);
  EXPECT_EQ(set.GetWeightByCode(202310), 0);
  // The counts run from six events: the offspring's death goes (5), then the sale (4), then the
  // October purchase (3). The two openings and the adult death remain until DeleteAll, which must
  // empty the list as well as the set, null events included.
  set.DeleteDeaths(saMinor);
  EXPECT_EQ(m.F.Events().GetCount(), 5);
  EXPECT_EQ(set.DeathCount(), 1);
  set.DeleteAllByType(etSale);
  EXPECT_EQ(set.CountByType(etSale), 0);
  m.F.Events().GetAll().DropAfter(202309);
  EXPECT_EQ(m.F.Events().GetCount(), 3);
  set.DeleteAll();
  EXPECT_EQ(m.F.Events().GetCount(), 0);
  EXPECT_EQ(set.GetCount(), 0);
}

TEST(EventSetTest, SaleAndPurchaseNumbersWriteThrough) {
  TMonthFixture m;
  TSale& sale = m.Sale(10, 10);
  TEventSet& set = m.Month();
  // A sale number of 0 empties the sale but keeps the event, so the later 6 lands in the same
  // object that the test still refers to.
  set.SetSaleNumber(saMain, 0);
  EXPECT_EQ(sale.GetSell().GetNumber(), 0);
  EXPECT_EQ(m.F.Events().GetCount(), 1);
  EXPECT_EQ(set.SaleNumber(saMain), 0);
  set.SetSaleNumber(saMain, 6);
  EXPECT_EQ(sale.GetSell().GetNumber(), 6);

  TMonthFixture p;
  p.F.Mob->StartLiveWt = 50;
  p.F.Mob->StartFleeceWt = 3;
  TEventSet& month = p.Month();
  // There is no purchase to write to, so one is added on the first of the month. Its offspring
  // start at a tenth of the mob's opening figures: live weight 50 gives 5, fleece 3 gives 0.3.
  month.SetPurchaseNumber(saMinor, 12);
  ASSERT_EQ(p.F.Events().GetCount(), 1);
  auto* bought = static_cast<TAcquire*>(p.F.Events().GetEvent(0));
  EXPECT_EQ(bought->GetEventDate(), EncodeDate(2023, 9, 1));
  EXPECT_EQ(bought->GetOffspring().GetStoredLiveWt(), 5);
  EXPECT_FLOAT_EQ(bought->GetOffspring().GetWoolWt(), 0.3f);
  // The adults go into the purchase already made for the offspring; the list must not grow.
  month.SetPurchaseNumber(saMain, 12);
  EXPECT_EQ(p.F.Events().GetCount(), 1);
  EXPECT_EQ(bought->GetAdult().GetNumber(), 12);
  month.SetPurchaseNumber(saMain, 4);
  EXPECT_EQ(bought->GetAdult().GetNumber(), 4);
}

TEST(EventSetTest, ClosingNumbers) {
  const struct {
    int32_t close;
    int32_t sold;
    int32_t bought;
  } kCases[] = {{90, 10, 0}, {120, 0, 20}, {50, 50, 0}, {80, 20, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.close);
    TMonthFixture m;
    m.F.Mob->OpeningNumber = 100;
    m.Sale(10, 20);
    TEventSet& set = m.Month();
    EXPECT_EQ(set.CloseNumber(), 80);
    set.SetCloseNumber(saMain, c.close);
    EXPECT_EQ(set.CloseNumber(), c.close);
    EXPECT_EQ(set.SaleNumber(saMain), c.sold);
    EXPECT_EQ(set.PurchaseNumber(saMain), c.bought);
    // A purchase is added just when reducing the sales is not enough, never as an empty event.
    EXPECT_EQ(set.CountByType(etPurchase), c.bought > 0 ? 1 : 0);
  }
}

TEST(EventSetTest, DeathsSpreadOverMonths) {
  TMonthFixture m;
  m.F.Mob->OpeningNumber = 120;
  m.Death(5, 4);
  m.Death(6, 3, dpsOffspringAll);
  TEventSet& month = m.Month();
  // Unlike a sale, a death set to 0 is removed: the count falls from two to one.
  month.SetDeathNumber1(saMain, 0);
  EXPECT_EQ(month.DeathNumber1(saMain), 0);
  EXPECT_EQ(month.DeathCount(), 1);  // the offspring's death stays
  // With no death of the whole mob left in the month, the 5 head go into one new event on the
  // 16th.
  month.SetDeathNumber1(saMain, 5);
  EXPECT_EQ(month.DeathNumber1(saMain), 5);
  int adults = 0;
  for (const TMobEvent* e : month.GetEvents())
    if (e->GetEventType() == etDeath && !static_cast<const TDeath*>(e)->GetIsOffspring()) {
      ++adults;
      EXPECT_EQ(e->GetEventDate(), EncodeDate(2023, 9, 16));
    }
  EXPECT_EQ(adults, 1);

  TMonthFixture y;
  y.F.Mob->OpeningNumber = 120;
  // This set spans the list and not one month, so the number written to it is shared out over
  // months.
  TEventSet& all = y.F.Events().GetAll();
  y.F.Events().RefreshSets();
  all.SetDeathNumber1(saMain, 12);
  EXPECT_EQ(all.DeathNumber1(saMain), 12);
  const std::vector<int32_t> numbers = y.DeathNumbers(all);
  // Twelve deaths that total 12, each above zero, can only be one head apiece.
  EXPECT_EQ(numbers.size(), 12u);
  // The list held nothing before the deaths were added, so position i in the events and in the
  // numbers is the same death.
  for (size_t i = 0; i < all.GetEvents().size(); ++i) {
    EXPECT_EQ(all.GetEvent(static_cast<int>(i))->GetEventDay(), 16);
    EXPECT_GT(numbers[i], 0);
  }
}

TEST(EventSetTest, DeathsBySourceAndAdjustments) {
  TMonthFixture m;
  m.Death(5, 3, dpsDry);
  m.Death(6, 0, dpsDry);
  m.Death(7, 2, dpsDry);
  m.Death(8, 9, dpsAll);
  TEventSet& set = m.Month();
  // The dry deaths hold 3 + 0 + 2 = 5, so 3 head are missing and each gets one, the death at 0
  // too. The 9 of the other source must not move.
  set.SetDeathsBySource(dpsDry, 8);
  EXPECT_EQ(m.DeathNumbers(set), (std::vector<int32_t>{4, 1, 3, 9}));
  // One head a pass from each: 3, 0, 2, then 2, 0, 1 past the death at 0, then 1, 0, 0.
  set.SetDeathsBySource(dpsDry, 1);
  EXPECT_EQ(m.DeathNumbers(set), (std::vector<int32_t>{1, 0, 0, 9}));
  // No death has this source; the call has to come back without anything to share the number over.
  set.SetDeathsBySource(dpsPreg, 0);
  TMonthFixture z;
  z.Death(5, 0, dpsDry);
  z.Death(6, 0, dpsDry);
  TEventSet& zeros = z.Month();
  // A target below zero with nothing left to take must end the passes and leave both deaths at 0,
  // not drive them negative.
  zeros.SetDeathsBySource(dpsDry, -4);
  EXPECT_EQ(z.DeathNumbers(zeros), (std::vector<int32_t>{0, 0}));

  TMonthFixture a;
  TEventSet& month = a.Month();
  // Asking for 0 when there is no adjustment must not add an empty event.
  month.SetAdjustNumber(saMain, 0);
  EXPECT_EQ(a.F.Events().GetCount(), 0);
  month.SetAdjustNumber(saMinor, 3);
  ASSERT_EQ(a.F.Events().GetCount(), 1);
  auto* first = static_cast<TAdjustNotUsed*>(a.F.Events().GetEvent(0));
  EXPECT_EQ(first->GetEventDate(), EncodeDate(2023, 9, 1));
  EXPECT_EQ(first->GetApplyTo(), 1);
  EXPECT_EQ(month.AdjustNumber(saMinor), 3);
  auto* second = static_cast<TAdjustNotUsed*>(a.F.Events().AddByType(etAdjustNotUsed));
  second->SetEventDate(EncodeDate(2023, 9, 9));
  // Both adjustments must apply to the offspring for the set to add them up, 3 + 4 = 7, before 6
  // is asked for. The first then takes the whole 6 and the second is cleared, so the total is not
  // spread.
  second->SetApplyTo(1);
  second->GetNumber().SetDelta(4);
  TEventSet& again = a.Month();
  again.SetAdjustNumber(saMinor, 6);
  EXPECT_EQ(first->GetNumber().GetDelta(), 6);
  EXPECT_EQ(second->GetNumber().GetDelta(), 0);
}

TEST(EventSetTest, DayNumbersWriteThrough) {
  const struct {
    bool mixedAge, finishing;
    // The rule type that a newly added sale takes from the mob: mixed age gives rtRandom,
    // finishing rtAboveWt, and neither rtBelowWt.
    TSaleRuleType type;
  } kTypes[] = {{true, false, rtRandom}, {false, true, rtAboveWt}, {false, false, rtBelowWt}};
  for (const auto& c : kTypes) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TMonthFixture m;
    m.F.Mob->MixedAge = c.mixedAge;
    m.F.Mob->Finishing = c.finishing;
    TEventSet& set = m.Month();
    set.SetSalesOn(EncodeDate(2023, 9, 12), 7);
    ASSERT_EQ(m.F.Events().GetCount(), 1);
    auto* sale = static_cast<TSale*>(m.F.Events().GetEvent(0));
    EXPECT_EQ(sale->GetRuleType(), c.type);
    EXPECT_EQ(sale->GetSell().GetNumber(), 7);
  }

  TMonthFixture m;
  m.F.Mob->OpeningNumber = 100;
  const double day = EncodeDate(2023, 9, 12);
  m.Sale(12, 10);
  TEventSet& set = m.Month();
  // The day already has a sale, so its number is raised and no second event appears.
  set.SetSalesOn(day, 15);
  EXPECT_EQ(set.SalesOn(day), 15);
  EXPECT_EQ(m.F.Events().GetCount(), 1);
  set.SetPurchasesOn(day, 6);
  EXPECT_EQ(m.Month().PurchasesOn(day), 6);
  TEventSet& again = m.Month();
  // The weight goes to the purchase that SetPurchasesOn made above. The day then stands at 100 + 6
  // - 15 = 91.
  again.SetPurchaseWtOn(day, 33);
  EXPECT_EQ(again.PurchaseWtOn(day), 33);
  EXPECT_EQ(again.NumberOn(day), 91);
  again.SetNumberOn(day, 80);  // six fewer bought, then five more sold
  EXPECT_EQ(m.Month().PurchasesOn(day), 0);
  EXPECT_EQ(m.Month().SalesOn(day), 20);
  // Going up from 80 by 15 takes back sales, 20 down to 5, and buys nothing.
  m.Month().SetNumberOn(day, 95);
  EXPECT_EQ(m.Month().SalesOn(day), 5);
  EXPECT_EQ(m.Month().NumberOn(day), 95);
}
