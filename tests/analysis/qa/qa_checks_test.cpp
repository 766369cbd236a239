/*
 * Drives FillQAIssues with a made-up plan, TFakeQAInput, and compares the issues raised with the
 * expected ones. An issue is written as its kind number followed by the object's name, so "6Ewes"
 * is kind 6 on the mob Ewes and "0Plan" is kind 0 on the plan. Most tests are tables whose rows
 * sit just either side of a limit, or switch off one condition of a check. The later tests fix the
 * order of the issues, the purge of old exceptions and what a repeated fill does.
 */
#include "analysis/qa/qa_checks.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/qa/qa_fill.h"
#include "common/persist/undo_string_list.h"
#include "model/core/qa_issue_list.h"
#include "model/events/remote_mob.h"
#include "support/fake_qa_input.h"

namespace {

using TStrings = std::vector<std::string>;

// The issues of a fill as their entries ("6Ewes"), in list order.
TStrings Fill(TFakeQAInput& AInput) {
  // The list needs no owning plan here, because the two-argument fill reads everything from
  // AInput.
  TQAIssueList list(nullptr);
  FillQAIssues(list, AInput);
  TStrings entries;
  for (int i = 0; i < list.GetCount(); ++i) entries.push_back(list.GetItem(i).GetAsString());
  return entries;
}

// The entries of the kinds in AKinds only.
TStrings FillKinds(TFakeQAInput& AInput, std::set<int> AKinds) {
  TQAIssueList list(nullptr);
  // Runs the whole fill and filters afterwards, so a row about one check need not set up its mob
  // to satisfy the others. The order among the kept entries is still the order of the list.
  FillQAIssues(list, AInput);
  TStrings entries;
  for (int i = 0; i < list.GetCount(); ++i)
    if (AKinds.count(list.GetItem(i).GetIssueType())) entries.push_back(list.GetItem(i).GetAsString());
  return entries;
}

// Fields that are not set keep the defaults of TQAEvent; the callers rely on those meaning a live
// event, neither switched off nor in the future.
TQAEvent Event(TMobEventType AType) {
  TQAEvent event;
  event.Type = AType;
  return event;
}

// A past sale whose actual data is whole and agrees with the model: 50 kg and $5000 both ways.
TQAEvent CompleteSale() {
  TQAEvent sale = Event(etSale);
  sale.ActualWt = 50;
  sale.ActualSoldWt = 50;
  sale.ModelWt = 50;
  sale.ActualPriceTotal = 5000;
  sale.ModelPriceTotal = 5000;
  sale.HasActualPrice = true;
  return sale;
}

// The defaults describe a transfer that leaves or enters the farm, as the balance check needs. The
// checks for unresolved transfers pass false and the status to test.
TQAEvent Transfer(TMobEventType AType, int ANumber, bool AOffFarm = true, int AStatus = rsOffFarm) {
  TQAEvent transfer = Event(AType);
  transfer.AdultNumber = ANumber;
  transfer.RemoteOffFarm = AOffFarm;
  transfer.RemoteStatus = AStatus;
  return transfer;
}

TEST(QAChecksTest, PastureStep) {
  // Covers are walked only when monitoring, and only up to the current month. One month without
  // covers is accepted, two in a row are not: January and April leave February and March bare,
  // while January, March and May leave single gaps. Growth is checked in future months too, and
  // zero already counts as an issue.
  const struct {
    const char* name;
    bool monitoring;
    int start, count, current;
    std::set<int> covers;
    std::map<int, float> growth;
    TStrings want;
  } kCases[] = {
      {"covers in Jan and Apr only", true, 202401, 6, 202406, {202401, 202404}, {}, {"0Plan"}},
      {"covers in Jan, Mar and May", true, 202401, 6, 202406, {202401, 202403, 202405}, {}, {}},
      {"future months are not walked", true, 202401, 6, 202404, {202401, 202403}, {}, {}},
      {"no current month: every month is future", true, 202401, 6, 0, {}, {}, {}},
      {"the first month without covers", true, 202401, 6, 202406, {202403, 202405}, {}, {"0Plan"}},
      {"a farm that is not monitoring", false, 202401, 6, 0, {}, {}, {}},
      {"zero growth in a future month", true, 202401, 6, 202404, {202401, 202402, 202403, 202404},
       {{202406, 0}}, {"1Plan"}},
      {"negative growth, not monitoring", false, 202401, 6, 0, {}, {{202402, -1}}, {"1Plan"}},
      {"July above August", false, 202406, 4, 0, {}, {{202407, 12}, {202408, 11}}, {"2Plan"}},
      {"July below August", false, 202406, 4, 0, {}, {{202407, 11}, {202408, 12}}, {}},
      {"June above May", false, 202404, 4, 0, {}, {{202405, 11}, {202406, 12}}, {"3Plan"}},
      {"June below May", false, 202404, 4, 0, {}, {{202405, 12}, {202406, 11}}, {}},
      {"a range ending in July", false, 202405, 3, 0, {}, {{202407, 12}}, {}},
      {"a range ending in May", false, 202403, 3, 0, {}, {{202405, 2}}, {}},
      {"each pasture issue once", false, 202404, 6, 0, {}, {{202405, 1}, {202406, 12}, {202407, 13},
                                                          {202408, 0}, {202409, -2}},
       {"1Plan", "2Plan", "3Plan"}},
  };
  // July is compared with August and June with May only if both lie in the range, so a range that
  // ends in July or May raises nothing. In the last row August and September both fail on growth,
  // yet kind 1 appears once, as each pasture kind is raised at most once for the plan.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeQAInput input;
    input.Monitoring = c.monitoring;
    input.SetDisplay(c.start, c.count, c.current);
    input.Covers = c.covers;
    input.Growth = c.growth;
    EXPECT_EQ(Fill(input), c.want);
  }
}

