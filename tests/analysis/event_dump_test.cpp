#include "analysis/event_dump.h"

#include <gtest/gtest.h>

#include "model/events/dispose_event.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "support/analysis_farm.h"

namespace event_dump_test {

using namespace analysis_events;

constexpr int kStart = 202307;

// A sheep mob of the analysis farm over a six-month run: its events are added by hand and the run leaves them as
// they are.
class EventDump : public ::testing::Test {
protected:
  void SetUp() override {
    Farm.HandFillStock(Ewes, {});
  }

  TAnalysisFarm Farm{kStart, 6};
  TEnterprise& Flock = Farm.Farm.AddEnterprise(spSheep, "Flock");
  TTestMob& Ewes = Farm.AddMob(Flock, "Ewes");
};

TEST_F(EventDump, EachEventGivesOneItemFromItsAdultsElseItsOffspring) {
  const int day = SubMonthStartDay(202309, 0) + 4;
  TSale& withLambs = AddDisposal<TSale>(Ewes, day, 10, 60, 27, 3);
  withLambs.GetOffspring().SetModelNum(8);
  AddDisposal<TSale>(Ewes, SubMonthStartDay(202311, 0), 4, 30, 14, 1, true);
  Add<TPurchase>(Ewes, day, [](TPurchase& APurchase) { APurchase.GetAdult().SetNumber(6); });

  TEventDump dump;
  dump.Fill(Farm.Farm.Plan);
  // The whole six-month run stays shown.
  EXPECT_EQ(Farm.Cal().GetDisplay().GetCount(), 6);
  ASSERT_EQ(dump.GetCount(), 3);
  // On one day the sale comes before the purchase.
  const TEventItem& sale = dump.GetEvent(0);
  EXPECT_EQ(sale.GetCode(), "SAL");
  EXPECT_EQ(sale.Number, 10);
  EXPECT_FLOAT_EQ(sale.TotLiveWt, 600);
  EXPECT_FLOAT_EQ(sale.TotCarcWt, 270);
  EXPECT_FLOAT_EQ(sale.TotIncome, withLambs.GetPriceTotal());
  EXPECT_EQ(sale.MobName, "Ewes");
  EXPECT_EQ(sale.EntName, "Flock");
  EXPECT_EQ(dump.GetEvent(1).GetCode(), "BUY");
  EXPECT_EQ(dump.GetEvent(1).Number, 6);
  const TEventItem& lambs = dump.GetEvent(2);
  EXPECT_EQ(lambs.GetCode(), "SAL");
  EXPECT_EQ(lambs.Number, 4);
  EXPECT_EQ(lambs.StockClassID, 10);
  EXPECT_EQ(lambs.AgeMonths, 0);  // no mating gives the offspring an age

  dump.Clear();
  EXPECT_EQ(dump.GetCount(), 0);
}

TEST_F(EventDump, AddingFromAnEmptyPartGivesNothing) {
  TSale& sale = AddDisposal<TSale>(Ewes, SubMonthStartDay(kStart, 0) + 2, 3, 50, 22, 2);
  TEventDump dump;
  EXPECT_EQ(dump.AddFromDisposeAge(1, sale.GetOffspring(), false), nullptr);
  TEventItem* item = dump.AddFromDisposeAge(1, sale.GetAdult(), true);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Number, 3);
  EXPECT_EQ(dump.GetCount(), 1);
}

}  // namespace event_dump_test
