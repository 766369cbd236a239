/*
 * Checks how disposal events, chiefly sales, pick their rules, destinations, weights and prices,
 * and how they survive being written and read back. Events are added to the list of a fixture
 * whose mob and farm settings are changed along the way, because many getters work out their
 * answer from that state when they are called. Model prices come from a fake pricing object hung
 * on the mob, which also records the last age, weaning flag and works flag it was asked about. The
 * stream tests build old layouts byte by byte, hold a version guard around the read alone, and
 * check that no byte remains, so a field read at the wrong width or place shows up.
 */
#include "model/events/dispose_event.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/missing_integer.h"
#include "model/links/crs_event.h"
#include "model/events/dispose_age.h"
#include "model/events/lost.h"
#include "model/events/sale.h"
#include "model/events/sale_grades.h"
#include "model/events/wean_in.h"
#include "support/event_fixture.h"
#include "support/legacy_bytes.h"
#include "support/stock_out_list.h"

namespace {

// Adds a sale to the fixture's own list and dates it. The first date sets the destination again
// from the species and age, so a test that needs another destination must call SetDest after this
// helper. Callers keep the returned reference while they add further events, so it has to stay
// valid as the list grows.
TSale& AddSaleOn(TEventFixture& AFixture, double ADate = EncodeDate(2023, 9, 4)) {
  auto* sale = static_cast<TSale*>(AFixture.Events().AddByType(etSale));
  sale->SetEventDate(ADate);
  return *sale;
}

// The legacy event head of a stream from version 6303 up to 6380: reserved integer, empty name, the date, System,
// the old 4-byte PAMID and the comment.
TLegacyBytes SaleHeadBefore6381(double ADate, const std::string& AComment = "") {
  TLegacyBytes bytes;
  bytes.Int(0).Text("").Double(ADate).Bool(false).Int(0).Text(AComment);
  return bytes;
}

}  // namespace

// The rule type of a new sale is taken from the mob at the moment of adding: not mixed in age
// gives rtAboveWt, mixed gives rtRandom. The mob is changed between the two adds, so the second
// sale shows the new default with an active Sell rule by number and an inactive Keep rule.
TEST(DisposeEventTest, NewRulesFollowTheMobAndTheRuleType) {
  TEventFixture f;
  EXPECT_EQ(AddSaleOn(f).GetRuleType(), rtAboveWt);
  f.Mob->MixedAge = true;
  TSale& sale = AddSaleOn(f);
  EXPECT_EQ(sale.GetRuleType(), rtRandom);
  EXPECT_EQ(sale.GetSell().GetVerb(), svNumber);
  EXPECT_TRUE(sale.GetSell().GetActive());
  EXPECT_FALSE(sale.GetKeep().GetActive());
  EXPECT_EQ(sale.GetKeep().GetVerb(), svNone);
  EXPECT_EQ(sale.GetSource(), dpsAll);

  // Changing the rule type also repairs a Sell verb that does not suit it. A cut-off means nothing
  // to a random choice, so svCutOff becomes svNumber under rtRandom but stays under rtBelowWt.
  // Percent and all are kept under rtRandom, and rtEarly leaves even svNone as it is.
  const struct {
    TSaleVerb from;
    TSaleRuleType type;
    TSaleVerb to;
  } kCases[] = {{svNone, rtRandom, svNumber},   {svCutOff, rtRandom, svNumber},   {svPercent, rtRandom, svPercent},
                {svNone, rtBelowWt, svNumber},  {svCutOff, rtBelowWt, svCutOff},  {svNone, rtEarly, svNone},
                {svAll, rtRandom, svAll}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TSale& s = AddSaleOn(f);
    // Starting from rtLate makes the later SetRuleType a real change in each case, whatever type
    // the new sale began with. The verb is set after it, so that this first change cannot alter
    // the starting verb.
    s.SetRuleType(rtLate);
    s.GetSell().SetVerb(c.from);
    s.SetRuleType(c.type);
    EXPECT_EQ(s.GetSell().GetVerb(), c.to);
  }

  // rtEarly holds while the source is dpsPreg, and setting the same source once more must not
  // reset it. Moving to dpsAll drops it to rtRandom.
  sale.SetSource(dpsPreg);
  sale.SetRuleType(rtEarly);
  sale.SetSource(dpsPreg);
  EXPECT_EQ(sale.GetRuleType(), rtEarly);
  sale.SetSource(dpsAll);
  EXPECT_EQ(sale.GetRuleType(), rtRandom);
}

