/*
 * Checks a pastoral block inside a small farm held in memory: its defaults and setters, its stored
 * forms, its dated lists and the period lists worked out from it. The fixture brings a new scene
 * to each test, so a pasture type deleted or a feed added in one does not reach another. The
 * scene's plan is a fake whose model, land and stock periods a test fills by hand; its OnRun hook
 * takes the place of a model run and Runs counts the runs. Several tests bring the land periods up
 * to date and then look for a lost intact mark, the sign that a change was announced.
 */
#include "model/land/pastoral_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_guid.h"
#include "common/series/daily_byte.h"
#include "common/series/daily_single.h"
#include "common/series/monthly_single.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/lifetime_id.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed_list.h"
#include "model/land/block_cover_event_list.h"
#include "model/land/cover_log.h"
#include "model/land/cover_log_list.h"
#include "model/land/cover_log_owner.h"
#include "model/land/cover_point.h"
#include "model/land/paddock.h"
#include "model/land/decay_list.h"
#include "model/land/irrigation_list.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/overseer_block_fields.h"
#include "model/land/paddock1.h"
#include "model/land/paddock_list.h"
#include "common/persist/undo_pointer_list.h"
#include "model/land/paddock_list1.h"
#include "model/land/pasture_site.h"
#include "model/land/pasture_target.h"
#include "model/land/pasture_type.h"
#include "support/legacy_block_bytes.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/area_data.h"
#include "model/periods/feed_data.h"
#include "model/periods/compound_field.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/pasture_data.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_sub_data.h"
#include "support/legacy_bytes.h"
#include "support/pastoral_block_scene.h"
#include "support/undo_records.h"

namespace {

// The scene is a protected base, so the tests call Add and Day and reach FFarm, FPlan and FBlocks
// as their own members.
class PastoralBlockTest : public ::testing::Test, protected TPastoralBlockScene {
protected:
  TPastureTypeList& Types() { return FFarm.GetPastureTypes(); }
  // The start days of the block's all-units land periods.
  static std::vector<int> LandStarts(TPastoralBlock& ABlock) {
    std::vector<int> starts;
    TLandPeriodList& list = *ABlock.GetLandPeriods().GetAllUnits();
    for (int i = 0; i < list.Count(); ++i) starts.push_back(list.GetPeriod(i)->GetStartDateInt());
    return starts;
  }
};

}  // namespace

TEST_F(PastoralBlockTest, ANewBlockTakesTheSecondOfSeveralPastureTypesAndTheFullUtilisation) {
  TPastoralBlock& block = Add(40);
  EXPECT_EQ(block.GetPastureType(), Types().GetPastureType(1));
  EXPECT_EQ(block.GetUtilisation()->GetName(), "100%");
  EXPECT_EQ(block.GetBlockType(), btPastoral);
  EXPECT_EQ(block.GetCode(), 'B');
  // Initial control is a share from 0 to 1, so a new block starts fully controlled.
  EXPECT_FLOAT_EQ(block.GetInitialControl(), 1);
  EXPECT_EQ(block.GetReserved(0), 0);
  EXPECT_EQ(block.GetReserved(1), 0);
  EXPECT_FALSE(block.GetImporting());
  EXPECT_FALSE(block.GetControlPriority());
  EXPECT_EQ(block.GetPGRTemp(), nullptr);
  EXPECT_EQ(block.GetExtendTemplate(), nullptr);
  // The general paddock list is the current one, not the legacy PaddocksOld that is kept beside it
  // for the stored forms.
  EXPECT_EQ(block.GetPaddockList(), &block.GetPaddocks());
  EXPECT_TRUE(block.UsingPastureType(Types().GetPastureType(1)));
  EXPECT_FALSE(block.UsingPastureType(Types().GetPastureType(0)));

  // Without a utilisation of that name the first is taken.
  FFarm.GetUtilisations().DeleteItem(1);
  EXPECT_EQ(Add(5).GetUtilisation()->GetName(), "Flat");
}

TEST_F(PastoralBlockTest, OneOrNoPastureTypeIsResolvedLater) {
  // Deleted from the higher index down: taking out index 1 first would move the type at index 2
  // into its place.
  Types().DeleteItem(2);
  Types().DeleteItem(1);
  TPastoralBlock& single = Add(10);
  // With a single type the block starts without one, so callers must expect null until
  // ResolvePastureType has run. GetEditDecay answers false in that state.
  EXPECT_EQ(single.GetPastureType(), nullptr);
  EXPECT_FALSE(single.GetEditDecay());
  single.ResolvePastureType();
  EXPECT_EQ(single.GetPastureType(), Types().GetPastureType(0));

  // An empty list loads its defaults first, and the second of them is taken.
  Types().Clear();
  TPastoralBlock& none = Add(10);
  none.ResolvePastureType();
  ASSERT_EQ(Types().GetCount(), 3);
  EXPECT_EQ(none.GetPastureType(), Types().GetPastureType(1));
}

// The starting percents a block derives on first read are kept with it, but the read is no edit: no undo record and
// no change notice, so a farm whose block is only looked at stays saved. A user's edit after it records as before.
TEST_F(PastoralBlockTest, DerivedInitialPercentsLeaveNoUndoRecordAndNoNotice) {
  TPastoralBlock& block = Add(40);
  TLandPeriodList& land = *block.GetLandPeriods().GetAllUnits();
  // The land periods are brought up to date and the snapshot is saved before the first read. An
  // undo record or a lost intact mark found afterwards can then come only from the reads.
  land.RunIfNeeded();
  ASSERT_TRUE(land.GetIntact());
  block.SaveSnapshot();
  const float green = block.GetInitialPctGreen();
  const float dead = block.GetInitialPctDead();
  EXPECT_GT(green, 0);
  EXPECT_EQ(UndoRecordCount(block), 0u);
  EXPECT_TRUE(land.GetIntact());
  // Kept: a second read gives the same value without deriving it again.
  EXPECT_EQ(block.GetInitialPctGreen(), green);
  EXPECT_EQ(block.GetInitialPctDead(), dead);

  // TakeInitialPcts stores both percents as quietly as the derived read does, with no undo record
  // and no notice. The setter further down is the way for a user's edit, and it does record.
  block.TakeInitialPcts(50, 20);
  EXPECT_FLOAT_EQ(block.GetInitialPctGreen(), 50);
  EXPECT_FLOAT_EQ(block.GetInitialPctDead(), 20);
  EXPECT_EQ(UndoRecordCount(block), 0u);
  EXPECT_TRUE(land.GetIntact());

  block.SetInitialPctGreen(60);
  EXPECT_GT(UndoRecordCount(block), 0u);
}

