/*
 * Checks the steps that bring a FarmIQ reply into a farm, each called on its own. PrepareEvents
 * retires the statuses of the last import and supersedes the farm's own events; groups and their
 * transaction lines are then matched to the mobs they are linked to, and ApplyAllEvents turns
 * those lines into stock events. Deleted transactions and pasture covers are read from a reply and
 * applied separately. The steps share the counters in TImportData, and the source id of an event
 * ties it to its transaction from one run to the next.
 */
#include <string>

#include <gtest/gtest.h>

#include "cloud/cloud_connect.h"
#include "model/links/import_farm_id.h"
#include "common/day_number.h"
#include "import/farmiq/import_data.h"
#include "model/links/import_event.h"
#include "model/links/import_event_id.h"
#include "model/links/import_event_list.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/birth4.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/mob_event_type.h"
#include "model/events/sale.h"
#include "model/events/remote_mob.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_out.h"
#include "model/events/purchase.h"
#include "model/land/cover_event.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/ownership.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"

namespace {

// Hill Farm with its ewes linked to FarmIQ's group G1 and its hoggets to G2, the import range July 2025 to today.
class ImportDataApplyTest : public ::testing::Test {
protected:
  // The farm must be built before the mobs are fetched by index. The third mob stays without a
  // link, and the tests use it as the one the import must leave alone.
  ImportDataApplyTest() {
    hill_farm::Build(FFarm);
    TEnterpriseList& enterprises = FFarm.GetPlan()->GetEnterprises();
    FEwes = enterprises.GetMob(0);
    FHoggets = enterprises.GetMob(1);
    Link(*FEwes, "G1", "MA Ewes 2019");
    Link(*FHoggets, "G2", "Ewe Hoggets");
    FFarm.GetImport().SetStartDate(EncodeDate(2025, 7, 1));
    FFarm.GetImport().SetEndDate(EncodeDate(2026, 3, 15));
  }

  static TImportMob& Link(TMob& AMob, const char* AID, const char* AName) {
    TImportMob& group = *AMob.GetImportMobs().GetAdult().Add();
    group.SetSpecies("Sheep");
    group.SetGroupID(AID);
    group.SetGroupName(AName);
    // Any balance other than 0 would do, so that ClearBalances has something to clear.
    group.SetBalance(99);
    return group;
  }

  // An incoming adult group like a linked one, with one transaction line.
  TImportMob& Incoming(const char* AID, const char* AName, const char* ATransaction) {
    // The group goes to the import's own list and not to a mob; it reaches a mob when
    // MergeMatchedGroups finds the same group id there.
    TImportMob& group = *FData.GetImportMobs().GetAdult().FindOrCreate1("", "", AID, AName, "", "", "Sheep", "");
    TImportEvent& line = *group.GetEvents().Add();
    line.SetEventID(ATransaction);
    line.SetEventType(ietSell);
    line.SetQuantity(10);
    return group;
  }

  TMobEvent& Sale(TMob& AMob, int AYear, int AMonth, int ADay) {
    return hill_farm::AddEvent(AMob, etSale, AYear, AMonth, ADay);
  }

