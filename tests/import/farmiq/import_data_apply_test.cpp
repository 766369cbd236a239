#include <string>

#include <gtest/gtest.h>

#include "cloud/cloud_connect.h"
#include "cloud/import_farm_id.h"
#include "common/day_number.h"
#include "import/farmiq/import_data.h"
#include "import/import_event.h"
#include "import/import_event_id.h"
#include "import/import_event_list.h"
#include "import/import_mob.h"
#include "import/import_mob_list.h"
#include "import/import_mobs.h"
#include "model/events/mob_event_type.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"

namespace {

// Hill Farm with its ewes linked to FarmIQ's group G1 and its hoggets to G2, the import range July 2025 to today.
class ImportDataApplyTest : public ::testing::Test {
protected:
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
    group.SetBalance(99);
    return group;
  }

  // An incoming adult group like a linked one, with one transaction line.
  TImportMob& Incoming(const char* AID, const char* AName, const char* ATransaction) {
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

  TFakeClock FClock{EncodeDate(2026, 3, 15) + 9.5 / 24};
  TFarmSetEnv FEnv;
  TFarm FFarm{nullptr};
  TCloudConnect FConnect{nullptr};
  TImportData FData{FConnect};
  TMob* FEwes = nullptr;
  TMob* FHoggets = nullptr;
};

TEST_F(ImportDataApplyTest, OwnEventsTheServiceRecordsAreSupersededUpToYesterday) {
  TMobEvent& past = Sale(*FEwes, 2026, 1, 20);
  TMobEvent& today = Sale(*FEwes, 2026, 3, 15);
  TMobEvent& later = Sale(*FEwes, 2026, 3, 20);
  TMobEvent& beforeRange = Sale(*FEwes, 2025, 6, 20);
  TMobEvent& unlinked = Sale(*FFarm.GetPlan()->GetEnterprises().GetMob(2), 2026, 1, 20);
  TMobEvent& imported = Sale(*FEwes, 2026, 2, 1);
  imported.GetEventSource().SetStatus(esNew);
  imported.GetEventSource().SetSource(esFarmIQ);
  FData.PrepareEvents(FFarm);
  EXPECT_EQ(past.GetEventSource().GetStatus(), esSuperseded);
  EXPECT_TRUE(past.GetIsNull());
  EXPECT_EQ(past.TempDate, FClock.Now());
  for (TMobEvent* kept : {&today, &later, &unlinked}) {
    EXPECT_EQ(kept->GetEventSource().GetStatus(), esNormal);
    EXPECT_FALSE(kept->GetIsNull());
  }
  EXPECT_FALSE(beforeRange.GetIsNull()) << "outside the import's range";
  EXPECT_EQ(imported.GetEventSource().GetStatus(), esNormal) << "the last import's statuses retire";
  EXPECT_FALSE(imported.GetIsNull());
  FData.CountStatuses(*FFarm.GetPlan());
  EXPECT_EQ(FData.GetNum().GetEvents().GetSuperseded().GetValue(), 1);
  EXPECT_EQ(FData.GetNum().GetEvents().GetAdded().GetValue(), 0);
}

TEST_F(ImportDataApplyTest, IncomingGroupsJoinTheirLinkedGroups) {
  FData.ClearBalances(*FFarm.GetPlan());
  EXPECT_EQ(FEwes->GetImportMobs().GetAdult().GetMob(0)->GetBalance(), 0);
  TImportMob& ewes = Incoming("G1", "MA Ewes 2019", "T1");
  ewes.SetBalance(250);
  Incoming("G7", "New Group", "T7");
  EXPECT_EQ(FData.MergeMatchedGroups(*FFarm.GetPlan(), imAdult), 1) << "the unknown group stays incoming";
  const TImportMob& linked = *FEwes->GetImportMobs().GetAdult().GetMob(0);
  EXPECT_EQ(linked.GetBalance(), 250);
  ASSERT_EQ(linked.GetEvents().GetCount(), 1);
  EXPECT_EQ(linked.GetEvents().GetEvent(0)->GetEventID(), "T1");
  EXPECT_EQ(FData.GetImportMobs().GetAdult().GetMob(0)->GetGroupID(), "G7");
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
  moved.GetEventSource().AddID("T5");
  TMobEvent& gone = Sale(*FHoggets, 2026, 2, 6);
  gone.GetEventSource().SetSource(esFarmIQ);
  gone.GetEventSource().AddID("T0");
  Incoming("G2", "Ewe Hoggets", "T5");
  FData.DeleteMovedEvents(*FFarm.GetPlan(), FData.GetImportMobs().GetAdult(), imAdult);
  EXPECT_EQ(moved.GetEventSource().GetStatus(), esDeleted);
  EXPECT_TRUE(moved.GetIsNull());
  EXPECT_EQ(FData.GetNum().GetEvents().GetDeleted().GetValue(), 1);
  // Found where its group is linked: nothing more is deleted.
  TMobEvent& there = Sale(*FHoggets, 2026, 2, 5);
  there.GetEventSource().AddID("T5");
  FData.DeleteMovedEvents(*FFarm.GetPlan(), FData.GetImportMobs().GetAdult(), imAdult);
  EXPECT_EQ(FData.GetNum().GetEvents().GetDeleted().GetValue(), 1);

  ASSERT_TRUE(FData.ReadReply("{\"StatusCode\":1,\"Message\":\"{\\\"DeletedTransactions\\\":[{\\\"TransactionId\\\":"
                              "\\\"T0\\\"},{\\\"TransactionId\\\":\\\"T404\\\"}]}\"}",
                              "", false))
      << FData.GetError();
  FData.DeleteRemovedTransactions(*FFarm.GetPlan());
  EXPECT_EQ(gone.GetEventSource().GetStatus(), esDeleted);
  EXPECT_TRUE(gone.GetIsNull());
  EXPECT_EQ(FData.GetNum().GetEvents().GetDeleted().GetValue(), 2) << "an id found nowhere counts nothing";
}

}  // namespace