TEST_F(PastoralBlockTest, InitialControlIgnoresTinyChangesAndRefusesValuesOutsideZeroToOne) {
  TPastoralBlock& block = Add(40);
  TLandPeriodList& land = *block.GetLandPeriods().GetAllUnits();
  const struct {
    const char* name;
    float value;
    float want;
    bool announced;
  } kCases[] = {{"tiny change", 0.9998f, 1, false},
                {"above one", 1.5f, 1, true},
                {"below zero", -0.2f, 1, true},
                {"inside", 0.6f, 0.6f, true}};
  // The cases run in order on one block, so each starts from the value the one before it left: 1,
  // 1, 1, then 0.6. The first differs from 1 by only 0.0002 and is dropped without a notice.
  // Neither 1.5 nor -0.2 is kept, and -0.2 does not become 0, yet both are announced although the
  // value ends at 1 again.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Run again for each case, because an announced change has cleared the mark and a list that is
    // not intact could not show the next one.
    land.RunIfNeeded();
    ASSERT_TRUE(land.GetIntact());
    block.SetInitialControl(c.value);
    EXPECT_FLOAT_EQ(block.GetInitialControl(), c.want);
    EXPECT_EQ(!land.GetIntact(), c.announced);
  }
}

TEST_F(PastoralBlockTest, InitialPercentsComeFromThePastureTypeAndKeepStemAtLeastZero) {
  TPastoralBlock& block = Add(40);
  const TPastureTarget& target = block.GetPastureType()->GetControlled();
  // Stored -1 until read: the controlled target of January, the run's first month.
  EXPECT_FLOAT_EQ(block.GetInitialPctGreen(), target.GetGreen(1, 0));
  EXPECT_FLOAT_EQ(block.GetInitialPctDead(), target.GetDead(1, 0));

  // Stem is what green and dead leave of 100, here 10. Raising green to 80 would make 110 with the
  // dead 30, so dead is cut to 20 and stem ends at 0.
  block.SetInitialPctGreen(60);
  block.SetInitialPctDead(30);
  block.SetInitialPctGreen(80);
  EXPECT_FLOAT_EQ(block.GetInitialPctGreen(), 80);
  EXPECT_FLOAT_EQ(block.GetInitialPctDead(), 20);
  EXPECT_FLOAT_EQ(block.GetInitialPctStem(), 0);
  // Neither call changes the 80: 100.5 is above 100 and is refused, and 80.04 is too small a
  // change. Had 100.5 been taken, the second call would have been a real change and stored 80.04.
  block.SetInitialPctGreen(100.5f);
  block.SetInitialPctGreen(80.04f);
  EXPECT_FLOAT_EQ(block.GetInitialPctGreen(), 80);
  // The percent set last wins: dead 50 with green 80 would be 130, so this time green gives way
  // and falls to 50.
  block.SetInitialPctDead(50);
  EXPECT_FLOAT_EQ(block.GetInitialPctDead(), 50);
  EXPECT_FLOAT_EQ(block.GetInitialPctGreen(), 50);
}

TEST_F(PastoralBlockTest, IdentityCaptionDenominatorsAndUnitDeletion) {
  TPastoralBlock& first = Add(40, 1);
  TPastoralBlock& second = Add(25, 3);
  first.SetName("Flats");
  // The block's code B followed by its zero-based place in the list.
  EXPECT_EQ(first.GetIDString(), "B0");
  EXPECT_EQ(second.GetIDString(), "B1");
  EXPECT_EQ(first.GetCaption(), " : Flats");
  EXPECT_TRUE(first.GetCanDelete());
  EXPECT_TRUE(first.GetCanDuplicate());
  EXPECT_TRUE(first.GetCanScale());

  const int d1 = Day(2024, 1, 1), d2 = Day(2024, 1, 31);
  const struct {
    char code;
    float want;
  } kDenoms[] = {{'A', 40}, {'F', 40}, {'T', 1}, {'Z', 0}, {'G', 40}, {'E', 40}, {'H', 0}};
  for (const auto& c : kDenoms) {
    SCOPED_TRACE(c.code);
    EXPECT_FLOAT_EQ(first.GetDenom(c.code, d1, d2, -1), c.want);
  }

  // Farmlet 1 is deleted: the block on it goes to farmlet 0, the one above moves down, one below stays.
  TPastoralBlock& below = Add(5, 0);
  // Units are numbered by position, so a block on a higher one must be told as well: 3 has to
  // become 2 to go on meaning the same farmlet.
  for (TPastoralBlock* block : {&first, &second, &below}) block->AdjustForUnitDeletion(1);
  EXPECT_EQ(first.GetInitialUnit(), 0);
  EXPECT_EQ(second.GetInitialUnit(), 2);
  EXPECT_EQ(below.GetInitialUnit(), 0);
}

TEST_F(PastoralBlockTest, TwentyFiveChildrenWithTheirNamesAndTags) {
  TPastoralBlock& block = Add(40);
  const char* const kNames[] = {"Name",          "PGRDaily",    "PastureType",     "Utilisation",    "CtrlPriority",
                                "Crops",         "Fertilisers", "Nitrogen",        "Irrigation",     "Constraints",
                                "PaddocksOld",   "InitialControl", "InitialPctGreen", "InitialPctDead", "Overseer",
                                "PGRComment",    "InitialFarmlet", "OldCovers",     "Paddocks",       "Covers",
                                "OldBlockType",  "Area",        "LifetimeID",      "SortIndex",      "Decay"};
  ASSERT_EQ(block.GetChildCount(), 25);
  for (int i = 0; i < 25; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(block.GetChildName(i), kNames[i]);
    // Index and id drift apart at two gaps. Indices 0 to 15 have the same ids, 16 to 20 have 17 to
    // 21, and 21 to 24 have 23 to 26. Ids 16 and 22 belong to no child, and looking them up gives
    // null. Code that holds an id must therefore use GetChildByID and not GetChild.
    EXPECT_EQ(block.GetChildID(i), i < 16 ? i : i < 21 ? i + 1 : i + 2);
    EXPECT_NE(block.GetChild(i), nullptr);
  }
  EXPECT_EQ(block.GetChild(1), &block.GetPGRDaily());
  EXPECT_EQ(block.GetChild(19), &block.GetCovers());
  EXPECT_EQ(block.GetChild(24), &block.GetDecay());
  EXPECT_EQ(block.GetChildByID(17), block.GetChild(16));
  EXPECT_EQ(block.GetChildByID(16), nullptr);
  EXPECT_EQ(block.GetChildByID(22), nullptr);
  // The land periods are offered through a separate set of extra children and are not among the 25
  // above.
  ASSERT_EQ(block.GetChildCountEx(), 1);
  EXPECT_EQ(block.GetChildNameEx(0), "LandPeriods");
}

