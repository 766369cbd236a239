/*
 * Checks the cached views of a mob's events: by unit, by month or third of a month, and by display
 * range. A view is filled when it is read and marked as no longer intact when the mob's events
 * change, so the tests alternate between changing events and reading views. The fixture ties the
 * views to the mob, which passes change notices on to them. Later tests compare the order and
 * totals of the views with those of the event list's own sets, which need RefreshSets before they
 * are read. The two agree on totals but may differ in order within a day.
 */
#include "model/events/event_data_set.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/events/acquire_age.h"
#include "model/events/adjust_field.h"
#include "model/events/adjust_not_used.h"
#include "model/events/birth3.h"
#include "model/events/birth4.h"
#include "model/events/dairy_mating.h"
#include "model/events/death.h"
#include "model/events/dispose_age.h"
#include "model/events/event_data.h"
#include "model/events/event_display_set.h"
#include "model/events/event_set.h"
#include "model/events/lost.h"
#include "model/events/mate.h"
#include "model/events/month_initial.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/shear.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/events/unit_move2.h"
#include "model/events/wean_in.h"
#include "support/event_fixture.h"

namespace {

// A mob with its event views, the run July 2023 to June 2024; the views belong to the mob, which touches them on
// every change notice.
struct TViewFixture {
  TViewFixture() {
    F.Mob->EventData = &Data;
    F.Mob->Pricing = &Pricing;
  }
  // The mob outlives Data, so its pointer is cleared before the members are destroyed; otherwise a
  // change notice during the teardown of F could reach views that no longer exist.
  ~TViewFixture() { F.Mob->EventData = nullptr; }
  // Three of the types are added through their class info and the rest by type number. The date is
  // set after the event has joined the list, so one call of Add causes more than one change, and
  // the caller can rely on the event being sorted by its date.
  TMobEvent& Add(int AType, double ADate) {
    TMobEvent* e = AType == etMate            ? F.Events().AddEvent(&TMate::ClassInfo())
                   : AType == etMate2         ? F.Events().AddEvent(&TDairyMating::ClassInfo())
                   : AType == etMonthInitial  ? F.Events().AddEvent(&TMonthInitial::ClassInfo())
                                              : F.Events().AddByType(AType);
    e->SetEventDate(ADate);
    return *e;
  }
  static std::vector<TMobEvent*> Events(const TEventSequence& AView) { return AView.GetEvents(); }

  TEventFixture F;
  TFakeEventPricing Pricing;
  TEventDataSet Data{F.Mob.get()};
};

// Lets a test compare an order by plain numbers, which read better in a failure message than
// addresses.
std::vector<int32_t> ViewUIDs(const TEventSequence& AView) {
  std::vector<int32_t> uids;
  for (const TMobEvent* e : AView.GetEvents()) uids.push_back(e->GetUID());
  return uids;
}

}  // namespace

