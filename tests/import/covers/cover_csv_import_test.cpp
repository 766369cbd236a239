/*
 * Follows cover measurements from CSV text to the farm's paddocks. The fixture builds a farm under
 * a fake clock, and its Matched helper loads text, gives the columns their kinds, makes the
 * records and pairs them with paddocks by name. The tests then check that pairing, the paddocks
 * offered for a row, the masses written on the occasion's date, and the undo point taken before
 * the import. Paddocks are addressed by two indexes into the built farm, so the expected values
 * depend on its layout.
 */
#include "import/covers/cover_csv_import.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/app/undo_log.h"
#include "import/covers/cover_import_start.h"
#include "import/covers/csv_importer.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/plan.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event_list.h"
#include "support/cover_farm.h"
#include "support/fake_clock.h"
#include "support/fake_farm_cloud_link.h"
#include "support/farm_set_env.h"

namespace {

using cover_farm::Paddock;

// The cover farm, today 15 March 2026, with a cloud link whose farm has a model.
class CoverCSVImportTest : public ::testing::Test {
protected:
  // The members are constructed before this body runs, so Farm already exists when it is built up
  // here. SetFarmCloudLink receives a pointer to a member, which is valid just as long as this
  // fixture.
  CoverCSVImportTest() {
    cover_farm::Build(Farm);
    Clock.AdvanceSeconds(60);  // the import begins after the farm was made
    Link.HasModel = true;
    SetFarmCloudLink(&Link);
  }
  // This body runs before the members are destroyed, so the registered pointer is cleared while
  // Link still exists and cannot dangle into the next test.
  ~CoverCSVImportTest() override { SetFarmCloudLink(nullptr); }

  // The text's records, first column the paddock and last the cover, matched on the farm.
  TCSVImporter& Matched(const std::string& AText) {
    // The order matters: the columns exist after LoadFields, their kinds must be set before
    // LoadRecords builds records from them, and matching needs the finished records.
    Importer.LoadText(AText);
    Importer.LoadFields();
    Importer.GetFields().GetField(0).SetTovrelField(ffPaddock);
    Importer.GetFields().GetField(Importer.GetFields().GetCount() - 1).SetTovrelField(ffCover);
    Importer.LoadRecords();
    MatchPaddocks(Importer.GetRecords(), Farm.GetPlan()->GetPastoralBlocks());
    // The reference is to the fixture's own importer, so records taken from it stay usable for the
    // rest of the test.
    return Importer;
  }
  TCoverPoint& Occasion() { return cover_farm::FarmOccasion(Farm); }
  int Date() { return Occasion().GetDate(); }