// The dry flag is filtered by the mob when it is read. A ram mob hides it without clearing it, so
// it shows again once the mob is a mixed-age beef heifer mob. A read while the farm is long term
// does clear it, which is why the flag stays false after LongTerm is switched off.
TEST(DisposeEventTest, SellDryAndSourceIndex) {
  TEventFixture f;
  TSale& sale = AddSaleOn(f);
  sale.SetSellDry1(true);
  EXPECT_TRUE(sale.GetSellDry1());
  EXPECT_TRUE(sale.GetIsEmptyDry());
  f.Mob->Sex = sxRam;
  EXPECT_FALSE(sale.GetSellDry1());
  f.Mob->Sex = sxHeifer;
  f.Mob->Species = spBeef;
  f.Mob->MixedAge = true;
  EXPECT_TRUE(sale.GetSellDry1());
  f.Farm.LongTerm = true;
  EXPECT_FALSE(sale.GetSellDry1());
  f.Farm.LongTerm = false;
  EXPECT_FALSE(sale.GetSellDry1());  // cleared for good

  // The index is a position from 0 to 7 in a list of sources, and dpsAdult has no place in it, so
  // it reads as -1.
  const struct {
    TSaleSource source;
    int index;
  } kIndexes[] = {{dpsAll, 0},          {dpsDry, 1},           {dpsLact, 2},          {dpsOffspringAll, 3},
                  {dpsOffspringFemale, 4}, {dpsOffspringMale, 5}, {dpsPreg, 6},          {dpsEmpty, 7},
                  {dpsAdult, -1}};
  for (const auto& c : kIndexes) {
    SCOPED_TRACE(c.index);
    sale.SetSource(c.source);
    EXPECT_EQ(sale.GetSourceIndex(), c.index);
    if (c.index < 0) continue;
    // Setting dpsAdult first makes sure the source found afterwards comes from SetSourceIndex and
    // is not left over from the line that set it directly.
    sale.SetSource(dpsAdult);
    sale.SetSourceIndex(c.index);
    EXPECT_EQ(sale.GetSource(), c.source);
  }
  // Index 0 is dpsAll itself, while 8, 9 and -1 lie outside the list and fall back to dpsAll. The
  // source is put on dpsEmpty before each try so that the fallback is visible.
  for (const int outside : {0, 8, 9, -1}) {
    sale.SetSource(dpsEmpty);
    sale.SetSourceIndex(outside);
    EXPECT_EQ(sale.GetSource(), dpsAll);
  }
}

TEST(DisposeEventTest, SortOrdersCaptionsAndRuleText) {
  // The order is built from two parts: 30 for an offspring source or 35 for the others shown, plus
  // 2 when the sale takes all but a kept number. An offspring sale that keeps 5 head thus gets 30
  // + 2 = 32.
  const struct {
    TSaleSource source;
    bool allButKept;
    int order;
  } kOrders[] = {{dpsOffspringAll, false, 30}, {dpsOffspringMale, true, 32}, {dpsAll, false, 35}, {dpsDry, true, 37}};
  for (const auto& c : kOrders) {
    SCOPED_TRACE(c.order);
    TEventFixture f;
    TSale& sale = AddSaleOn(f);
    sale.SetSource(c.source);
    if (c.allButKept) {
      sale.GetSell().SetVerb(svAll);
      sale.GetKeep().SetActive(true);
      sale.GetKeep().SetVerb(svNumber);
      sale.GetKeep().SetNumber(5);
    }
    EXPECT_EQ(sale.GetSortOrder(), c.order);
  }

  TEventFixture f;
  TSale& sale = AddSaleOn(f);
  EXPECT_EQ(sale.RuleAsString(), "None");
  // A Sell number of 0 reads as "None". With 40 head and the rtAboveWt type of a mob that is not
  // mixed in age, the text becomes "top Wt40".
  sale.GetSell().SetNumber(40);
  EXPECT_EQ(sale.RuleAsString(), "top Wt40");
  // Both groups get a number, so the caption shows which one the source picks: 12 adults under
  // dpsAll, 3 offspring under dpsOffspringAll.
  sale.GetAdult().SetModelNum(12);
  sale.GetOffspring().SetModelNum(3);
  EXPECT_EQ(sale.GetCaption(), "Sell 12");
  sale.SetSource(dpsOffspringAll);
  EXPECT_EQ(sale.GetCaption(), "Sell 3");
  EXPECT_EQ(sale.GetDescription(), "Sale");
  EXPECT_EQ(sale.CRSCaption(), "04 Sep 23  Sell 3");
  sale.GetCRS().GetID().SetValue("C1");
  // The last field is the recorded head count. 12 equals the adults' number and adds nothing to
  // the caption, even though the caption itself shows the 3 offspring; 11 differs and is appended
  // as "[CMR 11]".
  sale.GetCRS().SetFieldList("*a,b,C1,2023-09-04,SALE,Sheep,Ewe,100,12");
  EXPECT_EQ(sale.CRSCaption(), "04 Sep 23  Sell 3");
  sale.GetCRS().SetFieldList("*a,b,C1,2023-09-04,SALE,Sheep,Ewe,100,11");
  EXPECT_EQ(sale.CRSCaption(), "04 Sep 23  Sell 3 [CMR 11]");
  auto* lost = static_cast<TLost*>(f.Events().AddByType(etLost));
  lost->GetOffspring().SetModelNum(4);
  EXPECT_EQ(lost->GetCaption(), "Lost 4");
  EXPECT_EQ(lost->GetSortOrder(), 51);
}

