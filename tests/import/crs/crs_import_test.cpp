/*
 * Checks how CRS records are compared with the events a plan already holds. Loading fills two
 * lists: Records with the lines of the file, each with a status, and Existing with plan events
 * that the file does not mention. The tests then follow the choice of mobs, both the texts offered
 * for a record and the spreading of one choice to other records with the same codes. The status
 * can change again when a mob is assigned.
 */
#include "import/crs/crs_import.h"

#include <gtest/gtest.h>

#include "common/persist/read_error.h"
#include "common/series/monthly_string.h"
#include "support/crs_import_fixture.h"
#include "model/events/event_set.h"

namespace {

// Each entry pairs a text with its mob; the order is that of the drop-down.
std::vector<std::string> CRSTexts(const TCRSRecord& ARecord) {
  std::vector<std::string> texts;
  for (const auto& entry : ARecord.TovrelMobs) texts.push_back(entry.first);
  return texts;
}

}  // namespace

using CRSImportTest = CRSFixture;

// T1 and T3 are found in the plan by identifier. T3 differs in its number alone, which is enough
// for an update, while T2 is not in the plan and is new.
TEST_F(CRSImportTest, StatusesAgainstThePlan) {
  LoadAll({crs_farm::kLine1, crs_farm::kLine2, crs_farm::kLine3, ",,T1X,2026-08-01,SALE,SH,MA,1,1,1,SHEEP",
           ",,T8,2026-08-01,SALE,SH,MA,1,1,1,SHEEP"});
  TCRSRecordList& records = Import.Records;
  const TCRSRecord& t1 = Record(records, "T1");
  EXPECT_EQ(t1.Status, crsConfirm);  // only the species differs
  EXPECT_EQ(t1.GetTovrelMob(), &Mob("MA Ewes"));
  EXPECT_EQ(t1.GetTovrelMobName(), "[Romney] MA Ewes");
  const TCRSRecord& t3 = Record(records, "T3");
  EXPECT_EQ(t3.Status, crsUpdate);
  EXPECT_TRUE(t3.Number.Changed);
  EXPECT_FALSE(t3.Value.Changed || t3.Weight.Changed || t3.Enterprise.Changed || t3.EventType.Changed);
  EXPECT_EQ(Record(records, "T2").Status, crsNew);
  // Outside the run even with an existing identifier; it keeps T8 out of the existing list too.
  EXPECT_EQ(Record(records, "T8").Status, crsOutOfRange);
  EXPECT_EQ(Record(records, "T8").GetTovrelMob(), nullptr);

  TCRSRecordList& existing = Import.Existing;
  ASSERT_EQ(existing.Count(), 1);
  const TCRSRecord& t9 = Record(existing, "T9");
  EXPECT_EQ(t9.Status, crsExisting);
  EXPECT_EQ(t9.GetTovrelMob(), &Mob("Ewe Hoggets"));
  // T9 is outside the range, so its absence from the file does not null it.
  EXPECT_FALSE(t9.ExistingEvent->GetIsNull());
}

// T8 is in the plan and within the range but not in the file, so its event is nulled and dated
// with the end of the range, 31 December 2025. T9 is missing too but lies outside the range and is
// kept.
TEST_F(CRSImportTest, EventsNotInTheFileAreDeletedInTheRangeAndKeptOutsideIt) {
  LoadAll({crs_farm::kLine1, crs_farm::kLine3});
  TCRSRecordList& existing = Import.Existing;
  ASSERT_EQ(existing.Count(), 2);
  const TCRSRecord& t8 = Record(existing, "T8");
  EXPECT_EQ(t8.Status, crsDelete);
  EXPECT_TRUE(t8.ExistingEvent->GetIsNull());
  EXPECT_EQ(t8.ExistingEvent->TempByte, 1);
  EXPECT_EQ(t8.ExistingEvent->TempDate, CRSDay(2025, 12, 31));
  EXPECT_EQ(t8.DateAsString, "2025-12-31");
  EXPECT_EQ(Record(existing, "T9").Status, crsExisting);
  EXPECT_EQ(existing.GetRecord(0)->UID, "T8");  // by status
  EXPECT_TRUE(existing.AnyDeletions());

  // Records of those statuses in the incoming list move over, the rest keep their order.
  TCRSRecord& moved = *Import.Records.Add();
  // A record added by hand with a status that belongs to the other list. ReorganiseEvents must
  // append it to Existing, after T8 and T9, and change its owner.
  moved.UID = "M";
  moved.Status = crsExisting;
  Import.ReorganiseEvents();
  EXPECT_EQ(existing.Count(), 3);
  EXPECT_EQ(existing.GetRecord(2)->GetOwner(), &existing);
  ASSERT_EQ(Import.Records.Count(), 2);
  // The file had T1 first; T3 leads because loading has sorted the update before the confirmed
  // record, and the move must not disturb that.
  EXPECT_EQ(Import.Records.GetRecord(0)->UID, "T3");
  EXPECT_EQ(Import.Records.GetRecord(1)->UID, "T1");
}

