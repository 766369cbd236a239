/*
 * Runs the whole FarmIQ import from a saved reply file, with the dialogs answered by a double.
 * Execute asks for a date range, reads the file, asks about groups that are not linked yet,
 * applies the data and shows a summary to accept. An accepted run records its serial, source and
 * time on the farm. A run that is declined or fails must leave the farm's stored form exactly as
 * it was, which the tests check by comparing its text before and after.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "cloud/cloud_connect.h"
#include "model/links/import_farm_id.h"
#include "common/day_number.h"
#include "common/persist/date_zone.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_date13.h"
#include "import/farmiq/import_data.h"
#include "model/links/import_event_id.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/events/mob_event_type.h"
#include "support/fake_clock.h"
#include "support/fake_farmiq_dialogs.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"

namespace fs = std::filesystem;

namespace {

// One sale in two lines, one cover and one deletion. No event of the farm has the id T0, so the
// deletion does not show in the summary.
const char* const kReply =
    R"({"serial":"S10","Transactions":[)"
    R"({"TransactionId":"T1","TransactionType":"AnimalSale","dateOfTransaction":"20260210",)"
    R"("otherPartyIsProcessingPlant":"true","lines":[)"
    R"({"GroupID":"G1","GroupName":"MA Ewes 2019","SpeciesSimpleName":"Sheep","MeanWeight":"41.5","Quantity":12},)"
    R"({"GroupID":"G1","GroupName":"MA Ewes 2019","SpeciesSimpleName":"Sheep","MeanWeight":"36.5","Quantity":8}]}],)"
    R"("pastureCovers":[{"cover":1850,"date":"20260112"}],"DeletedTransactions":[{"TransactionId":"T0"}]})";

// Hill Farm with its ewes linked to FarmIQ's group G1, last serial "S9", and a saved reply.
class ImportDataExecuteTest : public ::testing::Test {
protected:
  ImportDataExecuteTest() {
    hill_farm::Build(FFarm);
    FEwes = FFarm.GetPlan()->GetEnterprises().GetMob(0);
    TImportMob& group = *FEwes->GetImportMobs().GetAdult().Add();
    group.SetSpecies("Sheep");
    group.SetGroupID("G1");
    group.SetGroupName("MA Ewes 2019");
    FFarm.GetImport().SetLastSerial("S9");
    // An event of the farm's own within the import range, there to be superseded: the "Sps 1" of
    // the summary.
    hill_farm::AddEvent(*FEwes, etSale, 2026, 1, 20);
    WriteReply(kReply);
    // The import starts a minute after the farm was made: it undoes back to its own start only.
    FClock.AdvanceSeconds(60);
  }

  // Truncates the file, so a shorter reply leaves no tail of the one before.
  void WriteReply(const std::string& AText) { std::ofstream(FFile, std::ios::binary | std::ios::trunc) << AText; }

  // The farm in its stored form, used as a snapshot to show that an undone run left no trace.
  std::string Tagged() const {
    TMemoryStream stream;
    FFarm.WriteStream2(stream);
    return stream.AsString();
  }

  TFakeClock FClock{EncodeDate(2026, 3, 15) + 9.5 / 24};
  TFarmSetEnv FEnv;
  TFarm FFarm{nullptr};
  TMob* FEwes = nullptr;
  TCloudConnect FConnect{nullptr};
  TImportData FData{FConnect};
  TFakeFarmIQDialogs FDialogs;
  std::string FFile = (fs::path(GetLocalTempFolder()) / "farmiq.json").string();
};

TEST_F(ImportDataExecuteTest, AnAcceptedRunIsRecordedAsTheLastImport) {
  ASSERT_TRUE(FData.Execute(FFarm, false, false, FFile)) << FData.GetError();
  // The range offered runs from 1 July to today, within limits that go on to 30 June 2026.
  EXPECT_EQ(FDialogs.ProposedStart, EncodeDate(2025, 7, 1));
  EXPECT_EQ(FDialogs.ProposedEnd, EncodeDate(2026, 3, 15));
  EXPECT_EQ(FDialogs.Earliest, EncodeDate(2025, 7, 1));
  EXPECT_EQ(FDialogs.Latest, EncodeDate(2026, 6, 30));
  // G1 is already linked to the ewes, so the matching dialog is not asked for.
  EXPECT_EQ(FDialogs.Asked, (std::vector<std::string>{"Import from FarmIQ", "summary"})) << "no group is new";
  // The two sale lines are one event, and the superseded sale is left out of the sentence.
  EXPECT_EQ(FDialogs.Text1, "One event and one cover are ready to import from FarmIQ.");
  EXPECT_EQ(FDialogs.Text2, "Events: New 1, Sps 1 Covers: New 1");
  EXPECT_EQ(FFarm.GetImport().GetLastSerial(), "S10");
  EXPECT_EQ(FFarm.GetImport().GetLastSource(), TImportFarmID::kSourceFarmIQ);
  // Times are in days, so 1.0 / 86400 allows a second's difference.
  EXPECT_NEAR(FFarm.GetImport().GetLastDate().Local().GetValue(), FClock.Now(), 1.0 / 86400);
  EXPECT_EQ(FFarm.GetImport().GetStartDate(), EncodeDate(2025, 7, 1));
  ASSERT_NE(FEwes->GetEvents().FindBySource(etSale, esFarmIQ, "T1", 0), nullptr);

  WriteReply(R"({"serial":"0"})");
  // Each run gets a new TImportData, so no counts or groups carry over.
  TImportData again(FConnect);
  ASSERT_TRUE(again.Execute(FFarm, false, false, FFile));
  EXPECT_EQ(FFarm.GetImport().GetLastSerial(), "S10") << "a serial of \"0\" is not kept";
}

TEST_F(ImportDataExecuteTest, DecliningLeavesTheFarmAsItWas) {
  const std::string before = Tagged();
  FDialogs.Answer = {false, true};
  EXPECT_FALSE(FData.Execute(FFarm, false, false, FFile));
  // Compared inside EXPECT_TRUE, so a failure does not print both farm texts in full.
  EXPECT_TRUE(Tagged() == before) << "Not Now undoes the run";

  // A new group goes to the matching dialog; cancelling it undoes the run whatever was matched.
  WriteReply(R"({"serial":"S11","Transactions":[{"TransactionId":"T7","TransactionType":"AnimalSale",)"
             R"("dateOfTransaction":"20260210","lines":[{"GroupID":"G7","GroupName":"New","Quantity":3}]}]})");
  TImportData second(FConnect);
  // Reports changes and still returns false: the cancel must win over the changes.
  FDialogs.Match = [](TFarm&, int, TImportMobList&, bool& AAnyChanges) {
    AAnyChanges = true;
    return false;
  };
  EXPECT_FALSE(second.Execute(FFarm, false, false, FFile));
  EXPECT_EQ(FDialogs.Asked.back(), "match 0");
  EXPECT_TRUE(Tagged() == before);
  // The reply carried S11, but an undone run must not record it.
  EXPECT_EQ(FFarm.GetImport().GetLastSerial(), "S9");

  // Cancelling the date range ends the run before the farm is touched.
  FDialogs.DateRangeOK = false;
  TImportData third(FConnect);
  EXPECT_FALSE(third.Execute(FFarm, false, false, FFile));
  EXPECT_TRUE(Tagged() == before);

  // Transactions is an object here where an array is expected, so reading fails. The range is
  // accepted again below, or the run would end before the file is read.
  WriteReply("{\"Transactions\":{}}");
  FDialogs.DateRangeOK = true;
  TImportData fourth(FConnect);
  EXPECT_FALSE(fourth.Execute(FFarm, false, false, FFile));
  EXPECT_EQ(fourth.GetError(), "Error reading the FarmIQ data.");
  EXPECT_TRUE(Tagged() == before);
}

}  // namespace
