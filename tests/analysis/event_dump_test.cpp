#include "analysis/event_dump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/day_number.h"
#include "model/events/dispose_event.h"
#include "model/events/mate.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/tail3.h"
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

// A mating of the ewes as the run leaves it: mated on AMateDay, tailed a month after birth and weaned 80 days after
// birth with 70 lambs; its mating event stands at AEventDay and its tailing (ATailNum lambs) at the tail date.
TMating& AddMating(TMob& AMob, double AMateDay, double AEventDay, int ATailNum) {
  TMating& mating = *AMob.GetMatings()->AddMating();
  mating.SetMateDate(AMateDay);
  const double birth = mating.GetBirthDate();
  mating.GetBirth().SetTailDate(birth + 30);
  mating.SetWeanDate(birth + 80);
  mating.GetWean().SetWeanNumActual(70);
  Add<TMate>(AMob, static_cast<int>(AEventDay), [&](TMate& AEvent) { AEvent.Mating = &mating; });
  Add<TTail3>(AMob, static_cast<int>(birth + 30), [&](TTail3& AEvent) {
    AEvent.Mating = &mating;
    AEvent.TailNum = ATailNum;
  });
  return mating;
}

TEST_F(EventDump, ATailingGivesItsTailingThenItsWeaningAndAMatingBeforeTheRunNothing) {
  // Mated in April, before the July run; born in late August or September, tailed and weaned within the run.
  TMating& mating = AddMating(Ewes, EncodeDate(2023, 4, 1), SubMonthStartDay(kStart, 0), 80);
  ASSERT_FALSE(mating.MatedThisYear());
  ASSERT_TRUE(mating.GetBirth().GetTailedThisYear());
  ASSERT_TRUE(mating.WeanedThisYear());

  TEventDump dump;
  dump.Fill(Farm.Farm.Plan);
  ASSERT_EQ(dump.GetCount(), 2);
  const TEventItem& tailing = dump.GetEvent(0);
  EXPECT_EQ(tailing.GetCode(), "TLG");
  EXPECT_EQ(tailing.EventDate, mating.GetBirth().GetTailDate());
  EXPECT_EQ(tailing.NumProgeny, 80);
  EXPECT_EQ(tailing.Number, mating.GetMate().GetMateNum());
  const TEventItem& weaning = dump.GetEvent(1);
  EXPECT_EQ(weaning.GetCode(), "WNG");
  EXPECT_EQ(weaning.EventDate, tailing.EventDate);  // both items stand at the tailing event
  EXPECT_EQ(weaning.NumProgeny, 70);
  EXPECT_FLOAT_EQ(weaning.TotProdWt, mating.GetWean().GetWtMean() * 70);
}

TEST_F(EventDump, AMatingInTheRunIsListedAndOneWeanedAfterTheRunGivesNoWeaning) {
  // Mated on 1 August: born around the turn of the year, so tailed and weaned after the run.
  TMating& mating = AddMating(Ewes, SubMonthStartDay(202308, 0), SubMonthStartDay(202308, 0), 80);
  ASSERT_TRUE(mating.MatedThisYear());
  ASSERT_FALSE(mating.WeanedThisYear());

  TEventDump dump;
  dump.Fill(Farm.Farm.Plan);
  std::vector<std::string> codes;
  for (int i = 0; i < dump.GetCount(); ++i) codes.push_back(dump.GetEvent(i).GetCode());
  EXPECT_EQ(codes, (std::vector<std::string>{"MAT"}));  // the tailing in January lies after the run
  EXPECT_EQ(dump.GetEvent(0).EventDate, SubMonthStartDay(202308, 0));
}

TEST_F(EventDump, TheDisplayBecomesTheWholeRunOfSixMonths) {
  Farm.SetDisplay(202310, 2);
  TEventDump dump;
  dump.Fill(Farm.Farm.Plan);
  EXPECT_EQ(Farm.Cal().GetDisplay().GetStart1Code(), kStart);
  EXPECT_EQ(Farm.Cal().GetDisplay().GetCount(), 6);
}

}  // namespace event_dump_test