TEST_F(PastoralBlockTest, TaggedAndJSONRoundTripsKeepTheBlockAndShareTheArea) {
  TPastoralBlock& block = Add(30, 1);
  block.SetName("River");
  block.SetSortIndex(2);
  block.SetOldBlockType(3);
  block.SetControlPriority(true);
  block.SetPGRComment("calibrated 2023");
  block.SetInitialControl(0.75f);
  block.SetInitialPctGreen(65);
  block.SetInitialPctDead(25);
  block.SetPastureType(Types().GetPastureType(2));
  block.GetPGRDaily().SetDailyByMonth(202403, 0, 42);
  block.GetPaddocksOld().Clear();  // a new block holds default paddocks
  block.GetPaddocksOld().AddItem();
  block.GetPaddocksOld().AddItem();
  // The starting cover is set on the legacy paddocks and is checked below through the block's own
  // GetInitialCover, which answers from them after the read.
  block.GetPaddocksOld().SetInitialCover(1800);
  block.GetCovers().SetMassOn(Day(2024, 2, 1), 2100);
  block.GetDecay().SetDecayPct(202405, 0, 6);
  block.GetLifetimeID().GetGUID()->SetAsString("00000000-0000-0000-0000-000000000777");
  // These numbers belong to this loop alone. In the fuzz seeds 0 is the legacy form, 1 the tagged
  // one and 2 JSON.
  for (int form = 0; form < 2; ++form) {
    SCOPED_TRACE(form == 0 ? "tagged" : "JSON");
    TMemoryStream stream;
    if (form == 0)
      FBlocks.WriteStream2(stream);
    else
      FBlocks.WriteJSON(stream, "", "", "", "");
    // Writing leaves the position at the end, so the stream is rewound before the read.
    stream.SetPosition(0);
    // The second list hangs on the same plan and so on the same farm. References such as the
    // utilisation can then be compared as pointers: the read block must find the very object the
    // first one uses.
    TBlockList copy(&FPlan, &TPastoralBlock::ClassInfo());
    if (form == 0)
      copy.ReadStream2(stream);
    else
      copy.ReadJSON(stream);
    ASSERT_EQ(copy.GetCount(), 1);
    auto& read = static_cast<TPastoralBlock&>(*copy.GetBlock(0));
    if (form == 1) read.ResolvePastureType();
    EXPECT_EQ(read.GetName(), "River");
    EXPECT_FLOAT_EQ(read.GetArea(), 30);
    EXPECT_EQ(read.GetInitialUnit(), 1);
    EXPECT_EQ(read.GetSortIndex(), 2);
    EXPECT_EQ(read.GetOldBlockType(), 3);
    EXPECT_TRUE(read.GetControlPriority());
    EXPECT_EQ(read.GetPGRComment(), "calibrated 2023");
    EXPECT_FLOAT_EQ(read.GetInitialControl(), 0.75f);
    EXPECT_FLOAT_EQ(read.GetInitialPctGreen(), 65);
    EXPECT_FLOAT_EQ(read.GetInitialPctDead(), 25);
    EXPECT_FLOAT_EQ(read.GetGrowthRate(202403, 2), 42);
    EXPECT_EQ(read.GetUtilisation(), block.GetUtilisation());
    EXPECT_FLOAT_EQ(read.GetInitialCover(), 1800);
    // The legacy paddocks are written with equal shares of the block's area.
    ASSERT_EQ(read.GetPaddocksOld().GetCount(), 2);
    // 30 ha over two paddocks makes 15 each, though neither was given an area of its own.
    EXPECT_FLOAT_EQ(read.GetPaddocksOld().GetPaddock(0)->GetArea(), 15);
    EXPECT_FLOAT_EQ(read.GetCovers().GetMassOn(Day(2024, 2, 1)), 2100);
    // No legacy cover was added by hand: this one is the copy of the single point in the cover
    // log.
    EXPECT_EQ(read.GetOldCovers().GetCount(), 1);
    EXPECT_FLOAT_EQ(read.GetDecay().GetDecayPct(202405, 0), 6);
    EXPECT_EQ(read.GetLifetimeID().GetGUID()->GetAsString(), "00000000-0000-0000-0000-000000000777");
  }
}

TEST_F(PastoralBlockTest, ATaggedWriteGivesABlockWithoutLegacyPaddocksOneHoldingItsArea) {
  TPastoralBlock& block = Add(30);
  block.GetPaddocksOld().Clear();
  TMemoryStream stream;
  FBlocks.WriteStream2(stream);
  stream.SetPosition(0);
  TBlockList copy(&FPlan, &TPastoralBlock::ClassInfo());
  copy.ReadStream2(stream);
  auto& read = static_cast<TPastoralBlock&>(*copy.GetBlock(0));
  EXPECT_FLOAT_EQ(read.GetArea(), 30);
  // The write changes the block that is written, not just the stream: its empty legacy list gains
  // a paddock so that the area has a place to be stored. Code that saves a block must not count on
  // it staying untouched.
  ASSERT_EQ(block.GetPaddocksOld().GetCount(), 1);
  ASSERT_EQ(read.GetPaddocksOld().GetCount(), 1);
  EXPECT_FLOAT_EQ(read.GetPaddocksOld().GetArea(), 30);
}