  // Half past nine in the morning, 9.5 / 24 of a day. The fraction matters where a time stamp is
  // compared with Now, while events carry whole days.
  TFakeClock FClock{EncodeDate(2026, 3, 15) + 9.5 / 24};
  TFarmSetEnv FEnv;
  TFarm FFarm{nullptr};
  TCloudConnect FConnect{nullptr};
  TImportData FData{FConnect};
  // Both mobs belong to FFarm; these are plain pointers into its plan.
  TMob* FEwes = nullptr;
  TMob* FHoggets = nullptr;
};

TEST_F(ImportDataApplyTest, OwnEventsTheServiceRecordsAreSupersededUpToYesterday) {
  TMobEvent& past = Sale(*FEwes, 2026, 1, 20);
  TMobEvent& today = Sale(*FEwes, 2026, 3, 15);
  TMobEvent& later = Sale(*FEwes, 2026, 3, 20);
  TMobEvent& beforeRange = Sale(*FEwes, 2025, 6, 20);
  // The third mob has no linked group, so the service does not record its events and they must
  // stay.
  TMobEvent& unlinked = Sale(*FFarm.GetPlan()->GetEnterprises().GetMob(2), 2026, 1, 20);
  TMobEvent& imported = Sale(*FEwes, 2026, 2, 1);
  // This is the state an earlier import leaves behind: a FarmIQ event still marked as new.
  imported.GetEventSource().SetStatus(esNew);
  imported.GetEventSource().SetSource(esFarmIQ);
  FData.PrepareEvents(FFarm);
  EXPECT_EQ(past.GetEventSource().GetStatus(), esSuperseded);
  EXPECT_TRUE(past.GetIsNull());
  // The superseded event is stamped with the time of the run, fraction included.
  EXPECT_EQ(past.TempDate, FClock.Now());
  for (TMobEvent* kept : {&today, &later, &unlinked}) {
    EXPECT_EQ(kept->GetEventSource().GetStatus(), esNormal);
    EXPECT_FALSE(kept->GetIsNull());
  }
  EXPECT_FALSE(beforeRange.GetIsNull()) << "outside the import's range";
  EXPECT_EQ(imported.GetEventSource().GetStatus(), esNormal) << "the last import's statuses retire";
  EXPECT_FALSE(imported.GetIsNull());
  FData.CountStatuses(*FFarm.GetPlan());
  // One for the January sale. The imported event is back to normal by now, so it does not count as
  // added.
  EXPECT_EQ(FData.GetNum().GetEvents().GetSuperseded().GetValue(), 1);
  EXPECT_EQ(FData.GetNum().GetEvents().GetAdded().GetValue(), 0);
}

TEST_F(ImportDataApplyTest, IncomingGroupsJoinTheirLinkedGroups) {
  FData.ClearBalances(*FFarm.GetPlan());
  EXPECT_EQ(FEwes->GetImportMobs().GetAdult().GetMob(0)->GetBalance(), 0);
  TImportMob& ewes = Incoming("G1", "MA Ewes 2019", "T1");
  // The linked group was just cleared to 0, so 250 below can have come from this group alone.
  ewes.SetBalance(250);
  Incoming("G7", "New Group", "T7");
  EXPECT_EQ(FData.MergeMatchedGroups(*FFarm.GetPlan(), imAdult), 1) << "the unknown group stays incoming";
  const TImportMob& linked = *FEwes->GetImportMobs().GetAdult().GetMob(0);
  EXPECT_EQ(linked.GetBalance(), 250);
  ASSERT_EQ(linked.GetEvents().GetCount(), 1);
  EXPECT_EQ(linked.GetEvents().GetEvent(0)->GetEventID(), "T1");
  // The matched group has left the incoming list, so G7 has moved up to index 0.
  EXPECT_EQ(FData.GetImportMobs().GetAdult().GetMob(0)->GetGroupID(), "G7");
  // The offspring lists are merged separately from the adult ones, and nothing incoming is there.
  EXPECT_EQ(FData.MergeMatchedGroups(*FFarm.GetPlan(), imOffspring), 0);

  // A group renamed at the service: the linked group takes the name (tested from the linked group's side).
  FData.GetImportMobs().GetAdult().FindOrCreate1("", "", "G2", "Hoggets 2025", "", "", "Sheep", "");
  FData.UpdateGroupNames(*FFarm.GetPlan());
  EXPECT_EQ(FHoggets->GetImportMobs().GetAdult().GetMob(0)->GetGroupName(), "Hoggets 2025");
}

TEST_F(ImportDataApplyTest, MovedAndDeletedTransactionsAreMarkedAndNulled) {
  // T5 was imported into the ewes; the service now reports it for G2, linked to the hoggets.
  TMobEvent& moved = Sale(*FEwes, 2026, 2, 5);
  moved.GetEventSource().SetSource(esFarmIQ);
  // The transaction id is what ties the event to T5; the date and the number of head are not
  // compared with the incoming line.
  moved.GetEventSource().AddID("T5");
  TMobEvent& gone = Sale(*FHoggets, 2026, 2, 6);
  gone.GetEventSource().SetSource(esFarmIQ);
  gone.GetEventSource().AddID("T0");
  Incoming("G2", "Ewe Hoggets", "T5");
  // T5 sits in the ewes while its group G2 is linked to the hoggets, so the ewes' event goes. The
  // event is nulled and marked, not removed, which is why the reference can still be read below.
  FData.DeleteMovedEvents(*FFarm.GetPlan(), FData.GetImportMobs().GetAdult(), imAdult);
  EXPECT_EQ(moved.GetEventSource().GetStatus(), esDeleted);
  EXPECT_TRUE(moved.GetIsNull());
  EXPECT_EQ(FData.GetNum().GetEvents().GetDeleted().GetValue(), 1);
  // Found where its group is linked: nothing more is deleted.
  TMobEvent& there = Sale(*FHoggets, 2026, 2, 5);
  there.GetEventSource().AddID("T5");
  FData.DeleteMovedEvents(*FFarm.GetPlan(), FData.GetImportMobs().GetAdult(), imAdult);
  EXPECT_EQ(FData.GetNum().GetEvents().GetDeleted().GetValue(), 1);

  // The message is JSON text inside JSON, hence the double escapes. A StatusCode of 1 is success
  // for this service.
  ASSERT_TRUE(FData.ReadReply("{\"StatusCode\":1,\"Message\":\"{\\\"DeletedTransactions\\\":[{\\\"TransactionId\\\":"
                              "\\\"T0\\\"},{\\\"TransactionId\\\":\\\"T404\\\"}]}\"}",
                              "", false))
      << FData.GetError();
  FData.DeleteRemovedTransactions(*FFarm.GetPlan());
  EXPECT_EQ(gone.GetEventSource().GetStatus(), esDeleted);
  EXPECT_TRUE(gone.GetIsNull());
  // One from the move above and one for T0: reading a reply does not reset the counters.
  EXPECT_EQ(FData.GetNum().GetEvents().GetDeleted().GetValue(), 2) << "an id found nowhere counts nothing";
}

// Staged lines on a linked group: what ApplyAllEvents turns into stock events.
TImportEvent& Line(TImportMob& AGroup, const char* AID, TImportEventType AType, int AYear, int AMonth, int ADay,
                   int32_t AQuantity, const char* AWeight) {
  TImportEvent& line = *AGroup.GetEvents().Add();
  line.SetEventID(AID);
  line.SetEventType(AType);
  line.SetEventDate(EncodeDate(AYear, AMonth, ADay));
  line.SetQuantity(AQuantity);
  // The weight is staged as text, the form it also has in the service's reply.
  line.SetMeanWeight(AWeight);
  return line;
}

TEST_F(ImportDataApplyTest, StagedLinesBecomeStockEventsOncePerTransaction) {
  TImportMob& ewes = *FEwes->GetImportMobs().GetAdult().GetMob(0);
  // Two lines of one transaction make one sale of 12 + 8 = 20 head. Its weight is the mean by
  // head: (12 x 41.5 + 8 x 36.5) / 20 = 790 / 20 = 39.5.
  Line(ewes, "T1", ietSell, 2026, 2, 10, 12, "41.5").SetIsWorks(true);
  Line(ewes, "T1", ietSell, 2026, 2, 10, 8, "36.5").SetIsWorks(true);
  Line(ewes, "T2", ietBuy, 2026, 1, 5, 0, "30");
  // The largest and the smallest 32-bit number under one id. Their plain sum is -1, and adding
  // their sizes in 32 bits would overflow; the purchase must end at 2147483647.
  Line(ewes, "T8", ietBuy, 2026, 1, 6, 2147483647, "30");
  // Written as a subtraction because 2147483648 does not fit an int before the minus is applied.
  Line(ewes, "T8", ietBuy, 2026, 1, 6, -2147483647 - 1, "30");
  // January 2027 lies after the end of the import range, 15 March 2026.
  Line(ewes, "T9", ietDie, 2027, 1, 6, 3, "50");
  // A grazing line that names no farm, neither as graze farm nor as other name, so there is no
  // grazed-off copy for it to go to.
  Line(ewes, "T10", ietGrazeOut, 2026, 1, 6, 3, "50").SetGrazeEvent(true);
  // Births are staged on an offspring group, yet the event ends up with the ewes this group is
  // linked to, and the group's name becomes its comment.
  TImportMob& lambs = *FEwes->GetImportMobs().GetOffspring().Add();
  lambs.SetSpecies("Sheep");
  lambs.SetBreed("Romney");
  lambs.SetGroupName("Lambs 2025");
  lambs.SetSex("Female");
  Line(lambs, "T3", ietBirth, 2025, 9, 15, 310, "4.5");
  EXPECT_TRUE(FData.ApplyAllEvents(FFarm));

  TEventList& events = FEwes->GetEvents();
  auto* sale = dynamic_cast<TSale*>(events.FindBySource(etSale, esFarmIQ, "T1", 0));
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->GetSell().GetNumber(), 20);
  EXPECT_FLOAT_EQ(sale->GetAdult().GetActualLiveWt(), 39.5f);
  EXPECT_EQ(sale->GetDest(), sdWorks);
  EXPECT_EQ(sale->GetEventSource().GetStatus(), esNew);
  EXPECT_EQ(sale->GetDateInt(), static_cast<int>(EncodeDate(2026, 2, 10)));
  EXPECT_EQ(events.FindBySource(etPurchase, esFarmIQ, "T2", 0), nullptr) << "a purchase of no head makes none";
  auto* held = dynamic_cast<TAcquire*>(events.FindBySource(etPurchase, esFarmIQ, "T8", 0));
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->GetAdult().GetNumber(), 2147483647) << "hostile counts are held within 32 bits";
  EXPECT_EQ(events.FindBySource(etDeath, esFarmIQ, "T9", 0), nullptr) << "outside the run";
  EXPECT_EQ(events.FindBySourceID("T10"), nullptr);
  auto* birth = dynamic_cast<TBirth4*>(events.FindBySource(etBirth4, esFarmIQ, "T3", 0));
  ASSERT_NE(birth, nullptr);
  EXPECT_EQ(birth->GetNumber(), 310);
  EXPECT_FLOAT_EQ(birth->GetWeight(), 4.5f);
  EXPECT_EQ(birth->GetComment(), lambs.GetName());
  EXPECT_EQ(ewes.GetEvents().GetCount(), 0) << "the staged lines are used up";

  // The next import: the sale starts the run as normal, is rebuilt from its one new line and counts as updated.
  FData.PrepareEvents(FFarm);
  Line(ewes, "T1", ietSell, 2026, 2, 10, 20, "40");
  FData.ApplyAllEvents(FFarm);
  // Still 20 and not 40: the old head count is replaced, not added to. The sale is also the same
  // object as before, found again by its id, so the pointer taken in the first run stays good.
  EXPECT_EQ(sale->GetSell().GetNumber(), 20);
  EXPECT_FLOAT_EQ(sale->GetAdult().GetActualLiveWt(), 40.f);
  EXPECT_EQ(sale->GetEventSource().GetStatus(), esUpdated);
  FData.CountStatuses(*FFarm.GetPlan());
  EXPECT_EQ(FData.GetNum().GetEvents().GetUpdated().GetValue(), 1);
}