// A group counts as works stock when the destination is sdWorks and the source picks that group,
// so changing either one switches the flag. The flag decides whether SetActualWt stores a carcass
// weight or a live weight; the other weight is then worked out through the dressing percentage.
TEST(DisposeEventTest, WorksGroupsAndTheirWeights) {
  TEventFixture f;
  TFakeEventPricing pricing;
  f.Mob->Pricing = &pricing;
  TSale& works = AddSaleOn(f);
  works.SetDest(sdWorks);
  EXPECT_TRUE(works.GetAdult().GetIsWorks());
  EXPECT_FALSE(works.GetOffspring().GetIsWorks());
  works.SetSource(dpsOffspringFemale);
  EXPECT_TRUE(works.GetOffspring().GetIsWorks());
  works.SetSource(dpsAll);
  works.SetDest(sdStore);
  EXPECT_FALSE(works.GetAdult().GetIsWorks());
  works.SetDest(sdWorks);

  TDisposeAge& adult = works.GetAdult();
  adult.SetActualWt(22);
  EXPECT_EQ(adult.GetActualCarcWt(), 22);
  EXPECT_EQ(adult.GetActualLiveWt(), 0);
  EXPECT_EQ(adult.GetCarcWt(), 22);
  EXPECT_EQ(adult.GetLiveWt(), 44);  // 50 % dressing
  EXPECT_EQ(pricing.LastAge, 20);
  EXPECT_FALSE(pricing.LastWeaning);
  // No setter of the sale is called here, yet its live weight moves from 22 / 0.50 = 44 to 22 /
  // 0.40 = 55. The weaning two days before the sale changes the percentage, so the derived weight
  // must be computed on reading and not stored.
  auto* wean = static_cast<TAcquire*>(f.Events().AddByType(etWeanIn));
  wean->SetEventDate(EncodeDate(2023, 9, 2));
  wean->GetAdult().SetNumber(1);
  EXPECT_EQ(adult.GetLiveWt(), 55);  // just weaned: 40 %
  EXPECT_TRUE(pricing.LastWeaning);

  TSale& store = AddSaleOn(f, EncodeDate(2023, 10, 4));
  store.SetDest(sdStore);
  store.GetOffspring().SetActualWt(30);
  EXPECT_EQ(store.GetOffspring().GetActualLiveWt(), 30);
  // The conversion runs the other way for a store sale: 30 kg live at the weaning rate of 40 %
  // gives 12 kg carcass.
  EXPECT_EQ(store.GetOffspring().GetCarcWt(), 12);  // age 3, at weaning
  EXPECT_EQ(pricing.LastAge, 3);
  EXPECT_TRUE(pricing.LastWeaning);
  // Model weights stand in while no actual weight is set. GetModelWt gives 0 as long as the group
  // has no head, then 40 with two head, and the total becomes 2 * 40 = 80.
  store.GetAdult().ModelLiveWt = 40;
  store.GetAdult().ModelCarcWt = 18;
  EXPECT_EQ(store.GetAdult().GetLiveWt(), 40);
  EXPECT_EQ(store.GetAdult().GetCarcWt(), 18);
  EXPECT_EQ(store.GetAdult().GetModelWt(), 0);  // no head
  store.GetAdult().SetModelNum(2);
  EXPECT_EQ(store.GetAdult().GetModelWt(), 40);
  EXPECT_EQ(store.GetAdult().GetTotalLiveWt(), 80);
}