TEST_F(PastoralBlockTest, LegacyRecordsByVersion) {
  // Twelve singles (January to December) and 24 half-month ones, before the monthly and the daily series.
  const auto twelve = [](TLegacyBytes& b) {
    for (int m = 1; m <= 12; ++m) b.Single(static_cast<float>(m * 10));
  };
  // The two halves lie 2 below and 2 above the value wanted, so their mean is what the block
  // should hold. January is written as 8 and 12 and must read as 10.
  const auto halves = [](TLegacyBytes& b) {
    for (int m = 1; m <= 12; ++m) b.Single(static_cast<float>(m * 10 - 2)).Single(static_cast<float>(m * 10 + 2));
  };
  const struct {
    const char* name;
    TLegacyBlockFields fields;
    float control, green;
    int reserved;
    const char* comment;
  } kCases[] = {
      {"twelve monthly singles", {6120, twelve}, 1, -1, 0, ""},
      {"half-month pairs", {6100, halves}, 1, -1, 0, ""},
      {"old nitrogen records", {5200, halves}, 1, -1, 0, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPastoralBlock& block = Add(0);
    TMemoryStream stream = LegacyBlockBytes(c.fields);
    {
      // The guard sets the version the reader goes by. Its own braces end it right after the read,
      // so the checks and the next case do not run under an old version.
      TStreamVersionGuard version(static_cast<uint16_t>(c.fields.version));
      block.ReadStream(stream);
    }
    // An empty rest shows that the reader took exactly the fields of this version. One field too
    // many or too few would shift those after it.
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(block.GetName(), "Old");
    for (int m = 1; m <= 12; ++m) {
      SCOPED_TRACE(m);
      EXPECT_FLOAT_EQ(block.GetPGRDaily().GetValueAt(Day(2024, m, 15)), static_cast<float>(m * 10));
    }
    EXPECT_TRUE(block.GetControlPriority());
    EXPECT_EQ(block.GetUtilisation(), FFarm.GetUtilisations().GetItem(0));
    // The record's pasture type is settled in a step after the read, so the block is asked for it
    // only once that step has run.
    block.ResolvePastureType();
    EXPECT_EQ(block.GetPastureType(), Types().GetPastureType(2));
    // The area is the legacy paddocks' total (none before 5141).
    EXPECT_FLOAT_EQ(block.GetArea(), c.fields.version > 5140 ? 20 : 0);
    EXPECT_FLOAT_EQ(block.GetInitialControl(), c.control);
    EXPECT_EQ(block.GetReserved(0), c.reserved);
    EXPECT_EQ(block.GetPGRComment(), c.comment);
  }
}

TEST_F(PastoralBlockTest, LegacyRecordsBeforeSixTwoFourSplitWrappedCrops) {
  // A crop of 1 May to 31 March in the record of 6203 and of 6204 (Date2 before Date1: it wraps over the year end).
  const auto wrapped = [](TLegacyBytes& b, int AVersion) {
    b.Int(1).Text("Kale").Int(0).Bool(true).Int(0).Single(7.5f);
    b.Double(Day(2024, 5, 1)).Double(Day(2024, 3, 31)).Single(6).Int(0);
    if (AVersion > 6203) b.Single(0);  // map position
  };
  // The monthly series writes its own bytes here, empty and with three parts a month, so the
  // record holds the layout its reader expects.
  const auto monthly = [](TLegacyBytes& b) {
    TMonthlySingle series(nullptr);
    series.SetSubCount(3);
    TMemoryStream stream;
    series.WriteStream(stream);
    b.Append(stream);
  };
  for (const int version : {6203, 6204}) {
    SCOPED_TRACE(version);
    TPastoralBlock& block = Add(0);
    TMemoryStream stream = LegacyBlockBytes({version, monthly, wrapped});
    {
      TStreamVersionGuard guard(static_cast<uint16_t>(version));
      block.ReadStream(stream);
    }
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_FLOAT_EQ(block.GetInitialControl(), 0.8f);
    EXPECT_FLOAT_EQ(block.GetInitialPctGreen(), 70);
    EXPECT_FLOAT_EQ(block.GetInitialPctDead(), 20);
    // Before 6204 the one wrapped crop becomes two, a year apart. The first starts on 1 May 2023,
    // a year before the stored date, and the second ends on 31 March 2025, a year after it. At
    // 6204 the crop stays a single entry.
    ASSERT_EQ(block.GetCrops().GetCount(), version < 6204 ? 2 : 1);
    if (version < 6204) {
      EXPECT_EQ(block.GetCrops().GetCrop(0)->GetDate1(), Day(2023, 5, 1));
      EXPECT_EQ(block.GetCrops().GetCrop(1)->GetDate2(), Day(2025, 3, 31));
    }
  }
}

TEST_F(PastoralBlockTest, LegacyRecordAtTheProgramsVersionAndInTheOlderLayout) {
  TPastoralBlock& block = Add(20);
  block.SetName("Old");
  block.SetPastureType(Types().GetPastureType(2));
  block.SetUtilisation(static_cast<TUtilisation*>(FFarm.GetUtilisations().GetItem(1)));
  block.SetControlPriority(true);
  block.GetPaddocksOld().Clear();
  // The paddocks start at 12 and 8 ha, unequal on purpose for the check of the shares below;
  // together they make the block's 20 ha.
  for (const float area : {12.0f, 8.0f}) {
    auto& paddock = static_cast<TPaddock1&>(*block.GetPaddocksOld().AddItem());
    paddock.SetName("Paddock");
    paddock.SetArea(area);
    paddock.SetInitialCover(1500);
  }
  block.SetInitialControl(0.8f);
  block.SetInitialPctGreen(70);
  block.SetInitialPctDead(20);
  block.SetPGRComment("from the region");
  block.GetPGRDaily().SetDailyByMonth(202402, 0, 25);
  block.GetCovers().SetMassOn(Day(2024, 3, 1), 1900);

  block.SetArea(30);  // set directly: the legacy paddocks carry it when written
  TMemoryStream written;
  block.WriteStream(written);
  // The cover log is copied into the legacy cover events first.
  EXPECT_EQ(block.GetOldCovers().GetCount(), 1);
  // The new 30 ha is shared equally, 15 each, and the old sizes are lost. Shared in proportion,
  // the second paddock would have had 12 ha.
  EXPECT_FLOAT_EQ(block.GetPaddocksOld().GetPaddock(1)->GetArea(), 15);
  written.SetPosition(0);
  TPastoralBlock& copy = Add(0);
  copy.ReadStream(written);
  EXPECT_EQ(written.Remaining(), 0u);
  EXPECT_EQ(copy.GetName(), "Old");
  copy.ResolvePastureType();  // the farm resolves every block after the read
  EXPECT_EQ(copy.GetPastureType(), Types().GetPastureType(2));
  EXPECT_EQ(copy.GetUtilisation(), block.GetUtilisation());
  EXPECT_TRUE(copy.GetControlPriority());
  // The record carries the area through its legacy paddocks, so 15 and 15 add up to 30 again.
  EXPECT_FLOAT_EQ(copy.GetArea(), 30);
  EXPECT_FLOAT_EQ(copy.GetInitialControl(), 0.8f);
  EXPECT_FLOAT_EQ(copy.GetInitialPctGreen(), 70);
  EXPECT_FLOAT_EQ(copy.GetInitialPctDead(), 20);
  EXPECT_EQ(copy.GetPGRComment(), "from the region");
  EXPECT_FLOAT_EQ(copy.GetPGRDaily().GetValueAt(Day(2024, 2, 10)), 25);
  // The legacy record holds no covers: the plan's older covers bring them.
  EXPECT_FLOAT_EQ(copy.GetCovers().GetMassOn(Day(2024, 3, 1)), 0);

  // A save in an older layout writes the monthly series and leaves out the irrigation.
  TMemoryStream older;
  {
    // The guard covers this write alone. The bytes must later be read under a version that has the
    // same layout, which is why the read below is set to 6407.
    TLegacyLayoutGuard layout(false, false, true);
    block.WriteStream(older);
  }
  TPastoralBlock& old = Add(0);
  older.SetPosition(0);
  {
    TStreamVersionGuard version(6407);
    old.ReadStream(older);
  }
  EXPECT_EQ(older.Remaining(), 0u);
  EXPECT_FLOAT_EQ(old.GetPGRDaily().GetValueAt(Day(2024, 2, 10)), 25);
  // March was given no growth, so 0 here shows that February's 25 stayed in its own month on the
  // way through the monthly series.
  EXPECT_FLOAT_EQ(old.GetPGRDaily().GetValueAt(Day(2024, 3, 10)), 0);
  EXPECT_EQ(old.GetPGRComment(), "from the region");
}

// A library curve applied to a block: each third of every run month takes the site's value of its calendar month and
// third, whether the site holds the month whole or in thirds.
TEST_F(PastoralBlockTest, ApplyingASiteFillsEveryThirdOfTheRunFromItsCalendarMonth) {
  TPastoralBlock& block = Add(40);
  TPastureSite site(nullptr);
  // One value a month from January to December. October's 18 is then replaced by 12, 18 and 24,
  // which have the same mean, so only a reading by thirds can tell them apart.
  site.InitByMonth({5, 8, 20, 30, 40, 35, 25, 15, 20, 18, 10, 6}, "");
  site.SetByMonth(10, 1, 12);
  site.SetByMonth(10, 2, 18);
  site.SetByMonth(10, 3, 24);
  block.ApplySite(site);
  // Parts count from 1 to 3. The plain months are asked for different thirds, as one monthly value
  // must fill all three; October is asked for each of its thirds.
  const struct {
    int code, part;
    float want;
  } kCases[] = {{202401, 1, 5}, {202403, 3, 20}, {202406, 2, 35}, {202410, 1, 12},
                {202410, 2, 18}, {202410, 3, 24}, {202412, 3, 6}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.part));
    EXPECT_FLOAT_EQ(block.GetGrowthRate(c.code, c.part), c.want);
  }
}