// While the mob stays in one unit, no separate data are made: -1 and the unit itself give the
// shared data of all units, and the count remains 0. Once the mob moves, data for a unit are made
// on the first request and then kept. A unit the mob is never in gives null.
TEST(EventDataSetTest, DataByUnit) {
  TViewFixture v;
  TMobEvent& july = v.Add(etSale, EncodeDate(2023, 7, 20));
  TMobEvent& november = v.Add(etPurchase, EncodeDate(2023, 11, 2));
  TMobEvent& march = v.Add(etDeath, EncodeDate(2024, 3, 1));

  // One unit all run: that unit reads the data of all units, another unit none.
  EXPECT_EQ(v.Data.GetByUnit(-1), &v.Data.GetAllUnits());
  EXPECT_EQ(v.Data.GetByUnit(0), &v.Data.GetAllUnits());
  EXPECT_EQ(v.Data.GetByUnit(3), nullptr);
  EXPECT_EQ(v.Data.GetCount(), 0);
  EXPECT_EQ(v.Data.GetList(-1), &v.Data.GetAllUnits());
  EXPECT_EQ(v.Data.GetAllUnits().GetAll().GetCount(), 3);

  // The mob moves to unit 2 in November and back in March: each unit holds the events of its own days.
  v.F.Mob->Units = {{EncodeDate(2023, 11, 1), 2}, {EncodeDate(2024, 3, 1), 0}};
  TEventData* home = v.Data.GetByUnit(0);
  TEventData* away = v.Data.GetByUnit(2);
  ASSERT_NE(home, nullptr);
  ASSERT_NE(away, nullptr);
  EXPECT_NE(home, &v.Data.GetAllUnits());
  EXPECT_EQ(home->GetUnitIndex(), 0);
  EXPECT_EQ(TViewFixture::Events(home->GetAll()), (std::vector<TMobEvent*>{&july, &march}));
  EXPECT_EQ(TViewFixture::Events(away->GetAll()), (std::vector<TMobEvent*>{&november}));
  EXPECT_EQ(v.Data.GetByUnit(2), away);  // made once, then kept
  EXPECT_EQ(v.Data.GetCount(), 2);
  EXPECT_EQ(v.Data.GetList(1), away);
  EXPECT_EQ(v.Data.GetByUnit(1), nullptr);

  // A plan grouping is never a mob's unit on a day.
  TEventData* grouping = v.Data.GetByUnit(1000);
  ASSERT_NE(grouping, nullptr);
  EXPECT_EQ(grouping->GetAll().GetCount(), 0);
  EXPECT_EQ(grouping->GetDisplay().GetCount(), 0);
  EXPECT_EQ(grouping->GetMonthByCode(202307, 0)->GetCount(), 0);

  // Clear drops the data by unit and leaves the data of all units working. None of the unit
  // pointers taken above is read after this.
  v.Data.Clear();
  EXPECT_EQ(v.Data.GetCount(), 0);
  EXPECT_EQ(v.Data.GetAllUnits().GetAll().GetCount(), 3);
}

// The sub-code picks the whole month with 0 or one of its thirds with 1 to 3. The thirds run from
// day 1 to 10, 11 to 20 and 21 to the end, so a sale on the 11th is the first day of the second
// third.
TEST(EventDataSetTest, MonthViewsAndTheirDates) {
  TViewFixture v;
  TMobEvent& eleventh = v.Add(etSale, EncodeDate(2023, 9, 11));
  TEventData& all = v.Data.GetAllUnits();
  EXPECT_EQ(TViewFixture::Events(*all.GetMonthByCode(202309, 0)), (std::vector<TMobEvent*>{&eleventh}));
  EXPECT_EQ(TViewFixture::Events(*all.GetMonthByCode(202309, 2)), (std::vector<TMobEvent*>{&eleventh}));
  EXPECT_EQ(all.GetMonthByCode(202309, 1)->GetCount(), 0);
  EXPECT_EQ(all.GetMonthByCode(202309, 0)->GetParent(), &all);

  // The last third takes whatever days remain, here 21 to 29 February 2024. A month or third that
  // does not exist still gives a view, empty and with both dates 0, so callers need no null check.
  const struct {
    const char* name;
    int code, sub;
    double start, end;
  } kCases[] = {
      {"a month without events", 202402, 0, EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29)},
      {"its first third", 202402, 1, EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 10)},
      {"its second third", 202402, 2, EncodeDate(2024, 2, 11), EncodeDate(2024, 2, 20)},
      {"its last third in a leap year", 202402, 3, EncodeDate(2024, 2, 21), EncodeDate(2024, 2, 29)},
      {"no such third", 202402, 4, 0, 0},
      {"no such month", 202413, 0, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TEventDisplaySet* view = all.GetMonthByCode(c.code, c.sub);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCount(), 0);
    EXPECT_EQ(view->GetStartDate(), c.start);
    EXPECT_EQ(view->GetEndDate(), c.end);
    // The second request must give the same object, also for the codes that do not exist, since
    // callers may hold on to a view between reads.
    EXPECT_EQ(all.GetMonthByCode(c.code, c.sub), view);  // one view per code and sub-code
  }
  EXPECT_EQ(all.GetAll().GetStartDate(), EncodeDate(2023, 7, 1));
  EXPECT_EQ(all.GetAll().GetEndDate(), EncodeDate(2024, 6, 30));
}