TEST_F(ImportDataApplyTest, CoversSetAndDeleteTheDaysPoint) {
  // Three covers that differ in one thing each: 1850 sets a point, 0 means delete, and the last is
  // dated after the end of the range. Dates are year, month and day without separators.
  ASSERT_TRUE(FData.ReadReply("{\"StatusCode\":1,\"Message\":\"{\\\"pastureCovers\\\":["
                              "{\\\"cover\\\":1850,\\\"date\\\":\\\"20260112\\\"},"
                              "{\\\"cover\\\":0,\\\"date\\\":\\\"20260113\\\"},"
                              "{\\\"cover\\\":1700,\\\"date\\\":\\\"20270113\\\"}]}\"}",
                              "", false))
      << FData.GetError();
  FData.ApplyPastureCovers(FFarm);
  TCoverLog& log = FFarm.GetPlan()->GetCovers();
  const int day = static_cast<int>(EncodeDate(2026, 1, 12));
  EXPECT_EQ(log.GetMassOn(day), 1850);
  EXPECT_EQ(log.GetByDate(day)->GetEvent().GetEventSource(), esFarmIQ);
  EXPECT_EQ(FData.GetNum().GetCovers().GetDiagnosticString(), "New 1") << "a 0 without a point counts nothing";
  // A second import starts with counters at zero, so its line shows the deletion alone and not the
  // "New 1" of the first.
  TImportData second(FConnect);
  ASSERT_TRUE(second.ReadReply("{\"StatusCode\":1,\"Message\":\"{\\\"pastureCovers\\\":["
                               "{\\\"cover\\\":0,\\\"date\\\":\\\"20260112\\\"}]}\"}",
                               "", false));
  second.ApplyPastureCovers(FFarm);
  EXPECT_FALSE(log.GetAnyOn(day));
  EXPECT_EQ(second.GetNum().GetCovers().GetDiagnosticString(), "Del 1");
}