TEST_F(PastoralBlockTest, LandPeriodsSplitOnCropsAndCarryAreasAndGrowth) {
  TFeed& kale = FFarm.GetFeeds().AddFeed("Kale", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 5, 250, 600, 0, 0, 0);
  TPastoralBlock& block = Add(40);
  block.GetPGRDaily().SetDailyByMonth(202403, 0, 30);
  TCrop& crop = *block.GetCrops().AddCrop(&kale);
  crop.SetDate1(Day(2024, 3, 10));
  crop.SetDate2(Day(2024, 4, 25));
  crop.SetArea(6);
  std::vector<int> want;
  // The run of 36 thirds gives a start on the 1st, 11th and 21st of each month. The crop adds its
  // first day and the day after its last, 26 April, since the end date still belongs to it. That
  // makes 38 starts, sorted because the two extra ones were put at the end.
  for (int m = 1; m <= 12; ++m)
    for (const int d : {1, 11, 21}) want.push_back(Day(2024, m, d));
  want.push_back(Day(2024, 3, 10));
  want.push_back(Day(2024, 4, 26));
  std::sort(want.begin(), want.end());
  EXPECT_EQ(LandStarts(block), want);

  TLandPeriodList& land = *block.GetLandPeriods().GetAllUnits();
  const TLandPeriod& before = *land.GetByDate(Day(2024, 3, 5));  // 1-9 March: no crop
  const TLandPeriod& during = *land.GetByDate(Day(2024, 3, 10));  // 10 March alone
  // The crop's start cuts the first third of March in two: nine days before it, and 10 March
  // alone, because the next third begins on the 11th.
  EXPECT_EQ(before.GetDays(), 9);
  EXPECT_EQ(during.GetDays(), 1);
  EXPECT_FLOAT_EQ(before.GetData().GetArea().GetFeedCrop(), 0);
  EXPECT_FLOAT_EQ(during.GetData().GetArea().GetFeedCrop(), 6);
  EXPECT_FLOAT_EQ(during.GetData().GetArea().GetPastoral(), 40);
  // Totals are rate times hectares times days: 30 x 40 x 9 = 10800 for the days before the crop,
  // and 1200 for the single day. The simple growth counts the whole block even under a crop; the
  // adjusted one leaves out the 6 ha, so 30 x 34 = 1020.
  EXPECT_FLOAT_EQ(before.GetData().GetPGRSimple().GetTotal(), 30 * 40 * 9);
  EXPECT_FLOAT_EQ(during.GetData().GetPGRSimple().GetTotal(), 30 * 40);
  EXPECT_FLOAT_EQ(during.GetData().GetPGRAdjusted().GetTotal(), 30 * 34);
  EXPECT_FLOAT_EQ(land.GetByDate(Day(2024, 4, 26))->GetData().GetArea().GetFeedCrop(), 0);

  // The land-event lists read the same periods.
  const std::vector<TLandPeriodAreas> areas = block.GetLandPeriodAreas();
  ASSERT_EQ(areas.size(), want.size());
  // January and February fill indices 0 to 5 and 1 March is 6, so the crop's first day is 7.
  EXPECT_EQ(areas[7].FirstDay, Day(2024, 3, 10));
  EXPECT_FLOAT_EQ(areas[7].CropArea, 6);

  // A change of the block marks the land periods; Touch marks the other lists too.
  EXPECT_TRUE(land.GetIntact());
  block.SetPGRComment("new");
  EXPECT_FALSE(land.GetIntact());
}