// One price is entered together with its unit, and the other two forms are derived from it. A
// price of 3 per kg at 40 kg is 120 per head and 1200 for 10 head; a total of 3 is 0.3 per head
// and 0.0075 per kg. A missing weight or head count gives 0 instead of a division by zero, and
// unit 3, which is none of the known ones, gives 0 throughout.
TEST(DisposeEventTest, ActualPricesByUnit) {
  const struct {
    uint8_t unit;
    int32_t head;
    float weight;
    float perKg, perHead, total;
  } kCases[] = {{pufPricePerKg, 10, 40, 3, 120, 1200},  {pufPricePerHead, 10, 40, 0.075f, 3, 30},
                {pufPriceTotal, 10, 40, 0.0075f, 0.3f, 3}, {pufPricePerHead, 10, 0, 0, 3, 30},
                {pufPriceTotal, 0, 40, 0, 0, 3},           {pufPriceTotal, 10, 0, 0, 0.3f, 3},
                {3, 10, 40, 0, 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.unit));
    TEventFixture f;
    TSale& sale = AddSaleOn(f);
    sale.SetDest(sdStore);
    sale.GetAdult().SetModelNum(c.head);
    sale.GetAdult().SetActualLiveWt(c.weight);
    sale.GetAdult().SetUserField(c.unit);
    sale.GetAdult().SetActualPrice(3);
    EXPECT_FLOAT_EQ(sale.GetAdult().GetActualPricePerKg(), c.perKg);
    EXPECT_FLOAT_EQ(sale.GetAdult().GetActualPricePerHead(), c.perHead);
    EXPECT_FLOAT_EQ(sale.GetAdult().GetActualPriceTotal(), c.total);
  }
  TEventFixture f;
  TSale& sale = AddSaleOn(f);
  // The setters for a particular form also switch the unit, so the last one called decides how the
  // price is understood.
  sale.GetAdult().SetActualPriceTotal(50);
  EXPECT_EQ(sale.GetAdult().GetUserField(), pufPriceTotal);
  sale.GetAdult().SetActualPricePerKg(2);
  EXPECT_EQ(sale.GetAdult().GetUserField(), pufPricePerKg);
  EXPECT_TRUE(sale.GetAdult().GetHasActualPrice());
}

// Follows the price per head from the model to the total. A store sale is priced on its live
// weight, a works sale through its grades, and an actual price takes precedence over the model.
// Without a weight, without head or without grades the base price is 0.
TEST(DisposeEventTest, ModelPrices) {
  TEventFixture f;
  TFakeEventPricing pricing;
  f.Mob->Pricing = &pricing;
  TSale& store = AddSaleOn(f);
  store.SetDest(sdStore);
  store.GetAdult().SetModelNum(10);
  EXPECT_EQ(store.BasePricePerHead(), 0);  // weight 0
  store.GetAdult().ModelLiveWt = 40;
  EXPECT_EQ(store.BasePricePerHead(), 76);  // 40 kg at $2 less the $4 store charge
  EXPECT_FALSE(pricing.LastWorks);
  EXPECT_EQ(store.GetAdult().GetModelPricePerHead(), 76);
  EXPECT_EQ(store.GetOffspring().GetModelPricePerHead(), 0);
  // 76 per head over 40 kg is 1.90 per kg, and 10 head at 76 make 760.
  EXPECT_FLOAT_EQ(store.GetAdult().GetModelPricePerKg(), 1.9f);
  EXPECT_EQ(store.GetAdult().GetPriceTotal(), 760);
  store.GetAdult().SetActualPricePerHead(90);
  EXPECT_EQ(store.GetAdult().GetPricePerHead(), 90);
  EXPECT_EQ(store.GetPriceTotal(), 900);
  store.GetAdult().SetModelNum(0);
  EXPECT_EQ(store.BasePricePerHead(), 0);

  TSale& works = AddSaleOn(f);
  works.SetDest(sdWorks);
  works.GetAdult().SetModelNum(14);
  works.GetAdult().ModelCarcWt = 22;
  EXPECT_EQ(works.BasePricePerHead(), 0);  // no grades
  TSaleGrades& grades = works.GetGrades();
  // light and heavy are still read after later calls of Add, so the grades must keep their
  // addresses while the list grows.
  TSaleGrade& light = grades.Add();
  light.Number = 6;
  light.CarcassWt = 20;
  TSaleGrade& heavy = grades.Add();
  heavy.Number = 8;
  heavy.CarcassWt = 24;
  grades.Add();  // an increment without head
  EXPECT_EQ(grades.GetTotNumber(), 14);
  EXPECT_FLOAT_EQ(grades.GetCarcassWt(), (6 * 20 + 8 * 24) / 14.0f);
  EXPECT_EQ(light.GetPricePerHead(), 100);  // 20 kg at $5 carcass
  EXPECT_TRUE(pricing.LastWorks);
  EXPECT_EQ(light.GetPricePerKg(), 5);
  EXPECT_EQ(grades.GetGrade(2).GetPricePerKg(), 0);
  EXPECT_FALSE(grades.GetGrade(2).GetAny());
  // The average is weighted by head: 6 * 100 + 8 * 120 = 1560 over 14 head, about 111.43. The
  // grade without head adds nothing to either side. Per kg it is 1560 over 312 kg of carcass,
  // which is 5.
  EXPECT_FLOAT_EQ(works.BasePricePerHead(), (600 + 960) / 14.0f);
  EXPECT_FLOAT_EQ(grades.GetPricePerKg(), 5);

  // Lost stock has no model price even with a weight, but an actual price still counts: 3 * 20 =
  // 60.
  auto* lost = static_cast<TLost*>(f.Events().AddByType(etLost));
  lost->GetAdult().SetModelNum(3);
  lost->GetAdult().ModelLiveWt = 40;
  EXPECT_EQ(lost->GetAdult().GetModelPricePerHead(), 0);
  lost->GetAdult().SetActualPricePerHead(20);
  EXPECT_EQ(lost->GetPriceTotal(), 60);
}