TEST_F(ImportDataApplyTest, AChangeOfAttributesBecomesATransferToTheOtherLinkedMob) {
  TImportMob& hoggets = *FHoggets->GetImportMobs().GetAdult().GetMob(0);
  TImportMob& ewes = *FEwes->GetImportMobs().GetAdult().GetMob(0);
  // The two halves of a change share an id: -5 leaves the hoggets and +5 reaches the ewes. They
  // become one transfer of 5, kept by the mob that gives the animals up.
  Line(hoggets, "T4", ietChange, 2026, 1, 5, -5, "45");
  TImportEvent& incoming = Line(ewes, "T4", ietChange, 2026, 1, 5, 5, "45");
  Line(ewes, "T11", ietChange, 2026, 1, 6, -3, "45");  // no partner line: nothing
  FData.ApplyAllEvents(FFarm);
  auto* transfer = dynamic_cast<TTransferOut*>(FHoggets->GetEvents().FindBySource(etTransferOut, esFarmIQ, "T4", 5));
  ASSERT_NE(transfer, nullptr);
  EXPECT_EQ(transfer->GetSell().GetNumber(), 5);
  EXPECT_EQ(transfer->GetDest().GetName(), "MA Ewes");
  EXPECT_EQ(incoming.GetQuantity(), 0) << "the incoming line is used up";
  // The receiving mob gets no event of its own, or the five animals would be counted twice.
  EXPECT_EQ(FEwes->GetEvents().FindBySourceID("T4"), nullptr);
  EXPECT_EQ(FEwes->GetEvents().FindBySourceID("T11"), nullptr);
}

}  // namespace