// A see-saw needs three months in a row with periods and two opposite swings, both beyond the
// limit of the species. For sheep, 0.04 to -0.03 and back is 0.07 each way and raises it; starting
// at 0.02 makes the first swing only 0.05, and the second, at 0.07, is not enough alone.
TEST(QAChecksTest, SeeSawByTheSpeciesSwing) {
  const struct {
    const char* name;
    TSpecies species;
    std::map<int, float> gains;
    bool want;
  } kCases[] = {
      {"sheep 0.04 -0.03 0.04", spSheep, {{202401, 0.04f}, {202402, -0.03f}, {202403, 0.04f}}, true},
      {"sheep 0.02 -0.03 0.04", spSheep, {{202401, 0.02f}, {202402, -0.03f}, {202403, 0.04f}}, false},
      {"sheep upside down", spSheep, {{202402, -0.04f}, {202403, 0.03f}, {202404, -0.04f}}, true},
      {"beef 0.3 -0.3 0.3", spBeef, {{202401, 0.3f}, {202402, -0.3f}, {202403, 0.3f}}, true},
      {"beef 0.2 -0.2 0.2", spBeef, {{202401, 0.2f}, {202402, -0.2f}, {202403, 0.2f}}, false},
      {"deer 0.06 -0.06 0.06", spDeer, {{202401, 0.06f}, {202402, -0.06f}, {202403, 0.06f}}, true},
      {"deer 0.04 -0.04 0.04", spDeer, {{202401, 0.04f}, {202402, -0.04f}, {202403, 0.04f}}, false},
      {"dairy takes beef's 0.5", spDairy, {{202401, 0.2f}, {202402, -0.2f}, {202403, 0.2f}}, false},
      {"dairy 0.3 -0.3 0.3", spDairy, {{202401, 0.3f}, {202402, -0.3f}, {202403, 0.3f}}, true},
      {"no periods in the middle month", spSheep, {{202401, 0.04f}, {202403, 0.04f}}, false},
      {"no periods in the last month", spSheep, {{202402, 0.04f}, {202403, -0.03f}}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeQAInput input;
    input.SetDisplay(202401, 4);
    input.AddMob("Mob", c.species).Gains = c.gains;
    EXPECT_EQ(FillKinds(input, {qaSeeSaw}), c.want ? TStrings{"7Mob"} : TStrings{});
  }
}

// A month's gain is looked at only when the range has a month after it. The range is June to
// September, so a loss in September raises nothing.
TEST(QAChecksTest, GainsAreTestedAgainstTheMonthAfter) {
  const struct {
    const char* name;
    TSexType sex;
    bool mixedAge;
    std::map<int, float> gains;
    int current;  // with a current month the farm is monitoring
    TStrings want;
  } kCases[] = {
      {"ewes gain in June", sxEwe, true, {{202406, 0.02f}}, 0, {"9Ewes"}},
      {"ewes gain in August only", sxEwe, true, {{202408, 0.02f}}, 0, {}},
      {"ewes lose in June", sxEwe, true, {{202406, -0.09f}}, 0, {"8Ewes"}},
      {"ewes lose in September", sxEwe, true, {{202409, -0.09f}}, 0, {}},
      {"ewes that are not mixed-age", sxEwe, false, {{202406, -0.09f}, {202407, 0.02f}}, 0, {}},
      {"cows lose in June", sxHeifer, true, {{202406, -1.1f}}, 0, {"10Ewes"}},
      {"cows gain in July", sxHeifer, true, {{202407, 0.11f}}, 0, {"11Ewes"}},
      {"steers gain 2.1 kg in June", sxSteer, false, {{202406, 2.1f}}, 0, {"12Ewes"}},
      {"every kind of one mob by ordinal", sxEwe, true, {{202406, -0.09f}, {202407, 2.1f}}, 0,
       {"8Ewes", "9Ewes", "12Ewes"}},
      {"monitoring: the month after is past", sxEwe, true, {{202406, -0.09f}}, 202407, {"8Ewes"}},
      {"monitoring: the month after is future", sxEwe, true, {{202407, -0.09f}}, 202407, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeQAInput input;
    // When monitoring, the month after must not lie beyond the current month. With July current, a
    // loss in June is tested against July and raised, but a loss in July would need August and is
    // skipped.
    input.Monitoring = c.current != 0;
    input.SetDisplay(202406, 4, c.current);
    TFakeQAInput::TMobRow& mob = input.AddMob("Ewes", c.sex == sxHeifer || c.sex == sxSteer ? spBeef : spSheep);
    mob.Sex = c.sex;
    mob.MixedAge = c.mixedAge;
    mob.Gains = c.gains;
    EXPECT_EQ(FillKinds(input, {qaEweLoss, qaEweGain, qaCowLoss, qaCowGain, qaHiGain}), c.want);
  }
}

// July's growth would be compared with August's, and a gain of 2.5 kg would be a high gain in a
// longer range. With only one month there is no second month for either check, so the whole fill
// stays empty.
TEST(QAChecksTest, AOneMonthRangeComparesNothing) {
  TFakeQAInput input;
  input.SetDisplay(202407, 1);
  input.Growth = {{202407, 30}};
  TFakeQAInput::TMobRow& mob = input.AddMob("Ewes");
  mob.MixedAge = true;
  mob.Gains = {{202407, 2.5f}};
  EXPECT_EQ(Fill(input), TStrings{});
}

// Seven months with periods and no shearing raise the issue, six do not, even though the display
// is twelve months long in every row. The count is of the mob's months, not of the range.
TEST(QAChecksTest, ShearingOfSheepMobsInTheRangeMoreThanSixMonths) {
  const struct {
    const char* name;
    TSpecies species;
    int months;
    std::vector<TQAEvent> events;
    bool want;
  } kCases[] = {
      {"seven months, no shearing", spSheep, 7, {}, true},
      {"six months", spSheep, 6, {}, false},
      {"shorn", spSheep, 12, {Event(etShear)}, false},
      {"a switched-off shearing", spSheep, 12, {[] {
                                                  // A switched-off shearing counts as none at all, so
                                                  // the mob is still reported. The lambda is called on
                                                  // the spot because the table row needs an
                                                  // expression.
                                                  TQAEvent shear = Event(etShear);
                                                  shear.IsNull = true;
                                                  return shear;
                                                }()},
       true},
      {"beef", spBeef, 12, {}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeQAInput input;
    input.SetDisplay(202407, 12);
    TFakeQAInput::TMobRow& mob = input.AddMob("Ewes", c.species);
    const std::vector<int> codes = input.DisplayCodes();
    // Having an entry in Gains is what gives the mob periods in a month; the value itself is small
    // and constant so that it means nothing to this check.
    for (int i = 0; i < c.months; ++i) mob.Gains[codes[static_cast<size_t>(i)]] = 0.01f;
    mob.Events = c.events;
    EXPECT_EQ(FillKinds(input, {qaNoShear}), c.want ? TStrings{"6Ewes"} : TStrings{});
  }
}

TEST(QAChecksTest, StockEventsOfAMonitoringFarm) {
  // Starts from a sale that raises nothing and lets ASet change it, so each row shows only the
  // difference that matters.
  auto sale = [](auto ASet) {
    TQAEvent event = CompleteSale();
    ASet(event);
    return event;
  };
  auto purchase = [](float AModel, float AActual) {
    TQAEvent event = Event(etPurchase);
    event.ModelPriceTotal = AModel;
    event.ActualPriceTotal = AActual;
    return event;
  };
  auto weighing = [](float ALiveWeight, float ADelta) {
    TQAEvent event = Event(etWeight);
    event.LiveWeight = ALiveWeight;
    event.Delta = ADelta;
    return event;
  };
  // Kind 14 is raised by a missing price, weight or price total. Kind 15 compares sold weight with
  // the model in both directions: 4 kg off 50 is too far, 2 kg is not. Kind 16 takes the ratio of
  // the price totals: 17500 to 5000 is 3.5 and 1250 to 5000 is 0.25, both raised, while 2.9
  // passes.
  const struct {
    const char* name;
    TQAEvent event;
    TStrings want;
  } kCases[] = {
      {"a complete sale", CompleteSale(), {}},
      {"a sale with no actual price", sale([](TQAEvent& e) { e.HasActualPrice = false; }), {"14Mob"}},
      {"a sale with no actual weight", sale([](TQAEvent& e) { e.ActualWt = 0; }), {"14Mob"}},
      {"sold 54 kg against 50", sale([](TQAEvent& e) { e.ActualSoldWt = 54; }), {"15Mob"}},
      {"sold 52 kg against 50", sale([](TQAEvent& e) { e.ActualSoldWt = 52; }), {}},
      {"sold 46 kg against 50", sale([](TQAEvent& e) { e.ActualSoldWt = 46; }), {"15Mob"}},
      {"priced 3.5 times the actual", sale([](TQAEvent& e) { e.ModelPriceTotal = 17500; }), {"16Mob"}},
      {"priced a quarter of the actual", sale([](TQAEvent& e) { e.ModelPriceTotal = 1250; }), {"16Mob"}},
      {"priced 2.9 times the actual", sale([](TQAEvent& e) { e.ModelPriceTotal = 14500; }), {}},
      {"no actual price total: the ratio is not taken", sale([](TQAEvent& e) { e.ActualPriceTotal = 0; }),
       {"14Mob"}},
      {"a future sale", sale([](TQAEvent& e) { e.IsFuture = true, e.HasActualPrice = false; }), {}},
      {"a switched-off sale", sale([](TQAEvent& e) { e.IsNull = true, e.HasActualPrice = false; }), {}},
      {"a weighing 2.2 kg off 40", weighing(40, 2.2f), {"13Mob"}},
      {"a weighing 2.2 kg under 40", weighing(40, -2.2f), {"13Mob"}},
      {"a weighing 1.8 kg off 40", weighing(40, 1.8f), {}},
      {"a weighing without a weight", weighing(0, 0), {"13Mob"}},
      {"a purchase with no actual price", purchase(500, 0), {"17Mob"}},
      {"a purchase priced 3.5 times", purchase(3500, 1000), {"18Mob"}},
      {"a purchase priced a quarter", purchase(250, 1000), {"18Mob"}},
      {"a purchase priced 2.9 times", purchase(2900, 1000), {}},
  };
  // The ratio is skipped when the actual total is 0, which gives only kind 14 for a sale or 17 for
  // a purchase and avoids dividing by zero. Weighings are judged against the live weight: 2.2 kg
  // on 40 is 5.5 % and raised, 1.8 kg is 4.5 % and not. Future and switched-off sales are not
  // checked.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeQAInput input;
    input.Monitoring = true;
    input.SetDisplay(202407, 12, 202412);
    input.AddMob("Mob", spBeef).Events = {c.event};
    EXPECT_EQ(FillKinds(input, {13, 14, 15, 16, 17, 18}), c.want);
  }
}

// A plan that would raise every monitoring issue: none of them arise on a farm that is not monitoring, and all but
// the scan, birth and weaning numbers with no current month.
TEST(QAChecksTest, MonitoringChecksRunOnlyOnAMonitoringFarm) {
  TFakeQAInput input;
  input.SetDisplay(202407, 6, 202412);
  TFakeQAInput::TMobRow& mob = input.AddMob("Ewes");
  // The sale has neither an actual weight nor an actual price, and its sold weight of 60 is far
  // from 40, and its totals differ tenfold, so it raises 14, 15 and 16 together.
  TQAEvent sale = Event(etSale);
  sale.ModelWt = 40;
  sale.ActualSoldWt = 60;
  sale.ModelPriceTotal = 10;
  sale.ActualPriceTotal = 1;
  // With no totals at all the purchase can raise only 17. Kind 18 needs a ratio, which is why it
  // is in the set but not among the expected entries.
  TQAEvent purchase = Event(etPurchase);
  mob.Events = {Event(etWeight), sale, purchase, Event(etShear)};
  TQAMating mating;
  mating.MatePresent = mating.TailPresent = mating.WeanPresent = true;
  // September is before the current month of December, so the scan, birth and weaning checks are
  // all due.
  mating.ScanMonthCode = mating.TailMonthCode = mating.WeanMonthCode = 202409;
  mating.Scanned = true;
  mating.MateUserAmount = mating.BirthUserAmount = mating.WeanUserAmount = 80;
  mating.MateUserBreedEffic = mating.BirthUserTailLoss = mating.WeanUserLoss = true;
  mating.HasMobFemale = mating.HasMobMale = true;
  mob.Matings = {mating};
  const std::set<int> kMonitoring = {0, 13, 14, 15, 16, 17, 18, 24, 25, 26, 27, 28, 29};

  input.Monitoring = true;
  EXPECT_EQ(FillKinds(input, kMonitoring), (TStrings{"0Plan", "13Ewes", "14Ewes", "15Ewes", "16Ewes", "17Ewes",
                                                    "24Ewes", "25Ewes", "26Ewes", "27Ewes", "28Ewes", "29Ewes"}));
  // Without a current month nothing counts as past, so the mating kinds that wait for their month
  // fall away.
  input.CurrentCode = 0;
  EXPECT_EQ(FillKinds(input, {24, 25, 26, 27, 28, 29}), TStrings{});
  // The current month is put back here, so the monitoring flag alone accounts for the empty
  // result.
  input.Monitoring = false;
  input.CurrentCode = 202412;
  EXPECT_EQ(FillKinds(input, kMonitoring), TStrings{});
}

TEST(QAChecksTest, MatingNumbers) {
  // Builds a mating that raises nothing: scan, births and weaning all have actual figures, and
  // both sexes have a mob to go to. In the table, -1 stands for a figure that was not entered.
  auto present = [](auto ASet) {
    TQAMating mating;
    mating.MatePresent = mating.TailPresent = mating.WeanPresent = true;
    mating.ScanMonthCode = 202409;
    mating.TailMonthCode = 202410;
    mating.WeanMonthCode = 202412;
    mating.PregPctActual = 140;
    mating.TailNumActual = 120;
    mating.WeanNumActual = 110;
    mating.HasMobFemale = mating.HasMobMale = true;
    ASet(mating);
    return mating;
  };
  // Kind 23 needs weaned animals of a sex without a mob for them. It also works without
  // monitoring, but on a monitoring farm a weaning after the current month is left alone, as with
  // December when November is current. Kinds 24 to 26 report missing actuals, and 24 only if the
  // mating was scanned.
  const struct {
    const char* name;
    bool monitoring;
    int current;
    TQAMating mating;
    TStrings want;
  } kCases[] = {
      {"all actual", true, 202412, present([](TQAMating&) {}), {}},
      {"10 females weaned nowhere", false, 0, present([](TQAMating& m) { m.WeanNumFemale = 10, m.HasMobFemale = false; }),
       {"23Ewes"}},
      {"males weaned nowhere", false, 0, present([](TQAMating& m) { m.WeanNumMale = 4, m.HasMobMale = false; }),
       {"23Ewes"}},
      {"no females to wean", false, 0, present([](TQAMating& m) { m.HasMobFemale = false; }), {}},
      {"weaned nowhere in a future month", true, 202411,
       present([](TQAMating& m) { m.WeanNumFemale = 10, m.HasMobFemale = false; }), {}},
      {"weaning not present", false, 0,
       present([](TQAMating& m) { m.WeanNumFemale = 10, m.HasMobFemale = false, m.WeanPresent = false; }), {}},
      {"scanned with no actual", true, 202412, present([](TQAMating& m) { m.Scanned = true, m.PregPctActual = -1; }),
       {"24Ewes"}},
      {"not scanned", true, 202412, present([](TQAMating& m) { m.PregPctActual = -1; }), {}},
      {"scan after the current month", true, 202408,
       present([](TQAMating& m) { m.Scanned = true, m.PregPctActual = -1; }), {}},
      {"no birth numbers", true, 202412, present([](TQAMating& m) { m.TailNumActual = -1; }), {"25Ewes"}},
      {"no weaning numbers", true, 202412, present([](TQAMating& m) { m.WeanNumActual = -1; }), {"26Ewes"}},
      {"scan from breeding efficiency", true, 202412,
       present([](TQAMating& m) { m.Scanned = m.MateUserBreedEffic = true, m.MateUserAmount = 0; }), {"27Ewes"}},
      {"scan from a pregnancy figure", true, 202412,
       present([](TQAMating& m) { m.Scanned = true, m.MateUserAmount = 0; }), {}},
      {"births from losses", true, 202412, present([](TQAMating& m) { m.BirthUserTailLoss = true, m.BirthUserAmount = 5; }),
       {"28Ewes"}},
      {"births from losses without an amount", true, 202412,
       present([](TQAMating& m) { m.BirthUserTailLoss = true, m.BirthUserAmount = -1; }), {}},
      {"weaning from losses", true, 202412, present([](TQAMating& m) { m.WeanUserLoss = true, m.WeanUserAmount = 3; }),
       {"29Ewes"}},
      {"every kind", true, 202412, present([](TQAMating& m) {
         // Commas keep the many settings short. An amount of 0 counts as entered, so the three
         // flags below raise 27, 28 and 29; with -1, as in the row on births without an amount,
         // the flag has no effect.
         m.WeanNumFemale = 1, m.HasMobFemale = false, m.Scanned = true, m.PregPctActual = -1, m.TailNumActual = -1;
         m.WeanNumActual = -1, m.MateUserBreedEffic = m.BirthUserTailLoss = m.WeanUserLoss = true;
         m.MateUserAmount = m.BirthUserAmount = m.WeanUserAmount = 0;
       }),
       {"23Ewes", "24Ewes", "25Ewes", "26Ewes", "27Ewes", "28Ewes", "29Ewes"}},
  };
  // Kinds 27 to 29 come from figures worked out by breeding efficiency or losses rather than given
  // directly. They can stand beside the missing actuals of 24 to 26, as the last row shows.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeQAInput input;
    input.Monitoring = c.monitoring;
    input.SetDisplay(202407, 12, c.current);
    input.AddMob("Ewes").Matings = {c.mating};
    EXPECT_EQ(FillKinds(input, {23, 24, 25, 26, 27, 28, 29}), c.want);
  }
}

// Each mating check goes over all mobs before the next check starts, so the entries are grouped by
// kind and not by mob. Merging the passes into one loop over the mobs would give 23, 26 and 29 for
// Ewes first and change the order users see.
TEST(QAChecksTest, MatingIssuesPassByPass) {
  TFakeQAInput input;
  input.Monitoring = true;
  input.SetDisplay(202407, 12, 202412);
  // Only weaning is present, which keeps the scan and birth kinds out. The weaning figure is left
  // unset for 26, and an amount of 0 with the loss flag gives 29.
  TQAMating mating;
  mating.WeanPresent = true;
  mating.WeanMonthCode = 202412;
  mating.WeanNumFemale = 5;
  mating.WeanUserLoss = true;
  mating.WeanUserAmount = 0;
  input.AddMob("Ewes").Matings = {mating};
  input.AddMob("Hoggets").Matings = {mating};
  EXPECT_EQ(FillKinds(input, {23, 24, 25, 26, 27, 28, 29}),
            (TStrings{"23Ewes", "23Hoggets", "26Ewes", "26Hoggets", "29Ewes", "29Hoggets"}));
}

TEST(QAChecksTest, TransferBalanceBySpecies) {
  // Takes the event by value, so the caller gets a switched-off copy.
  auto off = [](TQAEvent AEvent) {
    AEvent.IsNull = true;
    return AEvent;
  };
  // Heads out and in of the farm are added up for a species and must match: 120 against 100 raises
  // the issue. Switched-off transfers are left out of both sums, so 50 extra in beside 100 and 100
  // changes nothing, but switching off the only transfer in leaves 100 against 0.
  const struct {
    const char* name;
    TSpecies species;
    TOwnership ownership;
    std::vector<TQAEvent> events;
    TStrings want;
  } kCases[] = {
      {"120 out, 100 in", spSheep, osNormal, {Transfer(etTransferOut, 120), Transfer(etTransferIn, 100)}, {"19Plan"}},
      {"100 out, 100 in", spSheep, osNormal, {Transfer(etTransferOut, 100), Transfer(etTransferIn, 100)}, {}},
      {"a switched-off transfer in besides a balanced pair", spSheep, osNormal,
       {Transfer(etTransferOut, 100), Transfer(etTransferIn, 100), off(Transfer(etTransferIn, 50))}, {}},
      {"a switched-off transfer out besides a balanced pair", spSheep, osNormal,
       {Transfer(etTransferOut, 100), Transfer(etTransferIn, 100), off(Transfer(etTransferOut, 50))}, {}},
      {"a balanced pair switched off", spSheep, osNormal,
       {off(Transfer(etTransferOut, 100)), off(Transfer(etTransferIn, 100))}, {}},
      {"the only transfer in switched off", spSheep, osNormal,
       {Transfer(etTransferOut, 100), off(Transfer(etTransferIn, 100))}, {"19Plan"}},
      {"transfers on the farm", spSheep, osNormal,
       {Transfer(etTransferOut, 120, false, rsFound), Transfer(etTransferIn, 100, false, rsFound)}, {}},
      {"a grazing mob", spSheep, osGrazedOn, {Transfer(etTransferOut, 120)}, {}},
      {"beef", spBeef, osNormal, {Transfer(etTransferIn, 10)}, {"20Plan"}},
      {"deer", spDeer, osNormal, {Transfer(etTransferOut, 10)}, {"21Plan"}},
      {"dairy", spDairy, osNormal, {Transfer(etTransferOut, 10)}, {}},
  };
  // Transfers that stay on the farm and those of grazing mobs do not enter the balance. Sheep,
  // beef and deer each have their own kind; dairy has none, so even a one-sided transfer passes.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeQAInput input;
    input.SetDisplay(202407, 12);
    TFakeQAInput::TMobRow& mob = input.AddMob("Mob", c.species);
    mob.Ownership = c.ownership;
    mob.Events = c.events;
    EXPECT_EQ(FillKinds(input, {qaSheepTr, qaBeefTr, qaDeerTr}), c.want);
  }
}