TEST_F(PastoralBlockTest, CropsBeyondTheBlocksAreaAreFoundThoughTheModelFitsThemIn) {
  TFeed& kale = FFarm.GetFeeds().AddFeed("Kale", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 5, 250, 600, 0, 0, 0);
  TPastoralBlock& block = Add(20);
  for (int i = 0; i < 2; ++i) {
    TCrop& crop = *block.GetCrops().AddCrop(&kale);
    crop.SetDate1(Day(2024, 3, 10));
    crop.SetDate2(Day(2024, 4, 25));
    crop.SetArea(i == 0 ? 12 : 8.05f);
  }
  EXPECT_FALSE(block.GetCrops().BlockAreaExceeded());  // 20.05 ha: within 0.1 ha

  // The two crops now ask for 24 ha on a block of 20, far beyond the 0.1 ha that is let pass.
  block.GetCrops().GetCrop(1)->SetArea(12);
  const std::vector<TLandPeriodAreas> areas = block.GetLandPeriodAreas();
  const auto during = std::find_if(areas.begin(), areas.end(),
                                   [](const TLandPeriodAreas& AArea) { return AArea.FirstDay == Day(2024, 3, 10); });
  ASSERT_NE(during, areas.end());
  // RawCropArea keeps the 24 ha asked for, while CropArea is fitted into the block. A check for
  // too much crop has to use the raw figure, since the fitted one stays within the 20 ha and would
  // hide the excess.
  EXPECT_FLOAT_EQ(during->RawCropArea, 24);
  EXPECT_LE(during->CropArea, 20.0f);
  EXPECT_TRUE(block.GetCrops().BlockAreaExceeded());
  EXPECT_EQ(block.GetCrops().GetWarningMonth(), "Mar 24");
}

TEST_F(PastoralBlockTest, SecondModelPeriodsScaleThePlansGrowthToTheBlock) {
  TPastoralBlock& block = Add(40);
  block.GetPGRDaily().SetDailyByMonth(202401, 2, 50);  // 11-20 January
  const struct {
    int day1, day2;
    float planGrowth;  // kg DM/ha/day of the plan's land period
  } kPlanPeriods[] = {{Day(2024, 1, 1), Day(2024, 1, 10), 0}, {Day(2024, 1, 11), Day(2024, 1, 20), 25}};
  for (const auto& p : kPlanPeriods) {
    TModelPeriod& model = FPlan.Model.Add();
    model.SetStartDate(p.day1);
    model.SetEndDate(p.day2);
    // The plan's totals are written as rate x 100 ha x 10 days, so the block has to bring them
    // down to its own 40 ha as well as scale them.
    model.GetData().GetPasture().GetGrowth().GetByType(pgrPot1).SetTotal(20 * 100 * 10);
    model.GetData().GetPasture().GetGrowth().GetByType(pgrPot2).SetTotal(30 * 100 * 10);
    TLandPeriod& land = FPlan.Land.Add();
    land.SetStartDate(p.day1);
    land.SetEndDate(p.day2);
    land.GetData().GetPGRSimple().SetTotal(p.planGrowth * 100 * 10);
  }
  // The periods were added by hand, so both lists refresh their sets before the block reads them.
  FPlan.Model.RefreshSets();
  FPlan.Land.RefreshSets();
  TModelPeriodList& list = block.GetModelPeriods2();
  ASSERT_EQ(list.Count(), 2);
  // No growth on the plan: scale 1; then the block's 50 against the plan's 25: scale 2.
  const float kScales[] = {1, 2};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const TModelData& data = list.GetPeriod(i)->GetData();
    EXPECT_EQ(list.GetPeriod(i)->GetStartDateInt(), kPlanPeriods[i].day1);
    // The plan's rate times days, scale and the block's hectares. In the first period that is 20 x
    // 10 x 1 x 40 = 8000, in the second 16000. Both kinds of growth take the same scale.
    EXPECT_FLOAT_EQ(data.GetPasture().GetGrowth().GetByType(pgrPot1).GetTotal(), 20 * 10 * kScales[i] * 40);
    EXPECT_FLOAT_EQ(data.GetPasture().GetGrowth().GetByType(pgrPot2).GetTotal(), 30 * 10 * kScales[i] * 40);
    // The farm area is totalled over the days: 40 ha for 10 days is 400.
    EXPECT_FLOAT_EQ(data.GetFeed().GetFarmArea().GetTotal(), 40 * 10);
  }
}

TEST_F(PastoralBlockTest, TheModelRunFillsEveryBlockAndTheStockPeriodsTakeTheBlocksShare) {
  TPastoralBlock& block = Add(40, 0);
  TPastoralBlock& other = Add(20, 1);
  // The pair of calls makes sure of a point on 5 January that has no measured mass; the one on the
  // 20th has 1700. The two are told apart after the run.
  block.GetCovers().SetMassOn(Day(2024, 1, 5), 0);
  block.GetCovers().FindOrCreateOn(Day(2024, 1, 5));
  block.GetCovers().SetMassOn(Day(2024, 1, 20), 1700);
  // The hook does what one run over several blocks does: it fills the model periods of both, with
  // a quarter of the stock on the first block and three quarters on the other. It holds references
  // to the local blocks, so it must not be called after they are gone.
  FPlan.OnRun = [&] {
    for (TPastoralBlock* b : {&block, &other}) {
      TModelPeriod& period = b->GetModelPeriods().Add();
      period.SetStartDate(Day(2024, 1, 1));
      period.SetEndDate(Day(2024, 1, 31));
      period.SetProp(b == &block ? 0.25f : 0.75f);
      period.GetData().GetPasture().SetFinalCover(2222);
      b->GetModelPeriods().RefreshSets();
      b->GetModelPeriods().SetIntact(true);  // as the multi-block model leaves every block's list
    }
  };
  TStockPeriod& stock = FPlan.Stock.Add();
  stock.SetStartDate(Day(2024, 1, 1));
  stock.SetEndDate(Day(2024, 1, 31));
  stock.GetData().GetOnFarm().GetDMPot().SetTotal(1000);
  stock.GetData().GetInclOffFarm().GetDMPot().SetTotal(1200);
  FPlan.Stock.RefreshSets();

  // Asking for the stock periods is enough to start the model run, because the block's share comes
  // from its model periods. The plan's 1000 and 1200 times 0.25 give 250 and 300.
  TStockPeriodList& list = block.GetStockPeriods();
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(FPlan.Runs, 1);
  EXPECT_FLOAT_EQ(list.GetPeriod(0)->GetData().GetOnFarm().GetDMPot().GetTotal(), 250);
  EXPECT_FLOAT_EQ(list.GetPeriod(0)->GetData().GetInclOffFarm().GetDMPot().GetTotal(), 300);
  // Reading the other block's model periods needs no second run: the one run filled both.
  EXPECT_FLOAT_EQ(other.GetModelPeriods().GetPeriod(0)->GetProp(), 0.75f);
  EXPECT_EQ(FPlan.Runs, 1);
  // A point without a measured mass takes the model's cover of its day; a measured one keeps its own.
  EXPECT_FLOAT_EQ(block.GetCovers().GetByDate(Day(2024, 1, 5))->GetComputed(), 2222);
  EXPECT_FLOAT_EQ(block.GetCovers().GetByDate(Day(2024, 1, 20))->GetComputed(), 0);

  // Unit 1's list and the other block (whose unit has no plan list) stay empty; all units read the block's own unit.
  EXPECT_EQ(other.GetStockPeriods().Count(), 0);
  EXPECT_EQ(block.GetStockPeriods().GetAll().GetCount(), 1);
  // Touch marks all four lists.
  block.Touch();
  EXPECT_FALSE(block.GetModelPeriods().GetIntact());
  EXPECT_FALSE(block.GetStockPeriods().GetIntact());
}