// The code on T2 limits the choice to the Romney mobs, while the one on T3 lets the Angus mob in
// as well. Entry 0 stands for no mob, so index 0 means unassigned.
TEST_F(CRSImportTest, MobChoicesFollowTheSpeciesCode) {
  LoadAll({crs_farm::kLine1, crs_farm::kLine2, crs_farm::kLine3});
  EXPECT_EQ(CRSTexts(Record(Import.Records, "T2")),
            (std::vector<std::string>{"Select Mob...", "[Romney] MA Ewes", "[Romney] Ewe Hoggets"}));
  EXPECT_EQ(CRSTexts(Record(Import.Records, "T3")),
            (std::vector<std::string>{"Select Mob...", "[Romney] MA Ewes", "[Romney] Ewe Hoggets",
                                      "[Angus] R2 Steers"}));
  EXPECT_EQ(Record(Import.Records, "T2").GetTovrelMobIndex(), 0);
}

// The first mob was called "Ewes" from July 2025 and "MA Ewes" from January 2026, and a second mob
// is now called "Ewes". The names a mob has had are joined with an arrow to tell the two apart.
TEST_F(CRSImportTest, AlikeNamesShowTheirHistories) {
  TMob& ewes = Mob("MA Ewes");
  ewes.SetNameByCode("Ewes", 202507);
  ewes.SetNameByCode("MA Ewes", 202601);
  hill_farm::AddMob(*ewes.GetEnterprise(), "Ewes", 0, 100, 60);
  LoadAll({crs_farm::kLine2});
  const std::vector<std::string> texts = CRSTexts(Record(Import.Records, "T2"));
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[1], "[Romney] Ewes -> MA Ewes");
  EXPECT_EQ(texts[3], "[Romney] Ewes");
}

TEST_F(CRSImportTest, ChoosingAMobMatchesTheOthersByTheirCodes) {
  LoadAll({crs_farm::kLine2, ",,T5,2025-10-05,PURCHASE,LF,HGT,-100,2,38,SHEEP",
           ",,T6,2025-10-06,PURCHASE,LF,HGT,-100,2,38,SHEEP", ",,T7,2025-10-07,PURCHASE,LF,MA,-100,2,38,SHEEP"});
  TCRSRecord& t6 = Record(Import.Records, "T6");
  t6.SetTovrelMob(&Mob("Ewe Hoggets"));  // assigned before: it keeps its mob
  TCRSRecord& t2 = Record(Import.Records, "T2");
  // Entry 0 is the prompt, so 1 is the first real mob.
  t2.SetTovrelMob(t2.TovrelMobs[1].second);
  EXPECT_EQ(t2.GetTovrelMobName(), "[Romney] MA Ewes");
  TMob& ewes = Mob("MA Ewes");
  ewes.SetCRSEnterprise(t2.Enterprise.AsString);
  ewes.SetCRSStockClass(t2.StockClass.AsString);
  // The mob now has the codes SHEEP and HGT from T2. T5 has the same pair and no mob, so it
  // follows; T6 has the pair but was assigned already; T7 has MA and stays without a mob, which
  // keeps AllAssigned false.
  Import.Records.UpdateMobs();
  EXPECT_EQ(ewes.GetCRSEnterprise(), "SHEEP");
  EXPECT_EQ(ewes.GetCRSStockClass(), "HGT");
  EXPECT_EQ(Record(Import.Records, "T5").GetTovrelMob(), &ewes);
  EXPECT_EQ(t6.GetTovrelMob(), &Mob("Ewe Hoggets"));
  EXPECT_EQ(Record(Import.Records, "T7").GetTovrelMob(), nullptr);
  EXPECT_FALSE(Import.Records.AllAssigned());

  // Two mobs with the same codes: the later in the list wins.
  Mob("Ewe Hoggets").SetCRSEnterprise("SHEEP");
  Mob("Ewe Hoggets").SetCRSStockClass("MA");
  ewes.SetCRSStockClass("MA");
  Import.Records.UpdateMobs();
  EXPECT_EQ(Record(Import.Records, "T7").GetTovrelMob(), &Mob("Ewe Hoggets"));
}

// The plan holds T1 on MA Ewes. Assigning that same mob changes nothing, but another mob means the
// event differs from the plan, so the status must become crsUpdate.
TEST_F(CRSImportTest, AConfirmedRecordGivenAnotherMobIsAnUpdate) {
  LoadAll({crs_farm::kLine1});
  TCRSRecord& t1 = Record(Import.Records, "T1");
  t1.SetTovrelMob(&Mob("MA Ewes"));
  EXPECT_EQ(t1.Status, crsConfirm);
  t1.SetTovrelMob(&Mob("Ewe Hoggets"));
  EXPECT_EQ(t1.Status, crsUpdate);
}