TEST(QAChecksTest, UnresolvedTransfersOnePerEvent) {
  TFakeQAInput input;
  input.SetDisplay(202407, 12);
  // Two events with the same fault give two equal entries, because the issue belongs to the event
  // and is not merged for the mob.
  input.AddMob("Ewes").Events = {Transfer(etTransferOut, 10, false, rsNoFarm), Transfer(etTransferOut, 5, false, rsNoFarm)};
  // Transfers out use kinds 35 to 37 for a missing farm, enterprise or mob, and transfers in use
  // 38 to 40 in the same order. The statuses rsNoEvent, rsInactive and rsFound raise nothing, so
  // eight events give five entries.
  input.AddMob("Hoggets").Events = {
      Transfer(etTransferOut, 1, false, rsNoEnterprise), Transfer(etTransferOut, 1, false, rsNoMob),
      Transfer(etTransferIn, 1, false, rsNoFarm),        Transfer(etTransferIn, 1, false, rsNoEnterprise),
      Transfer(etTransferIn, 1, false, rsNoMob),         Transfer(etTransferIn, 1, false, rsNoEvent),
      Transfer(etTransferOut, 1, false, rsInactive),     Transfer(etTransferOut, 1, false, rsFound)};
  // Would be kind 35 like those of Ewes, but a switched-off event is not checked.
  TQAEvent off = Transfer(etTransferOut, 1, false, rsNoFarm);
  off.IsNull = true;
  input.AddMob("Lambs").Events = {off};
  EXPECT_EQ(FillKinds(input, {35, 36, 37, 38, 39, 40}),
            (TStrings{"35Ewes", "35Ewes", "36Hoggets", "37Hoggets", "38Hoggets", "39Hoggets", "40Hoggets"}));
}