namespace {

// Animals grazed off the farm: a line made while grazed off, and animals sent grazing, go to the mob's grazed-off
// copy at that farm, made once; a return from there is the copy's transfer back.
TEST_F(ImportDataApplyTest, GrazedOffLinesGoToTheMobsCopyAtThatFarm) {
  TImportMob& hoggets = *FHoggets->GetImportMobs().GetAdult().GetMob(0);
  // Sold while away at Smith Farm, so the sale belongs to the hoggets' copy there and not to the
  // hoggets.
  TImportEvent& away = Line(hoggets, "T6", ietSell, 2026, 2, 20, 5, "42");
  away.SetGrazeEvent(true);
  away.SetGrazeFarm("Smith Farm");
  TImportMob& ewes = *FEwes->GetImportMobs().GetAdult().GetMob(0);
  // A line that sends animals away names the farm as the other party, while lines made at the farm
  // name it as the graze farm.
  Line(ewes, "T11", ietGrazeOut, 2026, 1, 10, 30, "60").SetOtherName("Smith Farm");
  TImportEvent& back = Line(ewes, "T12", ietGrazeIn, 2026, 3, 1, 30, "62");
  back.SetGrazeEvent(true);
  back.SetGrazeFarm("Smith Farm");
  const int before = FFarm.GetPlan()->GetEnterprises().GetMobCount();
  EXPECT_TRUE(FData.ApplyAllEvents(FFarm));

  TEnterpriseList& enterprises = FFarm.GetPlan()->GetEnterprises();
  // One copy for the ewes and one for the hoggets. The ewes have two lines for Smith Farm, T11 and
  // T12, but share a single copy.
  ASSERT_EQ(enterprises.GetMobCount(), before + 2);
  TMob* copy = TImportData::FindGrazedOffMob(*FHoggets, "Smith Farm");
  ASSERT_NE(copy, nullptr);
  // The number after the farm's name runs across mobs, so it depends on the order in which they
  // are applied.
  EXPECT_EQ(copy->GetName(), "Smith Farm 2") << "the ewes, applied first, made theirs first";
  EXPECT_EQ(copy->GetEnterprise(), FHoggets->GetEnterprise());
  EXPECT_EQ(copy->GetOwnership(), osGrazedOff);
  // The copy must start empty; its animals arrive by the transfer from the home mob.
  EXPECT_EQ(copy->GetEvents().GetInitialEvent().GetAdult().GetNumber(), 0) << "no opening stock";
  EXPECT_FALSE(copy->GetImportMobs().GetAny());
  auto* sale = dynamic_cast<TSale*>(copy->GetEvents().FindBySource(etSale, esFarmIQ, "T6", 0));
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->GetSell().GetNumber(), 5);
  EXPECT_EQ(FHoggets->GetEvents().FindBySourceID("T6"), nullptr);