  // Declared first so that it is in place before Env and Farm are constructed, and is destroyed
  // after them. The added 0.5 is half a day, which makes the time noon.
  TFakeClock Clock{cover_farm::Day(2026, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TFakeFarmCloudLink Link;
  // Refers to a farm added to Env's set, so Env has to be declared above it.
  TFarm& Farm = Env.Set().AddFarm();
  TCSVImporter Importer;
};

}  // namespace

// "north" finds nothing because case counts and it has no number to fall back on. "Pdk_7" has no
// namesake, but its trailing 7 leads to 7 Acre. "Gate 12" ends in a number that no paddock has.
TEST_F(CoverCSVImportTest, MatchesByUniqueNameWithCaseThenByTrailingNumber) {
  TCSVRecordList& records = Matched("North,1\nnorth,2\nPdk_7,3\nHill (2),4\nNorth (2),5\nGate 12,6\n").GetRecords();
  EXPECT_EQ(Paddock(Farm, 1, 0).GetUniqueName(), "North (2)");
  EXPECT_EQ(Paddock(Farm, 1, 2).GetUniqueName(), "Hill (2)");
  ASSERT_EQ(records.GetCount(), 6);
  const TPaddock* want[] = {&Paddock(Farm, 0, 1), nullptr, &Paddock(Farm, 1, 1),
                            &Paddock(Farm, 1, 2), &Paddock(Farm, 1, 0), nullptr};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(records.GetRecord(i).PaddockName);
    EXPECT_EQ(records.GetRecord(i).Paddock, want[i]);
  }
}

// Row 2 is "x". North and River 3 are taken by the rows above it, while Hill is taken by the row
// below and so is still offered: 6 - 2 = 4 paddocks.
TEST_F(CoverCSVImportTest, ADropDownLeavesOutThePaddocksOfTheRowsAboveOnly) {
  TCSVRecordList& records = Matched("North,1\nRiver 3,2\nx,3\nHill,4\n").GetRecords();
  const std::vector<TPaddock*> choices = PaddockChoices(Occasion());
  ASSERT_EQ(choices.size(), 6u);
  // Walk order: North, North (2), River 3, 7 Acre, Hill, Hill (2).
  const std::vector<TPaddock*> items = PaddockItems(records, 2, choices);
  const std::vector<TPaddock*> want = {&Paddock(Farm, 1, 0), &Paddock(Farm, 1, 1), &Paddock(Farm, 0, 2),
                                       &Paddock(Farm, 1, 2)};
  EXPECT_EQ(items, want);
  // Item 0 is the entry for no paddock, so item n is element n - 1 of the list: item 3 is Hill,
  // and item 5 lies past the four paddocks.
  EXPECT_EQ(PaddockOfItem(records, 2, choices, 0), nullptr);
  EXPECT_EQ(PaddockOfItem(records, 2, choices, 3), &Paddock(Farm, 0, 2));
  EXPECT_EQ(PaddockOfItem(records, 2, choices, 5), nullptr);
  EXPECT_EQ(PaddockItems(records, 0, choices).size(), 6u);
}

// The first North and 7 Acre are written. The second North finds the 1850 just applied and Hill
// finds its 2500, so the count is 2. "nobody" has no paddock and is not in that count.
TEST_F(CoverCSVImportTest, AppliesNewMassesOnTheOccasionsDateAndCountsThoseNotUsed) {
  Paddock(Farm, 0, 2).GetCovers().SetMassOn(Date(), 2500);  // "Hill" is measured already
  const TCSVRecordList& records = Matched("North,1850\nNorth,1900\nHill,2100\n7 Acre,2300\nnobody,1000\n").GetRecords();
  EXPECT_EQ(ApplyCovers(records, Occasion()), 2);
  EXPECT_EQ(Paddock(Farm, 0, 1).GetCovers().GetMassOn(Date()), 1850);
  EXPECT_EQ(Paddock(Farm, 0, 2).GetCovers().GetMassOn(Date()), 2500);
  EXPECT_EQ(Paddock(Farm, 1, 1).GetCovers().GetMassOn(Date()), 2300);
  EXPECT_EQ(Farm.GetPlan()->GetCoverEventList().GetByDate(Date())->GetMethod(), cmCSV);
  EXPECT_EQ(CoversNotUsedMessage(2), "2 records were not used because the paddocks already had a cover measurement.");
  EXPECT_EQ(CoversNotUsedMessage(1), "1 record was not used because the paddock already had a cover measurement.");
}

// BeginCoverImport returns the moment that Undo later goes back to, so it must be called before
// any cover is applied. The count of 1 shows that reporting the activity adds no undo entry.
TEST_F(CoverCSVImportTest, TheStartRecordsTheUndoEntryAndTheActivityAndCancelUndoesToIt) {
  const double began = BeginCoverImport(Occasion(), "Add", "Cover CSV Import");
  CountCoverActivity(Occasion(), kActivityCoverCSVImport);
  const TUndoLog& log = Env.UndoLog();
  ASSERT_EQ(log.GetCount(), 1);
  EXPECT_EQ(log.GetItem(0)->GetAction(), "Add");
  EXPECT_EQ(log.GetItem(0)->Element(), "Cover CSV Import");
  EXPECT_EQ(Link.Activities, std::vector<int32_t>{107});
  ApplyCovers(Matched("North,1850\n").GetRecords(), Occasion());
  // Proves that the mass was there, so the 0 read after Undo is the result of undoing and not of
  // an import that did nothing.
  ASSERT_EQ(Paddock(Farm, 0, 1).GetCovers().GetMassOn(Date()), 1850);
  Farm.GetPlan()->Undo(began);
  EXPECT_EQ(Paddock(Farm, 0, 1).GetCovers().GetMassOn(Date()), 0);
}