TEST(QAChecksTest, GrazingMobs) {
  // A grazing mob without a contract is kind 33 whichever way it grazes, and whatever the dollars
  // say. With a contract, only a value of exactly 0 raises 22; a negative amount is worth
  // something, since grazing can cost money too.
  const struct {
    const char* name;
    TOwnership ownership;
    bool contract;
    float dollars;
    TStrings want;
  } kCases[] = {
      {"grazed on without a contract", osGrazedOn, false, 0, {"33Mob"}},
      {"grazed off without a contract", osGrazedOff, false, 100, {"33Mob"}},
      {"a contract worth nothing", osGrazedOn, true, 0, {"22Mob"}},
      {"a contract worth something", osGrazedOff, true, -250, {}},
      {"the farm's own mob", osNormal, false, 0, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeQAInput input;
    input.SetDisplay(202407, 12);
    TFakeQAInput::TMobRow& mob = input.AddMob("Mob", spBeef);
    mob.Ownership = c.ownership;
    mob.HasContract = c.contract;
    mob.GrazingDollars = c.dollars;
    EXPECT_EQ(Fill(input), c.want);
  }
}

TEST(QAChecksTest, EnterpriseIncomeBySpecies) {
  // Income is divided by the feed eaten. Below the band of the species is kind 30, above it 31:
  // sheep at 0.05 are too low, at 0.08 accepted, at 0.25 too high. Each species has its own band,
  // and 0.25 would pass for deer's lower limit where 0.07 does not. Dairy has no band, so even 5.0
  // is accepted.
  const struct {
    TSpecies species;
    float perKg;  // $/kg DM eaten
    TStrings want;
  } kCases[] = {
      {spSheep, 0.05f, {"30Ent"}}, {spSheep, 0.25f, {"31Ent"}}, {spSheep, 0.08f, {}},
      {spBeef, 0.04f, {"30Ent"}},  {spBeef, 0.19f, {"31Ent"}},  {spBeef, 0.06f, {}},
      {spDeer, 0.07f, {"30Ent"}},  {spDeer, 0.31f, {"31Ent"}},  {spDeer, 0.29f, {}},
      {spDairy, 0.01f, {}},        {spDairy, 5.0f, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.species) << " at " << c.perKg);
    TFakeQAInput input;
    input.SetDisplay(202407, 12);
    // The income is set from the rate: 0.05 times 100000 kg is 5000, which the check divides back
    // to 0.05.
    input.Enterprises = {{"Ent", c.species, c.perKg * 100000, 100000}};
    EXPECT_EQ(Fill(input), c.want);
  }
  TFakeQAInput input;
  input.SetDisplay(202407, 12);
  // With nothing eaten there is no rate to work out. Kind 32 takes the place of 30 and 31 rather
  // than adding to them.
  input.Enterprises = {{"Ent", spSheep, 5000, 0}};
  TQAIssueList list(nullptr);
  FillQAIssues(list, input);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetItem(0).GetAsString(), "32Ent");
  EXPECT_EQ(list.GetItem(0).GetCaption(), "Nothing eaten.");
}