  TMob* ewesAway = TImportData::FindGrazedOffMob(*FEwes, "Smith Farm");
  ASSERT_NE(ewesAway, nullptr);
  EXPECT_EQ(ewesAway->GetName(), "Smith Farm 1");
  auto* sent = dynamic_cast<TTransferOut*>(FEwes->GetEvents().FindBySource(etTransferOut, esFarmIQ, "T11", 0));
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->GetSell().GetNumber(), 30);
  EXPECT_EQ(sent->GetDest().GetName(), "Smith Farm 1");
  // The return is looked up on the copy, since a transfer is kept by the mob the animals leave.
  auto* returned =
      dynamic_cast<TTransferOut*>(ewesAway->GetEvents().FindBySource(etTransferOut, esFarmIQ, "T12", 0));
  ASSERT_NE(returned, nullptr) << "the copy sends them back";
  EXPECT_EQ(returned->GetDest().GetName(), "MA Ewes");
  EXPECT_EQ(TImportData::FindOrCreateGrazedOffMob(*FEwes, "Smith Farm"), ewesAway) << "made once";
  // Without a farm name there is nothing to make a copy for, so callers must expect a null.
  EXPECT_EQ(TImportData::FindOrCreateGrazedOffMob(*FEwes, ""), nullptr);
}

}  // namespace