// The destination depends on the species and, for beef and deer, on the age: beef turns from store
// to works at 18, deer at 10. AddByType is used directly here so that the state before the first
// date can be checked.
TEST(DisposeEventTest, DefaultDestinationBySpeciesAndAge) {
  const struct {
    TSpecies species;
    int age;
    TSaleDest dest;
  } kCases[] = {{spSheep, 5, sdWorks}, {spBeef, 17, sdStore}, {spBeef, 18, sdWorks},
                {spDeer, 9, sdStore},  {spDeer, 10, sdWorks}, {spDairy, 2, sdWorks}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.age);
    TEventFixture f;
    f.Mob->Species = c.species;
    f.Mob->Age = c.age;
    auto* sale = static_cast<TSale*>(f.Events().AddByType(etSale));
    EXPECT_EQ(sale->GetDest(), c.dest);
    // sdTransfer is not the default in any of the cases, so it shows whether a date change
    // overwrites the destination. The first date does; a later date leaves the user's choice
    // alone.
    sale->SetDest(sdTransfer);
    sale->SetEventDate(EncodeDate(2023, 9, 4));
    EXPECT_EQ(sale->GetDest(), c.dest);  // the first date sets it again
    sale->SetDest(sdTransfer);
    sale->SetEventDate(EncodeDate(2023, 9, 5));
    EXPECT_EQ(sale->GetDest(), sdTransfer);
  }
}

// Merging adds the head and averages the weight by head: (10 * 40 + 10 * 50) / 20 = 45. A weight
// of 0 means that none was recorded, so the other sale's weight is taken whole and not halved.
// Sales that differ in destination or comment may not be merged.
TEST(DisposeEventTest, MergeAndSimplify) {
  const struct {
    int32_t a;
    float u;
    int32_t b;
    float w;
    int32_t head;
    float weight;
  } kCases[] = {{10, 40, 10, 50, 20, 45}, {10, 0, 10, 50, 20, 50}, {10, 40, 10, 0, 20, 40}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.weight);
    TEventFixture f;
    TSale& a = AddSaleOn(f);
    TSale& b = AddSaleOn(f);
    a.GetSell().SetNumber(c.a);
    a.GetAdult().SetActualLiveWt(c.u);
    b.GetSell().SetNumber(c.b);
    b.GetAdult().SetActualLiveWt(c.w);
    ASSERT_TRUE(a.CanMerge(b));
    a.MergeWith(b);
    EXPECT_EQ(a.GetSell().GetNumber(), c.head);
    EXPECT_FLOAT_EQ(a.GetAdult().GetActualLiveWt(), c.weight);
  }
  TEventFixture f;
  TSale& a = AddSaleOn(f);
  TSale& b = AddSaleOn(f);
  b.SetDest(sdStore);
  EXPECT_FALSE(a.CanMerge(b));
  b.SetDest(a.GetDest());
  b.SetComment("other");
  EXPECT_FALSE(a.CanMerge(b));

  a.GetSell().SetVerb(svAll);
  a.GetAdult().SetModelNum(17);
  a.GetKeep().SetActive(true);
  a.GetKeep().SetVerb(svCutOff);
  // Kept and the model number hold what the rules produced. Simplify turns the rules into those
  // plain numbers: "all" becomes 17 head and the cut-off becomes 6 kept. A temporary sale is left
  // as it is.
  a.Kept = 6;
  a.Temporary = true;
  a.Simplify();
  EXPECT_EQ(a.GetSell().GetVerb(), svAll);
  a.Temporary = false;
  a.Simplify();
  EXPECT_EQ(a.GetSell().GetVerb(), svNumber);
  EXPECT_EQ(a.GetSell().GetNumber(), 17);
  EXPECT_EQ(a.GetKeep().GetVerb(), svNumber);
  EXPECT_EQ(a.GetKeep().GetNumber(), 6);
}