TEST(QAChecksTest, SupplementsStep) {
  TFakeQAInput input;
  input.Monitoring = true;
  input.SetDisplay(202407, 4, 202409);
  // Covers for every month up to the current one keep the pasture issue out of the results.
  input.Covers = {202407, 202408, 202409};
  // Kind 4 is raised for forage and feed whose flag is true and whose amount is above 0. Hay is
  // conserved, Pellets have 0 and Unknown has the flag off, so only Turnips and Barley are left.
  input.Supps = {{"Hay", fcConserved, true, 100, {{202408, 40}}},
                 {"Turnips", fcForage, true, 10, {{202408, 20}}},
                 {"Pellets", fcFeed, true, 0, {{202410, 80}}},
                 {"Barley", fcFeed, true, 5, {}},
                 {"Unknown", fcFeed, false, 5, {}}};
  // 60 % in August; the 80 % of October is in the future.
  EXPECT_EQ(Fill(input), (TStrings{"4Turnips", "4Barley"}));
  // The shares of all supplements are added up month by month. August rises from 40 + 20 = 60 to
  // 70.5 and crosses the limit, which raises one issue for the plan.
  input.Supps[1].PctOfDemand[202408] = 30.5f;
  EXPECT_EQ(Fill(input), (TStrings{"4Turnips", "4Barley", "5Plan"}));
  // August is back at 60, so the issue that remains below can come only from October's 80.
  input.Supps[1].PctOfDemand[202408] = 20;
  input.Monitoring = false;  // future months count too
  EXPECT_EQ(Fill(input), (TStrings{"4Turnips", "4Barley", "5Plan"}));
}