TEST_F(PastoralBlockTest, OwnerAnswersOverTheBlocksAllocation) {
  for (int i = 0; i < 3; ++i) FPlan.Farmlets->GetList().AddItem();  // farmlets 0-3
  TPastoralBlock& alone = Add(40, 2);
  TPastoralBlock& moving = Add(10, 2);
  // The block changes from unit 2 to unit 3 on 1 July, so each of the two uses it for only a part
  // of the run.
  moving.GetAllocation().GetUnits().SetValueAt(Day(2024, 7, 1), 3);
  moving.GetAllocation().GetAll().Touch();
  const struct {
    const char* name;
    TPastoralBlock* block;
    int unit;
    TUnitUse want;
  } kCases[] = {{"only unit", &alone, 2, uuAllUnits},
                {"unused unit", &alone, 3, uuNone},
                {"one of two units", &moving, 2, uuOwnList},
                {"the other of two", &moving, 3, uuOwnList},
                {"all units", &moving, -1, uuAllUnits}};
  // A unit that has the block for the whole run shares the all-units list, the same object and not
  // a copy. A unit with a part of the run gets a list of its own, and one that never uses the
  // block gets null, which callers must check for.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TLandPeriodList* list = c.block->GetLandPeriods().GetByUnit(c.unit);
    TLandPeriodList* all = c.block->GetLandPeriods().GetAllUnits();
    switch (c.want) {
      case uuNone:
        EXPECT_EQ(list, nullptr);
        break;
      case uuAllUnits:
        EXPECT_EQ(list, all);
        break;
      case uuOwnList:
        EXPECT_NE(list, nullptr);
        EXPECT_NE(list, all);
        break;
    }
    EXPECT_EQ(c.block->GetSourceLandList(c.unit), list);
  }
  // The stock lists read the block's areas; their unit lists do not depend on the allocation.
  std::vector<TUnitFacts> facts;
  EXPECT_FALSE(alone.GetUnitFacts(akStock, 2, facts));
  EXPECT_FLOAT_EQ(alone.GetSourceFarmArea(2), 40);
  EXPECT_FLOAT_EQ(alone.GetSourceTotalArea(2), 40);
  EXPECT_FLOAT_EQ(alone.GetStockPeriods().FarmArea(Day(2024, 1, 1), Day(2024, 1, 31)), 40);
}

TEST_F(PastoralBlockTest, ExtensionCopiesTheTemplatesCalibratedGrowthDecayAndEvents) {
  // The template: a block of another farm whose run is 2024, with the plan's growth by thirds in February, one
  // value in January, a crop in January and decay in February.
  TFarm templateFarm(nullptr);
  // The template's run is the twelve months of 2024, which lie a year before the months that are
  // added to the other block.
  templateFarm.GetCalendar().GetRun().SetStart1Code(202401);
  templateFarm.GetCalendar().GetRun().SetCount(12);
  TFakeResultsPlan templatePlan(&templateFarm);
  TBlockList templateBlocks(&templatePlan, &TPastoralBlock::ClassInfo());
  auto& source = static_cast<TPastoralBlock&>(*templateBlocks.AddItem());
  source.SetArea(40);
  const struct {
    int day1, day2;
    float pot2;  // kg DM/ha/day of the plan
  } kPlan[] = {{Day(2024, 1, 1), Day(2024, 1, 10), 15}, {Day(2024, 1, 11), Day(2024, 1, 20), 15},
               {Day(2024, 1, 21), Day(2024, 1, 31), 15}, {Day(2024, 2, 1), Day(2024, 2, 10), 10},
               {Day(2024, 2, 11), Day(2024, 2, 20), 20}, {Day(2024, 2, 21), Day(2024, 2, 29), 30}};
  for (const auto& p : kPlan) {
    TModelPeriod& period = templatePlan.Model.Add();
    period.SetStartDate(p.day1);
    period.SetEndDate(p.day2);
    // Turns a daily rate into the plan's total for 100 ha: the last January period has 11 days, so
    // 15 becomes 16500.
    period.GetData().GetPasture().GetGrowth().GetByType(pgrPot2).SetTotal(
        static_cast<float>(p.pot2 * 100.0 * period.GetDays()));
  }
  templatePlan.Model.RefreshSets();
  source.GetDecay().SetDecayPct(202402, 0, 7);
  source.GetNitrogen().FindOrCreateNitrogen(202401);

  // This farm's run has grown by three months, to March 2025.
  FFarm.GetCalendar().GetRun().SetCount(15);
  TPastoralBlock& block = Add(40);
  block.Extend(3);  // no template: nothing
  EXPECT_FLOAT_EQ(block.GetGrowthRate(202501, 0), 0);
  block.SetExtendTemplate(&source);
  // The last three months of the run, January to March 2025, take their values from the same
  // months of 2024 in the template.
  block.Extend(3);
  ASSERT_NE(source.GetExtendGrowth(), nullptr);
  EXPECT_FLOAT_EQ(block.GetGrowthRate(202501, 2), 15);
  EXPECT_FLOAT_EQ(block.GetGrowthRate(202502, 1), 10);
  EXPECT_FLOAT_EQ(block.GetGrowthRate(202502, 2), 20);
  // What is carried over is the daily rate and not the total. The last third of February has nine
  // days in 2024 and eight in 2025, and the rate is still 30.
  EXPECT_FLOAT_EQ(block.GetGrowthRate(202502, 3), 30);
  // The template's plan has no periods in March 2024, so March 2025 gets no growth.
  EXPECT_FLOAT_EQ(block.GetGrowthRate(202503, 1), 0);
  EXPECT_FLOAT_EQ(block.GetDecay().GetDecayPct(202502, 0), 7);
  ASSERT_EQ(block.GetNitrogen().GetCount(), 1);
  // The template's nitrogen of January 2024 arrives moved on by a year.
  EXPECT_EQ(block.GetNitrogen().GetNitrogen(0)->GetMonthCode1(), 202501);
}