// Exactly one report may arise from all these changes: the first, from 0 to 5. Setting 5 again is
// no change, the switched-off check and the temporary state silence the next two, a death is not a
// sale, and ClearSold sets the number to 0 without reporting.
TEST(DisposeEventTest, ModelNumberChangesReachTheStabilityRecord) {
  TEventFixture f;
  TSale& sale = AddSaleOn(f);
  sale.GetAdult().SetModelNum(5);
  sale.GetAdult().SetModelNum(5);
  ASSERT_EQ(f.Mob->SaleReports.size(), 1u);
  EXPECT_EQ(f.Mob->SaleReports[0].Caption, "Sale Num");
  EXPECT_EQ(f.Mob->SaleReports[0].NewValue, 5);
  EXPECT_EQ(f.Mob->SaleReports[0].OldValue, 0);
  sale.StabilityCheck = false;
  sale.GetAdult().SetModelNum(6);
  sale.StabilityCheck = true;
  sale.Temporary = true;
  sale.GetAdult().SetModelNum(7);
  sale.Temporary = false;
  f.Events().AddByType(etDeath);
  static_cast<TDisposeEvent*>(f.Events().GetEvent(1))->GetAdult().SetModelNum(3);
  sale.ClearSold();
  EXPECT_EQ(f.Mob->SaleReports.size(), 1u);
  EXPECT_EQ(sale.GetAdult().GetModelNum(), 0);
}

// Brings the grade numbers to a given total. Grades without head stay empty, so {0, 4} for 6
// becomes {0, 6} and {0, 0} cannot reach 5; a negative target empties them all. The last case
// shares 999999998 missing head as 499999999 for each grade, which keeps their difference of one.
TEST(DisposeEventTest, FixNumbers) {
  const struct {
    std::vector<int32_t> from;
    int32_t target;
    std::vector<int32_t> to;
  } kCases[] = {{{2, 5, 3}, 8, {1, 4, 3}}, {{0, 4}, 6, {0, 6}},   {{2, 5, 3}, 10, {2, 5, 3}},
                {{0, 0}, 5, {0, 0}},       {{2, 5, 3}, -4, {0, 0, 0}}, {{1, 1, 1, 1}, 1, {1, 0, 0, 0}},
                {{5, 9, 7}, 3, {0, 2, 1}},  {{1, 2}, 1000000001, {500000000, 500000001}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.target);
    TSaleGrades grades(nullptr);
    for (const int32_t n : c.from) grades.Add().Number = n;
    grades.FixNumbers(c.target);
    std::vector<int32_t> numbers;
    for (int i = 0; i < grades.GetCount(); ++i) numbers.push_back(grades.GetGrade(i).Number);
    EXPECT_EQ(numbers, c.to);
  }
}