// Kind numbers do not decide the order across steps. Blocks come first, then supplements, mobs and
// enterprises, so 34 stands before 4 and 30 comes last. Within Ewes the kinds do rise: 6, 35, 38.
TEST(QAChecksTest, StepOrderThenObjectOrderThenOrdinal) {
  TFakeQAInput input;
  input.SetDisplay(202407, 12);
  // 100 over 10000 kg eaten is 0.01, too low for sheep, so the last step has something to report.
  input.Enterprises = {{"Romney", spSheep, 100, 10000}};
  input.Blocks = {{"Flats", false}, {"Hill", true}};
  input.Supps = {{"Turnips", fcForage, true, 10, {}}};
  TFakeQAInput::TMobRow& ewes = input.AddMob("Ewes");
  for (const int code : input.DisplayCodes()) ewes.Gains[code] = 0.01f;
  ewes.Events = {Transfer(etTransferOut, 10, false, rsNoFarm), Transfer(etTransferIn, 10, false, rsNoFarm)};
  EXPECT_EQ(Fill(input), (TStrings{"34Hill", "4Turnips", "6Ewes", "35Ewes", "38Ewes", "30Romney"}));
}

// An exception that no longer matches an issue is dropped after the fill, but only when the run is
// a year long. At 13 months all three entries stay. The display is twelve months in both cases, so
// the run count must be what decides.
TEST(QAChecksTest, PurgeDropsStaleEntriesInAYearLongRun) {
  for (const int run : {12, 13}) {
    SCOPED_TRACE(run);
    TFakeQAInput input;
    input.SetDisplay(202407, 12);
    input.RunCount = run;
    input.AddMob("Ewes").Ownership = osGrazedOn;
    TQAIssueList list(nullptr);
    list.GetExceptions().Add("7Old Mob");
    list.GetExceptions().Add("33Ewes");
    list.GetExceptions().Add("19Actual");
    FillQAIssues(list, input);
    ASSERT_EQ(list.GetCount(), 1);
    // The exception "33Ewes" matches the issue, which is therefore marked ignored yet still
    // counted in the list. Matching heeds case, so "33ewes" is not the same entry.
    EXPECT_TRUE(list.GetItem(0).GetIgnore());
    EXPECT_TRUE(list.MatchesIssue("33Ewes"));
    EXPECT_FALSE(list.MatchesIssue("33ewes"));
    TStrings entries;
    for (int i = 0; i < list.GetExceptions().GetCount(); ++i) entries.push_back(list.GetExceptions().GetItem(i));
    EXPECT_EQ(entries, run == 12 ? TStrings{"33Ewes"} : (TStrings{"7Old Mob", "33Ewes", "19Actual"}));
  }
}

TEST(QAChecksTest, EveryFillStartsAgainAndReadsTheMonitoringFlag) {
  TFakeQAInput input;
  input.SetDisplay(202407, 12);
  input.AddMob("Ewes").Ownership = osGrazedOn;
  TQAIssueList list(nullptr);
  FillQAIssues(list, input);
  // Filling twice must not double the issue: the list is emptied before the checks run.
  FillQAIssues(list, input);
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_FALSE(list.GetIsTVX());
  // The flag is read again in each fill, so the list follows a farm that starts monitoring.
  input.Monitoring = true;
  input.Covers = {202407};
  FillQAIssues(list, input);
  EXPECT_TRUE(list.GetIsTVX());
  EXPECT_EQ(list.GetCount(), 1);
  // A list no plan owns has nothing to check: the fill only clears it, and keeps its exceptions.
  list.GetExceptions().Add("33Ewes");
  // The list was made with no plan, so this one-argument call finds no input. It resets the issues
  // and the flag but does not purge, or the exception would be lost although no check had run.
  FillQAIssues(list);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_FALSE(list.GetIsTVX());
  EXPECT_EQ(list.GetExceptions().GetCount(), 1);
}

}  // namespace
