/*
 * Applies CRS lines to the mobs of a farm and checks the sales and purchases that come out. The
 * usual path is to load the lines, give each record a mob and apply; events to be dropped are
 * first marked null and removed later by DeleteNullEvents, so pointers to them hold until then.
 * Some tests build their own import and call these steps by hand, to start from an empty record
 * list. The events are looked up again by identifier and type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/number_format.h"
#include "common/persist/read_error.h"
#include "support/crs_import_fixture.h"
#include "model/events/event_set.h"
#include "model/periods/period_list.h"
#include "model/periods/stock_period_list_set.h"

namespace {

// The mob's events of the type with the Cashmanager RURAL identifier.
TMobEvent* FindCRSEvent(TMob& AMob, const std::string& AID, TMobEventType AType) {
  // GetHasCRS is asked before GetCRS, so an event without CRS data is passed over. Matching the
  // type as well is what makes the callers' static_cast to TSale or TPurchase valid. The first
  // match wins, and null means none.
  for (int i = 0; i < AMob.GetEvents().GetCount(); ++i) {
    TMobEvent* e = AMob.GetEvents().GetEvent(i);
    if (e->GetEventType() == AType && e->GetHasCRS() && e->GetCRS().GetID().GetValue() == AID) return e;
  }
  return nullptr;
}

}  // namespace

using CRSApplyTest = CRSFixture;

TEST_F(CRSApplyTest, ANewSaleToAMeatProcessor) {
  LoadAll({",,S1,2025-09-20,SALE,SH,MA,1500.50,10,20,SHEEP,AF1,AFFCO Wairoa"});
  TCRSRecord& r = Record(Import.Records, "S1");
  r.SetTovrelMob(&Mob("MA Ewes"));
  // The rule expected below depends on this, so the test stops if the farm's mob is no longer of
  // mixed age.
  ASSERT_TRUE(Mob("MA Ewes").GetMixedAge());
  ApplyAll();
  auto* sale = static_cast<TSale*>(FindCRSEvent(Mob("MA Ewes"), "S1", etSale));
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->GetDateInt(), CRSDay(2025, 9, 20));
  EXPECT_EQ(sale->GetSell().GetVerb(), svNumber);
  EXPECT_EQ(sale->GetSell().GetNumber(), 10);
  EXPECT_EQ(sale->GetDest(), sdWorks);
  EXPECT_EQ(sale->GetRuleType(), rtRandom);  // mixed age
  EXPECT_FLOAT_EQ(sale->GetAdult().GetActualPriceTotal(), 1500.5f);
  // The line has one weight, and it is stored as both live and carcass weight.
  EXPECT_FLOAT_EQ(sale->GetAdult().GetActualLiveWt(), 20);
  EXPECT_FLOAT_EQ(sale->GetAdult().GetActualCarcWt(), 20);
  EXPECT_EQ(sale->GetCRS().GetFieldList(), r.Fields);
  EXPECT_EQ(sale->GetImportSource(), esCRS);
  // The blank after the name is part of the stored comment.
  EXPECT_EQ(sale->GetComment(), "AFFCO Wairoa ");
  // An event made by the import carries 2 here; one that the import has nulled carries 1.
  EXPECT_EQ(sale->TempByte, 2);
  EXPECT_FALSE(sale->GetIsNull());
  EXPECT_EQ(Import.Records.NumAdded, 1);
}

// The line's weight is set against the mob's own weight in the sale month: half of it is light and
// goes to works, three quarters is heavy and goes to store. For a light sale the age decides the
// rule: 27 + 2 = 29 months gives rtAboveWt, 28 + 2 = 30 gives rtRandom.
TEST_F(CRSApplyTest, ANewSaleGoesToWorksByItsWeightAndAgeGivesTheRule) {
  TMob& hoggets = Mob("Ewe Hoggets");
  // Mixed age would give rtRandom whatever the age, as in the test above.
  hoggets.SetMixedAge(false);
  hoggets.GetStockPeriods().GetAllUnits()->ForceRun(false);
  const float opening = hoggets.GetEvents().GetAll().GetWeightByCode(202509);
  // A weight of 1 is treated as not given, so the mob's weight has to be above that for the ratios
  // to mean anything.
  ASSERT_GT(opening, 1);
  const struct {
    const char* name;
    double ratio;
    int startAge;  // months at the run's start; the sale is two months in
    TSaleDest dest;
    TSaleRuleType rule;
  } kCases[] = {{"light, 29 months", 0.5, 27, sdWorks, rtAboveWt},
                {"light, 30 months", 0.5, 28, sdWorks, rtRandom},
                {"heavy", 0.75, 27, sdStore, rtRandom}};
  int n = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    hoggets.SetStartAge(c.startAge);
    // A new import for each case, so that records of earlier cases are not applied again.
    TCRSImport import;
    import.Farm = &Farm;
    // The sales of earlier cases stay in the mob, so each case needs its own identifier for the
    // lookup to find the right sale.
    const std::string id = "W" + std::to_string(++n);
    import.Records.LoadFromFile(WriteFile(
        {",," + id + ",2025-09-20,SALE,SH,HGT,100,2," + FormatGeneral(opening * c.ratio) + ",SHEEP,X1,Local"}));
    import.FillMobs();
    import.Records.FillMobs();
    import.Records.GetRecord(0)->SetTovrelMob(&hoggets);
    import.Records.ApplyToFarm();
    auto* sale = static_cast<TSale*>(FindCRSEvent(hoggets, id, etSale));
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->GetDest(), c.dest);
    EXPECT_EQ(sale->GetRuleType(), c.rule);
  }
  // A weight of 1 is not compared.
  TCRSImport import;
  import.Farm = &Farm;
  import.Records.LoadFromFile(WriteFile({",,W9,2025-09-20,SALE,SH,HGT,100,2,1,SHEEP,X1,Local"}));
  import.FillMobs();
  import.Records.FillMobs();
  import.Records.GetRecord(0)->SetTovrelMob(&hoggets);
  import.Records.ApplyToFarm();
  // A light weight would have given sdWorks, so sdStore shows that the comparison was skipped.
  EXPECT_EQ(static_cast<TSale*>(FindCRSEvent(hoggets, "W9", etSale))->GetDest(), sdStore);
}

// The three lines differ in weight: 0 and 1 are not taken over, 33 is. The value of -1500 is
// stored as a price of 1500.
TEST_F(CRSApplyTest, PurchasesTakeWeightsAboveOneAndAbsoluteValues) {
  TMob& hoggets = Mob("Ewe Hoggets");
  const float before = hoggets.GetEvents().GetInitialEvent().GetAdult().GetLiveWt();
  LoadAll({",,P0,2025-10-01,PURCHASE,SH,HGT,-1500,6,0,SHEEP", ",,P1,2025-10-02,PURCHASE,SH,HGT,-1500,6,1,SHEEP",
           ",,P2,2025-10-03,PURCHASE,SH,HGT,-1500,6,33,SHEEP"});
  for (int i = 0; i < Import.Records.Count(); ++i) Import.Records.GetRecord(i)->SetTovrelMob(&hoggets);
  ApplyAll();
  for (const char* id : {"P0", "P1", "P2"}) {
    SCOPED_TRACE(id);
    auto* purchase = static_cast<TPurchase*>(FindCRSEvent(hoggets, id, etPurchase));
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->GetAdult().GetNumber(), 6);
    EXPECT_FLOAT_EQ(purchase->GetAdult().GetActualPriceTotal(), 1500);
    EXPECT_EQ(purchase->TempByte, 2);
  }
  EXPECT_FLOAT_EQ(static_cast<TPurchase*>(FindCRSEvent(hoggets, "P2", etPurchase))->GetAdult().GetLiveWt(), 33);
  EXPECT_NE(static_cast<TPurchase*>(FindCRSEvent(hoggets, "P1", etPurchase))->GetAdult().GetLiveWt(), 1);
  (void)before;
}

// Imports the same lines twice, with the T3 sale edited in between. The second run must recognise
// the events, add none and leave the edited rule and destination alone.
TEST_F(CRSApplyTest, ASecondRunAddsNothingAndKeepsTheRules) {
  const std::vector<std::string> lines = {crs_farm::kLine1, crs_farm::kLine2, crs_farm::kLine3};
  LoadAll(lines);
  Record(Import.Records, "T2").SetTovrelMob(&Mob("MA Ewes"));
  ApplyAll();
  Import.DeleteNullEvents();
  auto* t3 = static_cast<TSale*>(FindCRSEvent(Mob("R2 Steers"), "T3", etSale));
  t3->SetRuleType(rtBelowWt);
  t3->SetDest(sdWorks);
  // Counted after the null events have gone, so that a later difference can come only from the
  // second run.
  const int counts[] = {Mob("MA Ewes").GetEvents().GetCount(), Mob("R2 Steers").GetEvents().GetCount()};

  TCRSImport again;
  again.Farm = &Farm;
  again.Records.LoadFromFile(WriteFile(lines));
  for (int i = 0; i < again.Records.Count(); ++i) EXPECT_EQ(again.Records.GetRecord(i)->Status, crsConfirm);
  again.FillMobs();
  // Marks the events null before the apply, which has to bring back those found in the file. One
  // left null would be removed by the next DeleteNullEvents.
  again.NullifyExistingEvents();
  again.Records.ApplyToFarm();
  EXPECT_EQ(Mob("MA Ewes").GetEvents().GetCount(), counts[0]);
  EXPECT_EQ(Mob("R2 Steers").GetEvents().GetCount(), counts[1]);
  // The pointer still comes from the first run, so these checks also require the event to be
  // updated in place and not replaced.
  EXPECT_EQ(t3->GetRuleType(), rtBelowWt);
  EXPECT_EQ(t3->GetDest(), sdWorks);
  EXPECT_EQ(t3->GetSell().GetNumber(), 12);
  // The second character of the identifier picks the type: T1 is a sale, T2 a purchase.
  for (const char* id : {"T1", "T2"}) EXPECT_FALSE(FindCRSEvent(Mob("MA Ewes"), id, id[1] == '1' ? etSale : etPurchase)->GetIsNull());
  EXPECT_FALSE(t3->GetIsNull());
}

// The range ends on 31 December 2025. The planned sale of 10 October lies inside it and is nulled,
// the permanent one of 11 October is spared, and the one on 1 January 2026 is a day too late to be
// touched.
TEST_F(CRSApplyTest, PlannedEventsOfTheRangeAreReplaced) {
  TMob& ewes = Mob("MA Ewes");
  TMobEvent& planned = hill_farm::AddEvent(ewes, etSale, 2025, 10, 10);
  TMobEvent& permanent = hill_farm::AddEvent(ewes, etSale, 2025, 10, 11);
  permanent.SetPermanent(true);
  TMobEvent& after = hill_farm::AddEvent(ewes, etSale, 2026, 1, 1);
  // Identifiers are kept because the planned reference is no longer valid after DeleteNullEvents.
  const int32_t plannedUID = planned.GetUID(), permanentUID = permanent.GetUID(), afterUID = after.GetUID();
  LoadAll({crs_farm::kLine1});
  ApplyAll();
  EXPECT_TRUE(planned.GetIsNull());
  EXPECT_EQ(planned.TempByte, 1);
  EXPECT_EQ(planned.TempDate, CRSDay(2025, 12, 31));
  EXPECT_FALSE(permanent.GetIsNull());
  EXPECT_FALSE(after.GetIsNull());
  Import.DeleteNullEvents();
  EXPECT_EQ(ewes.GetEvents().FindByUID(plannedUID), nullptr);
  EXPECT_NE(ewes.GetEvents().FindByUID(permanentUID), nullptr);
  EXPECT_NE(ewes.GetEvents().FindByUID(afterUID), nullptr);
}

TEST_F(CRSApplyTest, ProgressAndHeadCounts) {
  LoadAll({crs_farm::kLine1, crs_farm::kLine2, crs_farm::kLine3});
  Record(Import.Records, "T2").SetTovrelMob(&Mob("Ewe Hoggets"));
  std::vector<int> seen;
  Import.OnProgress = [&seen](TCRSImport& AImport) { seen.push_back(AImport.GetProgress()); };
  ApplyAll();
  ASSERT_GE(seen.size(), 4u);
  // Applying three records moves from 60 towards 80 in steps of 20 / 3: 60, 66.7 and 73.3, rounded
  // to 60, 67 and 73. Later steps start at 80.
  EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 3), (std::vector<int>{60, 67, 73}));
  for (size_t i = 3; i < seen.size(); ++i) EXPECT_GE(seen[i], 80);
  for (TMob* mob : Import.GetMobs()) {
    TMobPeriodState state;
    ASSERT_TRUE(mob->GetMobPeriodOn(CRSDay(2025, 12, 31), state));
    // The head count is the number on the last day of the range plus the births recorded up to
    // that day.
    EXPECT_EQ(mob->GetTempCount2(), state.Number + mob->GetEvents().GetAll().RecordedBirthsTo(CRSDay(2025, 12, 31)));
  }
  // Guards against the loop passing with nothing but zeros.
  EXPECT_GT(Mob("MA Ewes").GetTempCount2(), 0);
}

// The weight is "abc". No sale may be left in the mob, so the conversion has to fail before the
// event is added.
TEST_F(CRSApplyTest, ANumberThatIsNoNumberFailsTheApply) {
  LoadAll({",,B1,2025-09-20,SALE,SH,MA,100,2,abc,SHEEP"});
  Record(Import.Records, "B1").SetTovrelMob(&Mob("MA Ewes"));
  Import.FillMobs();
  EXPECT_THROW(Import.Records.ApplyToFarm(), TConvertError);
  EXPECT_EQ(FindCRSEvent(Mob("MA Ewes"), "B1", etSale), nullptr);
}