// The rule number 25 and the adult number 24 differ on purpose, so that swapping the two fields
// would fail. The destination is the last byte, so the reader can only tell after it whether the
// weight at the front was live or carcass.
TEST(DisposeEventTest, LegacySaleOf6380BuiltByteByByte) {
  TEventFixture f;
  TLegacyBytes bytes = SaleHeadBefore6381(EncodeDate(2023, 9, 4));
  bytes.Single(41.5f).Byte(rtBelowWt);
  bytes.Single(0).Int(25).Single(0).Byte(svNumber);  // Sell: cut-off, number, percent, verb
  bytes.Bool(false).Int(24).Byte(dpsDry);  // SellDry, the adult number, Source
  bytes.Bool(true).Single(95).Byte(pufPricePerHead).Byte(sdStore);
  TMemoryStream stream = bytes.Stream();
  TSale& sale = AddSaleOn(f);
  {
    TStreamVersionGuard version(6380);
    sale.ReadStream(stream);
  }
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_FLOAT_EQ(sale.GetAdult().GetActualLiveWt(), 41.5f);
  EXPECT_EQ(sale.GetRuleType(), rtBelowWt);
  EXPECT_EQ(sale.GetSell().GetNumber(), 25);
  EXPECT_EQ(sale.GetAdult().GetModelNum(), 24);
  EXPECT_EQ(sale.GetSource(), dpsDry);
  EXPECT_TRUE(sale.GetAdult().GetHasActualPrice());
  EXPECT_EQ(sale.GetAdult().GetActualPrice(), 95);
  EXPECT_EQ(sale.GetDest(), sdStore);

  // A works sale of the same layout held its carcass weight where the live weight now stands.
  TLegacyBytes works = SaleHeadBefore6381(EncodeDate(2023, 9, 4));
  works.Single(21).Byte(rtAboveWt).Single(0).Int(5).Single(0).Byte(svNumber).Bool(false).Int(5).Byte(dpsAll);
  works.Bool(false).Single(0).Byte(pufPricePerHead).Byte(sdWorks);
  TMemoryStream ws = works.Stream();
  TSale& w = AddSaleOn(f);
  {
    TStreamVersionGuard version(6380);
    w.ReadStream(ws);
  }
  EXPECT_EQ(w.GetAdult().GetActualCarcWt(), 21);
  EXPECT_EQ(w.GetAdult().GetActualLiveWt(), 0);
}

// This layout has no flag for an actual price, yet the price of 88 must come back with the flag
// set. Its single weight of 23 lands in the carcass weight because the destination is works. Keep
// is stored as svPercent but must come back as svNumber, the verb of Sell.
TEST(DisposeEventTest, OldestSaleLayout) {
  TEventFixture f;
  TLegacyBytes bytes;
  bytes.Text("").Double(EncodeDate(2023, 9, 4)).Bool(false).Int(0).Text("");  // the head of version 6120
  bytes.Single(88).Single(23).Byte(sdWorks).Byte(rtRandom);
  bytes.Single(0).Int(30).Single(0).Byte(svNumber);  // Sell
  bytes.Bool(true);                                    // SellDry
  bytes.Single(0).Int(4).Single(10).Byte(svPercent);   // Keep, which takes the Sell verb
  TMemoryStream stream = bytes.Stream();
  TSale& sale = AddSaleOn(f);
  {
    TStreamVersionGuard version(6120);
    sale.ReadStream(stream);
  }
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_TRUE(sale.GetAdult().GetHasActualPrice());
  EXPECT_EQ(sale.GetAdult().GetActualPrice(), 88);
  EXPECT_EQ(sale.GetAdult().GetActualCarcWt(), 23);
  EXPECT_EQ(sale.GetAdult().GetActualLiveWt(), 0);
  EXPECT_EQ(sale.GetDest(), sdWorks);
  EXPECT_EQ(sale.GetRuleType(), rtRandom);
  EXPECT_EQ(sale.GetSell().GetNumber(), 30);
  EXPECT_TRUE(sale.GetSellDry1());
  EXPECT_EQ(sale.GetKeep().GetVerb(), svNumber);
  EXPECT_EQ(sale.GetKeep().GetNumber(), 4);
  EXPECT_EQ(sale.TempIndex, -1);
}

// The tilde in front of the comment is what marks the sale as dry; it is removed from the text on
// reading. After a write, leading tildes the user typed are gone as well, while one inside the
// text stays.
TEST(DisposeEventTest, TildeCommentsMarkDrySales) {
  TEventFixture f;
  TLegacyBytes bytes;
  // The head of version 6390: reserved integer, name, date, System, PAMID text, comment, SortIndex, Permanent.
  bytes.Int(0).Text("").Double(EncodeDate(2023, 9, 4)).Bool(false).Text("").Text("~dry ewes").Int(0).Bool(false);
  bytes.Single(0).Byte(rtRandom).Bool(true).Single(0).Int(5).Single(0).Byte(svNumber);
  bytes.Bool(false).Single(0).Int(0).Single(0).Byte(svNone);  // Keep
  bytes.Int(5).Int(0).Byte(dpsAll).Single(0).Single(0);
  bytes.Bool(false).Single(0).Byte(pufPricePerHead).Byte(sdStore);
  TMemoryStream stream = bytes.Stream();
  TSale& sale = AddSaleOn(f);
  {
    TStreamVersionGuard version(6390);
    sale.ReadStream(stream);
  }
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_TRUE(sale.GetSellDry1());
  EXPECT_EQ(sale.GetComment(), "dry ewes");

  sale.SetComment("~~a ~ b");
  TMemoryStream out;
  sale.WriteStream(out);
  EXPECT_EQ(sale.GetComment(), "a ~ b");
}