TEST_F(PastoralBlockTest, YearOperationsMoveAndCutEveryDatedList) {
  TPastoralBlock& block = Add(40);
  block.GetPGRDaily().SetDailyByMonth(202403, 0, 30);
  block.GetPGRDaily().SetDailyByMonth(202410, 0, 45);
  block.GetDecay().SetDecayPct(202403, 0, 5);
  block.GetNitrogen().FindOrCreateNitrogen(202403);
  block.GetNitrogen().FindOrCreateNitrogen(202410);
  // March and October 2024 become March and October 2025, in the growth, the decay and the
  // nitrogen alike. If one list stayed behind, its events would fall on the wrong season's growth.
  block.MoveYear(1);
  EXPECT_FLOAT_EQ(block.GetPGRDaily().GetValueAt(Day(2025, 3, 15)), 30);
  EXPECT_FLOAT_EQ(block.GetDecay().GetDecayPct(202503, 0), 5);
  EXPECT_EQ(block.GetNitrogen().GetNitrogen(0)->GetMonthCode1(), 202503);
  // Cuts October 2025 away. Of the two nitrogen entries only the one in March is left.
  block.DropAfter(202506);
  EXPECT_FLOAT_EQ(block.GetPGRDaily().GetValueAt(Day(2025, 10, 15)), 0);
  EXPECT_EQ(block.GetNitrogen().GetCount(), 1);
  // Cuts from the other side and takes March 2025 with it, so the decay list is empty afterwards.
  block.DropBefore(202504);
  EXPECT_FLOAT_EQ(block.GetPGRDaily().GetValueAt(Day(2025, 3, 15)), 0);
  EXPECT_EQ(block.GetDecay().GetCount(), 0);
}

TEST_F(PastoralBlockTest, AssignCopiesTheBlockAndRebindsItsEventsToItsOwnPaddocks) {
  TPastoralBlock& source = Add(40, 1);
  source.SetName("Flats");
  TPaddock& paddock = *source.GetPaddocks().AddPaddock();
  paddock.SetName("Top");
  paddock.SetArea(12);
  TNitrogen& nitrogen = *source.GetNitrogen().FindOrCreateNitrogen(202403);
  // The event refers to a paddock of the source block, and that reference is what the copy must
  // not take over as it stands.
  nitrogen.GetPaddocks()->Add(&paddock);
  TPastoralBlock& copy = Add(0);
  copy.Assign(source);
  EXPECT_EQ(copy.GetName(), "Flats");
  EXPECT_FLOAT_EQ(copy.GetArea(), 40);
  EXPECT_EQ(copy.GetInitialUnit(), 1);
  ASSERT_EQ(copy.GetNitrogen().GetCount(), 1);
  ASSERT_EQ(copy.GetPaddocks().GetCount(), 1);
  // Compared as pointers: the copied event must refer to the copy's own paddock. If it still
  // pointed into the source, an edit there would show up here, and deleting the source would leave
  // the pointer dangling.
  EXPECT_EQ(copy.GetNitrogen().GetNitrogen(0)->GetPaddocks()->GetItem(0), copy.GetPaddocks().GetPaddock(0));
}

TEST_F(PastoralBlockTest, TheBlockLogAnswersForTheBlockAndLiesAboveItsPaddocksLogs) {
  TPastoralBlock& block = Add(40);
  block.SetName("Flats");
  TPaddock& paddock = *block.GetPaddocks().AddPaddock();
  paddock.SetName("Top");
  paddock.SetArea(12);
  TCoverLog& log = block.GetCovers();
  EXPECT_EQ(log.GetOwner(), static_cast<TCoverLogOwner*>(&block));
  EXPECT_EQ(log.GetName(), "Flats");
  EXPECT_EQ(log.GetBlockName(), "Flats");
  EXPECT_FLOAT_EQ(log.GetAreaTot(), 40);
  // The links run both ways: the paddock's log names the block's log as its parent, and the
  // block's log lists the paddock's log below itself.
  EXPECT_EQ(paddock.GetCovers().GetParentLog(), &log);
  EXPECT_EQ(paddock.GetCovers().GetBlockName(), "Flats");
  ASSERT_EQ(log.GetPaddocks().GetCount(), 1);
  EXPECT_EQ(log.GetPaddocks().GetLog(0), &paddock.GetCovers());
  // The paddocks have no growth of their own here; the answer follows the block's rates, 0 before
  // they are set and 33 afterwards.
  EXPECT_FLOAT_EQ(block.GetPaddockGrowthRate(202403, 1), 0);
  block.GetPGRDaily().SetDailyByMonth(202403, 0, 33);
  EXPECT_FLOAT_EQ(block.GetPaddockGrowthRate(202403, 1), 33);

  // The cover shown at a month's end: the block's own point when it has a mass, else the model's finish cover.
  FPlan.OnRun = [&] {
    TModelPeriod& period = block.GetModelPeriods().Add();
    period.SetStartDate(Day(2024, 3, 1));
    period.SetEndDate(Day(2024, 3, 31));
    block.GetModelPeriods().RefreshSets();
  };
  // This read starts the one run and keeps its finish cover for comparison, before the log has a
  // point at the month's end.
  const float model = block.GetModelPeriods().GetMonthByCode(202403, 3)->GetData().GetPasture().GetFinishCover();
  // A point that merely exists must not hide the model's cover; only the mass of 2050 set further
  // down takes its place.
  log.FindOrCreateOn(Day(2024, 3, 31));  // a point without a mass
  EXPECT_FLOAT_EQ(block.GetDisplayEndCover(202403, 3), model);
  log.SetCoverByEndMonth(202403, 3, 2050);
  EXPECT_FLOAT_EQ(block.GetDisplayEndCover(202403, 3), 2050);
  EXPECT_EQ(FPlan.Runs, 1);

  // The controlled share is the smaller of the one asked and the pasture type's at the cover (all of it up to
  // 2400 kg DM/ha, none from 3000).
  const struct {
    float cover, asked, want;
  } kControl[] = {{1000, 0.4f, 0.4f}, {2700, 1, 0.5f}, {3200, 1, 0}};
  // At 1000 the type would allow all, so the 0.4 asked for stands. At 2700, halfway from 2400 to
  // 3000, it allows (3000 - 2700) / 600 = 0.5, less than the 1 asked for. At 3200 nothing is left
  // to control.
  for (const auto& c : kControl) {
    SCOPED_TRACE(c.cover);
    EXPECT_FLOAT_EQ(block.GetControlPct(c.cover, c.asked), c.want);
  }
}