// The display covers six months from July 2023, with September as the current month. A sale
// outside the range is left out, but matings stay visible although their dates lie before or after
// it.
TEST(EventDataSetTest, DisplayRangesShowMatingsWhateverTheirDate) {
  TViewFixture v;
  v.F.Cal.GetDisplay().SetCount(6);  // July to December 2023
  v.F.SetCurrent(202309);
  TMobEvent& shown = v.Add(etSale, EncodeDate(2023, 8, 1));
  TMobEvent& hidden = v.Add(etSale, EncodeDate(2024, 2, 1));
  TMobEvent& mating = v.Add(etMate, EncodeDate(2024, 4, 16));
  TMobEvent& dairyPast = v.Add(etMate2, EncodeDate(2023, 6, 1));
  TMobEvent& dairyFuture = v.Add(etMate2, EncodeDate(2024, 5, 1));
  TEventData& all = v.Data.GetAllUnits();
  // The full view ignores the display range and sorts by date, from the dairy mating of June 2023
  // to the one of May 2024.
  EXPECT_EQ(TViewFixture::Events(all.GetAll()),
            (std::vector<TMobEvent*>{&dairyPast, &shown, &hidden, &mating, &dairyFuture}));
  EXPECT_EQ(TViewFixture::Events(all.GetDisplay()),
            (std::vector<TMobEvent*>{&dairyPast, &shown, &mating, &dairyFuture}));
  // Up to the current month the two kinds of mating part ways: the one of April 2024 is still
  // shown, while the dairy mating of May 2024 is dropped. The one from June 2023 stays.
  EXPECT_EQ(TViewFixture::Events(all.GetDisplaySoFar()), (std::vector<TMobEvent*>{&dairyPast, &shown, &mating}));
  EXPECT_EQ(all.GetDisplay().GetStartDate(), EncodeDate(2023, 7, 1));
  EXPECT_EQ(all.GetDisplay().GetEndDate(), EncodeDate(2023, 12, 31));
}

// Reading a view makes the data intact, and a change of any event undoes that until the next read.
// The reads are therefore part of the test: without one before each change, a missing notice would
// go unnoticed.
TEST(EventDataSetTest, ViewsFollowEveryChangeOfTheMob) {
  TViewFixture v;
  TMobEvent& first = v.Add(etSale, EncodeDate(2023, 9, 5));
  TEventDisplaySet& all = v.Data.GetAllUnits().GetAll();
  EXPECT_EQ(all.GetCount(), 1);
  EXPECT_TRUE(v.Data.GetAllUnits().GetIntact());

  // An event added or moved reaches the mob, which touches its views.
  TMobEvent& second = v.Add(etPurchase, EncodeDate(2023, 9, 1));
  EXPECT_FALSE(v.Data.GetAllUnits().GetIntact());
  EXPECT_EQ(TViewFixture::Events(v.Data.GetAllUnits().GetAll()), (std::vector<TMobEvent*>{&second, &first}));
  // A new date alone, with no event added or removed, must rebuild the order and also move the
  // event out of the September view.
  second.SetEventDate(EncodeDate(2023, 10, 1));
  EXPECT_EQ(TViewFixture::Events(v.Data.GetAllUnits().GetAll()), (std::vector<TMobEvent*>{&first, &second}));
  EXPECT_EQ(v.Data.GetAllUnits().GetMonthByCode(202309, 0)->GetCount(), 1);

  // Events freed while no change notice reaches the mob (as during a run) leave no view holding them.
  TEventData* unit = v.Data.GetByUnit(1000);
  // Filling this view first makes its data intact, so that the false expected after the deletion
  // is caused by the deletion.
  unit->GetAll();
  v.F.Events().SetSuppressed(true);
  // This frees the event behind first, which must not be used from here on. Suppression holds back
  // the mob's notice, yet the views must still let go of the event, or they would keep a dangling
  // pointer.
  v.F.Events().DeleteItem(v.F.Events().IndexOf(&first));
  EXPECT_FALSE(v.Data.GetAllUnits().GetIntact());
  EXPECT_FALSE(unit->GetIntact());
  EXPECT_EQ(TViewFixture::Events(v.Data.GetAllUnits().GetAll()), (std::vector<TMobEvent*>{&second}));
  // The views are read again before the list is cleared, so that they hold an event at that
  // moment.
  v.Data.GetAllUnits().GetAll();
  v.F.Events().ClearWithoutUndo();
  EXPECT_EQ(v.Data.GetAllUnits().GetAll().GetCount(), 0);
  v.F.Events().SetSuppressed(false);
}