// The older form has no Keep rule for "all but 50". The writer puts out a Sell rule with the
// number 50, the verb svDownToNotUsed and rtBelowWt in place of rtAboveWt, and the reader turns
// this back. The conversion must not leak into the sale itself or count as a change of the mob.
TEST(DisposeEventTest, The6371LayoutWritesTheOlderSellDownForm) {
  TEventFixture f;
  TSale& sale = AddSaleOn(f);
  sale.SetDest(sdStore);
  sale.GetSell().SetVerb(svAll);
  sale.GetKeep().SetActive(true);
  sale.GetKeep().SetVerb(svNumber);
  sale.GetKeep().SetNumber(50);
  sale.GetOffspring().SetModelNum(7);
  const int changes = f.Mob->Changes;
  TMemoryStream stream;
  {
    TLegacyLayoutGuard layout(true, true, true);
    sale.WriteStream(stream);
  }
  EXPECT_EQ(f.Mob->Changes, changes);
  EXPECT_EQ(sale.GetSell().GetVerb(), svAll);
  EXPECT_EQ(sale.GetRuleType(), rtAboveWt);
  EXPECT_EQ(sale.GetKeep().GetNumber(), 50);

  // After the 6.3.71 head (4 + 4 + 8 + 1 + 4 + 4 bytes): the weight, the rule type, the Sell rule without its flag.
  stream.SetPosition(25 + 4);
  EXPECT_EQ(stream.ReadByte(), rtBelowWt);
  stream.ReadSingle();
  EXPECT_EQ(stream.ReadInt32(), 50);
  stream.ReadSingle();
  EXPECT_EQ(stream.ReadByte(), svDownToNotUsed);

  TSale& read = AddSaleOn(f);
  stream.SetPosition(0);
  {
    TStreamVersionGuard version(6371);
    read.ReadStream(stream);
  }
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(read.GetSell().GetVerb(), svAll);
  EXPECT_TRUE(read.GetKeep().GetActive());
  EXPECT_EQ(read.GetKeep().GetVerb(), svNumber);
  EXPECT_EQ(read.GetKeep().GetNumber(), 50);
  EXPECT_EQ(read.GetRuleType(), rtAboveWt);
  EXPECT_EQ(read.GetAdult().GetModelNum(), 7);  // the older readers take the offspring number as the adults'
}

// Sends the same sale through WriteStream, WriteStream2 and JSON. They do not keep the same
// fields: the flag for an actual number returns from the first form alone, and the female
// percentage from the other two. The number 13 itself comes back from all three.
TEST(DisposeEventTest, ActualNumberAndFemalePercentInTheStoredForms) {
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form);
    TEventFixture f;
    TSale& sale = FillStockOutList(f.Events());
    TMemoryStream stream;
    if (form == 0) sale.WriteStream(stream);
    if (form == 1) sale.WriteStream2(stream);
    if (form == 2) sale.WriteJSON(stream, "", "", "", "");
    TSale& read = AddSaleOn(f);
    stream.SetPosition(0);
    if (form == 0) read.ReadStream(stream);
    if (form == 1) read.ReadStream2(stream);
    if (form == 2) {
      std::string brace;
      // ReadJSONElement expects to start after the opening brace, the type key and its value, so
      // these three items are taken off the stream first.
      TUndoObject::ReadJSONItem(stream, brace);
      std::string key, type;
      TUndoObject::ReadJSONItem(stream, key);
      TUndoObject::ReadJSONItem(stream, type);
      read.ReadJSONElement(stream);
    }
    EXPECT_EQ(read.GetAdult().GetHasActualNum(), form == 0);
    EXPECT_EQ(read.GetAdult().GetActualNum(), 13);
    EXPECT_EQ(read.GetSoldFemPct(), form == 0 ? 0 : 40);
    EXPECT_EQ(read.GetSoldPregPct(), 80);
    EXPECT_EQ(read.GetKeep().GetNumber(), 50);
    EXPECT_EQ(read.GetDest(), sdWorks);
    EXPECT_FLOAT_EQ(read.GetAdult().GetActualCarcWt(), 22.5f);
    EXPECT_EQ(read.GetComment(), sale.GetComment());
  }
}