// Events of one day can be shifted by their sort index. A negative index moves an event forward
// and a positive one moves it back by that many places, within two limits: it stays in its own day
// and goes no further than the second-last place of the view.
TEST(EventDataSetTest, ViewSortMovesEventsWithinTheirDay) {
  const double day = EncodeDate(2023, 9, 5);
  const struct {
    const char* name;
    std::vector<double> dates;  // one sale each, UIDs in this order
    std::vector<int32_t> sortIndexes;
    std::vector<int> wantOrder;  // positions in dates
  } kCases[] = {
      {"a sort index of -1 goes before an equal event", {day, day}, {0, -1}, {1, 0}},
      {"a sort index moves no further than the second-last place", {day, day, day, day}, {5, 0, 0, 0}, {1, 2, 0, 3}},
      {"a sort index stays within its day", {day, day, day + 1, day + 1}, {3, 0, 0, 0}, {1, 0, 2, 3}},
      {"a view of one event is left alone", {day}, {4}, {0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TViewFixture v;
    std::vector<int32_t> uids;
    for (size_t i = 0; i < c.dates.size(); ++i) {
      TMobEvent& e = v.Add(etSale, c.dates[i]);
      // The sales are alike in type and day, so numbered UIDs in the order of adding give them a
      // known order before the index moves them.
      e.SetUID(static_cast<int32_t>(i + 1));
      e.SetSortIndex(c.sortIndexes[i]);
      uids.push_back(e.GetUID());
    }
    std::vector<int32_t> want;
    for (const int i : c.wantOrder) want.push_back(uids[static_cast<size_t>(i)]);
    EXPECT_EQ(ViewUIDs(v.Data.GetAllUnits().GetAll()), want);
    // With a single event there is nothing to sort, and the temporary sort value stays 0.
    if (c.dates.size() == 1) {
      EXPECT_EQ(v.Data.GetAllUnits().GetAll().GetEvent(0)->SortTemp, 0);
    }
  }
}

// Three settings of the index are tried on a weighing and a purchase of the same day. In the first
// two the list and the view agree: the event with -1 comes first in both. In the third they
// differ, which shows that the view is not a copy of the list's order.
TEST(EventDataSetTest, ViewSortWeighsClassOrderBeforeSortIndex) {
  // The event list puts the sort index first; the views put the class order first and then move by the index.
  TViewFixture v;
  const double day = EncodeDate(2023, 9, 5);
  TMobEvent& weighing = v.Add(etWeight, day);  // class order 50
  TMobEvent& purchase = v.Add(etPurchase, day);  // 40
  weighing.SetSortIndex(-1);
  v.F.Events().RefreshSets();
  EXPECT_EQ(v.F.Events().GetAll().GetEvents(), (std::vector<TMobEvent*>{&weighing, &purchase}));
  EXPECT_EQ(TViewFixture::Events(v.Data.GetAllUnits().GetAll()), (std::vector<TMobEvent*>{&weighing, &purchase}));
  weighing.SetSortIndex(0);
  purchase.SetSortIndex(-1);
  v.F.Events().RefreshSets();
  EXPECT_EQ(v.F.Events().GetAll().GetEvents(), (std::vector<TMobEvent*>{&purchase, &weighing}));
  EXPECT_EQ(TViewFixture::Events(v.Data.GetAllUnits().GetAll()), (std::vector<TMobEvent*>{&purchase, &weighing}));
  // The list compares the indexes first, so the weighing with 0 comes before the purchase with 1.
  // The view starts from the class order, 40 before 50, and the purchase cannot move back from
  // there.
  purchase.SetSortIndex(1);
  weighing.SetSortIndex(0);
  v.F.Events().RefreshSets();
  EXPECT_EQ(v.F.Events().GetAll().GetEvents(), (std::vector<TMobEvent*>{&weighing, &purchase}));
  // Moving later stops at the second-last place, which of two events is the first.
  EXPECT_EQ(TViewFixture::Events(v.Data.GetAllUnits().GetAll()), (std::vector<TMobEvent*>{&purchase, &weighing}));
}

// Views and event sets compute the same totals, so each total is read from both and compared. All
// events lie in September 2023 and between them cover the kinds of event that the totals tell
// apart. Expected amounts are mostly not written down; the few at the end prove that the
// comparison is not merely zero against zero.
TEST(EventDataSetTest, ViewTotalsMatchTheEventSets) {
  TViewFixture v;
  auto date = [](int ADay) { return EncodeDate(2023, 9, ADay); };
  auto& bought = static_cast<TPurchase&>(v.Add(etPurchase, date(4)));
  bought.GetAdult().SetNumber(10);
  bought.GetAdult().SetLiveWt(40);
  bought.GetOffspring().SetNumber(4);
  bought.GetEventSource().SetStatus(esNew);
  static_cast<TAcquire&>(v.Add(etTransferIn, date(5))).GetAdult().SetNumber(7);
  auto& weaned = static_cast<TAcquire&>(v.Add(etWeanIn, date(6)));
  weaned.GetAdult().SetNumber(30);
  weaned.GetAdult().SetLiveWt(20);
  static_cast<TAcquire&>(v.Add(etFound, date(7))).GetAdult().SetNumber(2);
  // A purchase marked as null is still in the list and can be found by its date and type. Both
  // sides must treat it alike in the counts and costs.
  static_cast<TAcquire&>(v.Add(etPurchase, date(8))).SetIsNull(true);
  auto& store = static_cast<TSale&>(v.Add(etSale, date(10)));
  store.GetSell().SetNumber(20);
  store.GetAdult().SetModelNum(20);
  // The model weight of 40 and the actual weight of 44 differ, so a total that used the wrong one
  // on either side would not match.
  store.GetAdult().ModelLiveWt = 40;
  store.GetAdult().SetActualLiveWt(44);
  store.GetAdult().SetActualPricePerHead(100);
  store.SetRuleType(rtAboveWt);
  auto& works = static_cast<TSale&>(v.Add(etSale, date(12)));
  works.SetDest(sdWorks);
  works.GetAdult().SetModelNum(10);
  works.GetAdult().ModelLiveWt = 50;
  works.GetAdult().ModelCarcWt = 22;
  auto& adults = static_cast<TDeath&>(v.Add(etDeath, date(14)));
  adults.GetSell().SetNumber(3);
  adults.GetAdult().SetModelNum(3);
  // A second death on the same day but from the offspring, so that the totals by group and by
  // source have something to separate.
  auto& young = static_cast<TDeath&>(v.Add(etDeath, date(14)));
  young.SetSource(dpsOffspringAll);
  young.GetSell().SetNumber(2);
  young.GetOffspring().SetModelNum(2);
  static_cast<TLost&>(v.Add(etLost, date(16))).GetAdult().SetModelNum(1);
  auto& out = static_cast<TTransferOut&>(v.Add(etTransferOut, date(17)));
  out.GetAdult().SetModelNum(6);
  auto& opening = static_cast<TAcquire&>(v.Add(etMonthInitial, date(1)));
  opening.GetAdult().SetLiveWt(41);
  opening.GetOffspring().SetNumber(3);
  static_cast<TBirth3&>(v.Add(etBirth3, date(18))).SetNumBorn(9);
  static_cast<TBirth4&>(v.Add(etBirth4, date(19))).SetNumber(5);
  auto& adjust = static_cast<TAdjustNotUsed&>(v.Add(etAdjustNotUsed, date(21)));
  adjust.GetNumber().SetDelta(3.5f);
  static_cast<TUnitMove2&>(v.Add(etUnitMove2, date(22))).SetDestIndex(0);
  v.Add(etShear, date(23));
  // The sets of the event list do not follow the changes above by themselves here; they are
  // rebuilt once before the comparison.
  v.F.Events().RefreshSets();

  using TRead = std::function<double(const TEventSequence&)>;
  const struct {
    const char* name;
    TRead value;
  } kReads[] = {
      {"TransactionCount", [](const TEventSequence& s) { return s.TransactionCount(); }},
      {"CountByType", [](const TEventSequence& s) { return s.CountByType(etSale); }},
      {"CountByStatus", [](const TEventSequence& s) { return s.CountByStatus(esNew); }},
      {"DeathCount", [](const TEventSequence& s) { return s.DeathCount(); }},
      {"AnyIncompleteSales", [](const TEventSequence& s) { return s.AnyIncompleteSales(); }},
      {"AnyOffspring", [](const TEventSequence& s) { return s.AnyOffspring(); }},
      {"HasAnyCompleteShearings", [](const TEventSequence& s) { return s.HasAnyCompleteShearings(); }},
      {"GetAnyMovesIntoUnit", [](const TEventSequence& s) { return s.GetAnyMovesIntoUnit(0); }},
      {"PurchaseNumber", [](const TEventSequence& s) { return s.PurchaseNumber(saMain); }},
      {"PurchaseNumber of offspring", [](const TEventSequence& s) { return s.PurchaseNumber(saMinor); }},
      {"TransferInNumber1", [](const TEventSequence& s) { return s.TransferInNumber1(saMain); }},
      {"FoundNumber", [](const TEventSequence& s) { return s.FoundNumber(saMain); }},
      {"SaleNumber", [](const TEventSequence& s) { return s.SaleNumber(saMain); }},
      {"TransferOutNumber1", [](const TEventSequence& s) { return s.TransferOutNumber1(saMain); }},
      {"LostNumber", [](const TEventSequence& s) { return s.LostNumber(saMain); }},
      {"DeathNumber1", [](const TEventSequence& s) { return s.DeathNumber1(saMain); }},
      {"DeathNumber1 of offspring", [](const TEventSequence& s) { return s.DeathNumber1(saMinor); }},
      {"DeathsBySource", [](const TEventSequence& s) { return s.DeathsBySource(dpsOffspringAll); }},
      {"DeathNumber2", [](const TEventSequence& s) { return s.DeathNumber2(saMain); }},
      {"DeathNumber2 of offspring", [](const TEventSequence& s) { return s.DeathNumber2(saMinor); }},
      {"AdjustNumber", [](const TEventSequence& s) { return s.AdjustNumber(saMain); }},
      {"WeanNumber", [](const TEventSequence& s) { return s.WeanNumber(); }},
      {"BirthNumber", [](const TEventSequence& s) { return s.BirthNumber(); }},
      {"RecordedBirthsTo",
       [](const TEventSequence& s) { return s.RecordedBirthsTo(static_cast<int>(s.GetEndDate())); }},
      {"SalesOn", [&](const TEventSequence& s) { return s.SalesOn(date(10)); }},
      {"PurchasesOn", [&](const TEventSequence& s) { return s.PurchasesOn(date(4)); }},
      {"PurchaseCost", [](const TEventSequence& s) { return s.PurchaseCost(); }},
      {"PurchaseWtTotal", [](const TEventSequence& s) { return s.PurchaseWtTotal(); }},
      {"PurchaseCostPerHead", [](const TEventSequence& s) { return s.PurchaseCostPerHead(); }},
      {"PurchaseWtPerHead", [](const TEventSequence& s) { return s.PurchaseWtPerHead(); }},
      {"PurchaseCostPerKgLwt", [](const TEventSequence& s) { return s.PurchaseCostPerKgLwt(); }},
      {"PurchaseWtOn", [&](const TEventSequence& s) { return s.PurchaseWtOn(date(4)); }},
      {"WeanWtTotal", [](const TEventSequence& s) { return s.WeanWtTotal(); }},
      {"SaleIncome", [](const TEventSequence& s) { return s.SaleIncome(); }},
      {"SaleLwtTotal", [](const TEventSequence& s) { return s.SaleLwtTotal(); }},
      {"SaleLwtPerHead", [](const TEventSequence& s) { return s.SaleLwtPerHead(); }},
      {"StoreSaleIncome", [](const TEventSequence& s) { return s.StoreSaleIncome(); }},
      {"WorksSaleIncome", [](const TEventSequence& s) { return s.WorksSaleIncome(); }},
      {"StoreSaleWtTotal", [](const TEventSequence& s) { return s.StoreSaleWtTotal(); }},
      {"WorksSaleWtTotal", [](const TEventSequence& s) { return s.WorksSaleWtTotal(); }},
      {"WorksCarcassWtTotal", [](const TEventSequence& s) { return s.WorksCarcassWtTotal(); }},
      {"StoreSaleWtPerHead", [](const TEventSequence& s) { return s.StoreSaleWtPerHead(); }},
      {"WorksSaleWtPerHead", [](const TEventSequence& s) { return s.WorksSaleWtPerHead(); }},
      {"WorksCarcassWtPerHead", [](const TEventSequence& s) { return s.WorksCarcassWtPerHead(); }},
      {"GetSaleNumber1", [](const TEventSequence& s) { return s.GetSaleNumber1(sdStore, 1); }},
      {"GetAvgSaleWt", [](const TEventSequence& s) { return s.GetAvgSaleWt(sdStore, 3); }},
      {"GetAvgSalePrice", [](const TEventSequence& s) { return s.GetAvgSalePrice(sdStore, 1); }},
      {"GetWeightByCode", [](const TEventSequence& s) { return s.GetWeightByCode(202309); }},
      {"SaleTypeOn", [&](const TEventSequence& s) { return s.SaleTypeOn(date(10)); }},
      {"SoldAllOn", [&](const TEventSequence& s) { return s.SoldAllOn(date(10)); }},
      {"HasTransfersInto", [&](const TEventSequence& s) { return s.HasTransfersInto(v.F.Mob.get()); }},
      {"FindByType", [](const TEventSequence& s) { return s.FindByType(etPurchase) != nullptr; }},
      {"FindByDateAndType",
       [&](const TEventSequence& s) { return s.FindByDateAndType(date(8), etPurchase) != nullptr; }},
  };
  TEventData& data = v.Data.GetAllUnits();
  TEventDisplaySet& month = *data.GetMonthByCode(202309, 0);
  // October has no events and serves for the value a total gives with nothing to add up. For the
  // averages this also checks that no division by zero takes place.
  TEventDisplaySet& empty = *data.GetMonthByCode(202310, 0);
  // If an event had slipped into another month, the totals could still agree while covering less,
  // so the test stops here.
  ASSERT_EQ(month.GetCount(), v.F.Events().GetCount());
  for (const auto& r : kReads) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.value(month), r.value(*v.F.Events().GetMonthByCode(202309, 0)));
    EXPECT_EQ(r.value(data.GetDisplay()), r.value(v.F.Events().GetDisplay()));
    // Two reads are not 0 for an empty set: SoldAllOn answers true when nothing was sold, and
    // SaleTypeOn falls back to rtRandom.
    const bool trueWhenEmpty = std::string(r.name) == "SoldAllOn";
    const double emptyValue = std::string(r.name) == "SaleTypeOn" ? rtRandom : trueWhenEmpty ? 1 : 0;
    EXPECT_EQ(r.value(empty), emptyValue);
  }
  // The fixture holds something for every total.
  EXPECT_EQ(month.SaleIncome(), v.F.Events().GetMonthByCode(202309, 0)->SaleIncome());
  EXPECT_GT(month.SaleIncome(), 0);
  EXPECT_EQ(month.DeathNumber2(saMinor), 2);
  EXPECT_EQ(month.AdjustNumber(saMain), 4);  // 3.5 to the even 4
  // The 41 kg come from the month's opening event, not from the purchase at 40 kg or the weaning
  // at 20 kg.
  EXPECT_EQ(month.GetWeightByCode(202309), 41);
  // The transfer in of 7 head on the 5th is not taken as the partner of the 6 head that left on
  // the 17th.
  EXPECT_EQ(month.FindMatchingTransferIn(out), nullptr);
}
