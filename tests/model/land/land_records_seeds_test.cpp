// The seed corpus of the land_records fuzz target: each record filled with sample values and written by its own
// writers at the program's version, behind the head the fuzz target expects (tests/support/land_records.h). Run the
// disabled test once to write them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='LandRecordsSeeds.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_dictionary.h"
#include "common/persist/undo_integer_list.h"
#include "common/series/missing_single.h"
#include "model/links/import_event_id.h"
#include "model/land/block_cover_event.h"
#include "model/land/cover_event1.h"
#include "model/land/cover_event_list1.h"
#include "model/land/cover_paddock.h"
#include "model/land/cover_paddock_list.h"
#include "model/feed/crop.h"
#include "model/land/decay_record.h"
#include "model/land/irrigation.h"
#include "model/land/master_paddock.h"
#include "model/land/master_paddock_list.h"
#include "model/land/nitrogen.h"
#include "model/land/paddock1.h"
#include "model/land/paddock_cover.h"
#include "support/fake_clock.h"
#include "support/form_seeds.h"
#include "support/land_records.h"

namespace fs = std::filesystem;

namespace {

int SeedDay(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

// Two paddocks with covers, a map, old covers and identifiers; the old paddocks edited; three old covers.
void FillLandRecord(TLandRecordHolder& AHolder) {
  // All parts are filled whatever the holder's kind, though LandSeeds writes only what Record()
  // returns. A value added here therefore reaches the seeds of its own kind and no others.
  TPaddockList& paddocks = *AHolder.Plan().Paddocks;
  // The plan already has one paddock, so a single AddPaddock below makes the two that the
  // read-back expects.
  TPaddock& first = *paddocks.GetPaddock(0);
  first.SetName("North Flat 12");
  first.SetArea(12.5f);
  first.SetHasMap(true);
  first.GetCornersX().Add(3);
  first.GetCornersY().Add(30);
  // This number also comes back as identifier "CX" from the legacy and tagged forms, though only
  // "DL" is set by hand.
  first.SetCDaxID(17);
  first.GetIDs().SetValueFor("DL", "88");
  first.GetCovers().SetMassOn(SeedDay(2023, 8, 1), 1800);
  first.GetCovers().SetHeightOn(SeedDay(2023, 9, 15), 8);
  TPaddock& second = *paddocks.AddPaddock();
  second.SetArea(7.5f);
  second.GetCovers().SetMassOn(SeedDay(2023, 8, 1), 1500);
  TPaddockCoverList& covers = first.GetOldCovers();
  // The dates are given out of order on purpose of the check: the list sorts by date, so May reads
  // back as cover 0 and July as cover 2.
  covers.FindOrCreateByDate(SeedDay(2023, 6, 1))->SetCover(1650);
  covers.FindOrCreateByDate(SeedDay(2023, 7, 1))->SetHeight(12);
  covers.FindOrCreateByDate(SeedDay(2023, 5, 1))->SetMeasuredAs(cmUnknown);
  // The old paddocks are a fixed set of 15, so one is edited in place and none is added.
  AHolder.OldPaddocks().GetPaddock(2)->SetInitialCover(1900);
  AHolder.OldPaddocks().GetPaddock(2)->GetCornersX().Add(5);
  TFakeLandEventBlock& block = AHolder.Block();
  auto& nitrogen = *static_cast<TNitrogen*>(block.Nitrogen->AddItem());
  nitrogen.SetDate1(SeedDay(2023, 9, 12));
  nitrogen.SetArea(12.5f);
  nitrogen.SetMapPos1(4);
  nitrogen.SetComment("NPK 46:0:0");
  nitrogen.SetFertType(ftUrea);
  nitrogen.GetActualCost().SetValue(410);
  nitrogen.SetActual(true);
  // The second nitrogen sets a rate and leaves everything else at its defaults.
  static_cast<TNitrogen*>(block.Nitrogen->AddItem())->SetRate(25);
  auto& irrigation = *static_cast<TIrrigation*>(block.Irrigation->AddItem());
  irrigation.SetDate1(SeedDay(2024, 1, 8));
  irrigation.SetDays(5);
  irrigation.SetArea(6);
  irrigation.SetDepthPerDay(12.5f);
  irrigation.SetComment("Pivot");
  TOldCoverData& old = AHolder.PlanOldCovers();
  // The master paddock must exist before the event's cover can point to it. The read-back checks
  // that this link is restored.
  auto& master = *static_cast<TMasterPaddock*>(old.GetPaddocks().AddItem());
  master.SetName("North Flat 12");
  master.SetArea(12.5f);
  TCoverEvent1& event = *old.GetEvents().FindOrCreateOn(SeedDay(2023, 8, 1));
  // This event takes its cover from its paddocks, and the one of 1800 makes the average 1800. The
  // September event below has no paddocks and carries its own figure.
  event.SetAverageOnly(false);
  auto& cover = *static_cast<TCoverPaddock*>(event.GetPaddocks().AddItem());
  cover.SetCover(1800);
  cover.SetMaster(&master);
  TCoverEvent1& average = *old.GetEvents().FindOrCreateOn(SeedDay(2023, 9, 1));
  average.SetCover(1700);
  average.GetSource().SetSource(esFarmIQ);
  AHolder.BlockOldCovers().FindOrCreateOn(SeedDay(2023, 8, 1))->SetCover(1650);
  // An event with a date and no values still counts as one of the two read back.
  AHolder.BlockOldCovers().FindOrCreateOn(SeedDay(2023, 9, 1));
  TCropScene& scene = AHolder.CropScene();
  TCrop& kale = *scene.Crops().AddCrop(scene.Kale);
  kale.SetDate1(SeedDay(2025, 8, 1));
  kale.SetDate2(SeedDay(2025, 10, 31));
  kale.SetArea(12.5f);
  kale.SetRawYieldPerHa(8);
  kale.SetComment("After maize");
  kale.GetProductionCostActual().SetValue(900);
  // The end date is set before the start, 31 March against 1 May 2026. The read-back checks this
  // crop's feed and start date.
  TCrop& wrapped = *scene.Crops().AddCrop(scene.Barley);
  wrapped.SetDate1(SeedDay(2026, 5, 1));
  wrapped.SetDate2(SeedDay(2026, 3, 31));
  wrapped.SetMapPos1(20);
  wrapped.SetArea(6);
  wrapped.SetRegrassing(true);
  TDecayList& decay = *AHolder.DecayBlock().Decay;
  // Two different months are touched, one by a percentage and one by its flag alone, which gives
  // two records.
  decay.SetDecayPct(202402, 3, 9);
  decay.SetHasDecay(202405, 0, true);
}

// One corpus file: its name in the corpus folder and its whole content, head included.
struct TLandSeed {
  std::string FFile;
  std::vector<char> FBytes;
};

// Builds the seeds in memory, one for each kind and form. Both tests use it, so the names and head
// bytes checked are those that get written.
std::vector<TLandSeed> LandSeeds() {
  // The names are picked by the number of the kind, so they must stand in the order of
  // TLandRecordKind. Reordering either one alone would put records under wrong file names.
  const char* const kinds[] = {"paddocks",   "old_paddocks",    "old_covers",      "nitrogen",
                               "irrigation", "plan_old_covers", "block_old_covers", "crops", "decay"};
  const char* const forms[] = {"legacy", "tagged", "json"};
  std::vector<TLandSeed> seeds;
  for (int kind = 0; kind < LandRecordKinds; ++kind)
    for (int form = 0; form < 3; ++form) {
      // Nine kinds in three forms, less this one, make 26 seeds.
      if (kind == static_cast<int>(TLandRecordKind::Decay) && form == 0) continue;  // no legacy form
      // Clock and holder are made anew for each seed so that nothing carries over, and the clock
      // is declared first so that it outlives the holder.
      TFakeClock clock;
      TLandRecordHolder holder(static_cast<TLandRecordKind>(kind), false);
      FillLandRecord(holder);
      const std::vector<uint8_t> body = WriteFormSeed(holder.Record(), static_cast<uint8_t>(form));
      std::vector<char> bytes;
      // Kind and form share one byte: irrigation, kind 4, as JSON, form 2, gives 4 × 3 + 2 = 14.
      // The reader gets them back as 14 / 3 = 4 and 14 % 3 = 2, so the 3 must match the number of
      // forms.
      bytes.push_back(static_cast<char>(kind * 3 + form));
      bytes.push_back(static_cast<char>(std::size(LandRecordVersions) - 1));  // the program's version
      // The first byte of the body is left out, since the two head bytes take its place.
      bytes.insert(bytes.end(), body.begin() + 1, body.end());
      seeds.push_back({std::string(kinds[kind]) + "_" + forms[form] + ".bin", bytes});
    }
  return seeds;
}

}  // namespace

TEST(LandRecordsSeeds, EachSeedReadsBackAsWritten) {
  // The seeds built here supply the file names and the expected first byte. The values are checked
  // on the stored files, so a changed value in FillLandRecord also needs the files written again.
  for (const auto& seed : LandSeeds()) {
    SCOPED_TRACE(seed.FFile);
    const std::vector<uint8_t> stored = ReadSeedFile(FuzzCorpusFolder("land_records") / seed.FFile);
    // The stamps are fresh in every write: the seed is compared by what it reads back.
    ASSERT_GE(stored.size(), 3u);
    // A mismatch means the kinds or forms were renumbered after the file was written; reading on
    // would take the bytes for another record.
    ASSERT_EQ(stored[0], static_cast<uint8_t>(seed.FBytes[0]));
    TFakeClock clock;
    const auto kind = static_cast<TLandRecordKind>(stored[0] / 3);
    TLandRecordHolder holder(kind, false);
    // The two head bytes are skipped. The version byte is not looked at, so the record is read at
    // the version in force.
    TMemoryStream stream(std::string(stored.begin() + 2, stored.end()));
    ReadFormSeed(holder.Record(), stream, static_cast<uint8_t>(stored[0] % 3));
    // A new kind needs a name in LandSeeds, values in FillLandRecord and a case here.
    switch (kind) {
      case TLandRecordKind::Paddocks: {
        ASSERT_EQ(holder.Plan().Paddocks->GetCount(), 2);
        const TPaddock& first = *holder.Plan().Paddocks->GetPaddock(0);
        EXPECT_EQ(first.GetName(), "North Flat 12");
        EXPECT_EQ(first.GetCDaxID(), 17);
        // Unlike the cover logs, the old covers come back from all three forms.
        EXPECT_EQ(first.GetOldCovers().GetCount(), 3);
        // Cover logs and identifiers live in the tagged stream and JSON only.
        const bool legacy = stored[0] % 3 == 0;
        EXPECT_EQ(first.GetCovers().GetCount(), legacy ? 0 : 2);
        EXPECT_EQ(first.GetIDs().GetValueFor("DL"), legacy ? "" : "88");
        // The number set by SetCDaxID appears as this identifier after a legacy or tagged read.
        // JSON brings back the number itself, checked above, but not the identifier.
        EXPECT_EQ(first.GetIDs().GetValueFor("CX"), stored[0] % 3 == 2 ? "" : "17");
        break;
      }
      case TLandRecordKind::OldPaddocks:
        ASSERT_EQ(holder.OldPaddocks().GetCount(), 15);
        EXPECT_EQ(holder.OldPaddocks().GetPaddock(2)->GetInitialCover(), 1900);
        break;
      case TLandRecordKind::OldCovers:
        ASSERT_EQ(holder.Paddock().GetOldCovers().GetCount(), 3);
        // Covers are in date order: 2 is July with its height, 0 is May with the unknown measure.
        EXPECT_EQ(holder.Paddock().GetOldCovers().GetCover(2)->GetHeight(), 12);
        EXPECT_EQ(holder.Paddock().GetOldCovers().GetCover(0)->GetStoredMeasuredAs(), cmUnknown);
        break;
      case TLandRecordKind::Nitrogen: {
        const TNitrogenList& list = *holder.Block().Nitrogen;
        ASSERT_EQ(list.GetCount(), 2);
        const TNitrogen& first = *list.GetNitrogen(0);
        EXPECT_EQ(first.GetDate1(), SeedDay(2023, 9, 12));
        EXPECT_EQ(first.GetArea(), 12.5f);
        EXPECT_EQ(first.GetComment(), "NPK 46:0:0");
        EXPECT_EQ(first.GetActualCost().GetValue(), 410);
        EXPECT_TRUE(first.GetActual());
        // The fertiliser type is not in the legacy record.
        EXPECT_EQ(first.GetFertType(), stored[0] % 3 == 0 ? ftUnassigned : ftUrea);
        EXPECT_EQ(list.GetNitrogen(1)->GetRate(), 25);
        break;
      }
      case TLandRecordKind::Irrigation: {
        ASSERT_EQ(holder.Block().Irrigation->GetCount(), 1);
        const TIrrigation& irrigation = *holder.Block().Irrigation->GetIrrigation(0);
        EXPECT_EQ(irrigation.GetDays(), 5);
        // 12.5 mm × 6 ha × 10,000 litres × 5 days is 3,750,000 litres.
        EXPECT_EQ(irrigation.GetTotLitres(), 12.5 * 6 * 10000 * 5);
        EXPECT_EQ(irrigation.GetComment(), "Pivot");
        break;
      }
      case TLandRecordKind::PlanOldCovers: {
        const TOldCoverData& old = holder.PlanOldCovers();
        ASSERT_EQ(old.GetPaddocks().GetCount(), 1);
        ASSERT_EQ(old.GetEvents().GetCount(), 2);
        const TCoverEvent1& event = *old.GetEvents().GetEvent(0);
        ASSERT_EQ(event.GetPaddocks().GetCount(), 1);
        // Pointers are compared, not names: the cover must refer to the very paddock in the list
        // just read, not to a copy.
        EXPECT_EQ(event.GetPaddocks().GetPaddock(0)->GetStoredMaster(), old.GetPaddocks().GetPaddock(0));
        EXPECT_EQ(event.GetAverageCover(), 1800);
        EXPECT_EQ(old.GetEvents().GetEvent(1)->GetSource().GetSource(), esFarmIQ);
        break;
      }
      case TLandRecordKind::BlockOldCovers:
        // The legacy form of these events is their names alone: the list lives in the tagged stream and JSON.
        ASSERT_EQ(holder.BlockOldCovers().GetCount(), 2);
        EXPECT_EQ(holder.BlockOldCovers().GetEvent(0)->GetCover(), stored[0] % 3 == 0 ? 0 : 1650);
        break;
      case TLandRecordKind::Crops: {
        const TCropScene& scene = holder.CropScene();
        const TCropList& crops = *scene.FBlock.Crops;
        ASSERT_EQ(crops.GetCount(), 2);
        const TCrop& kale = *crops.GetCrop(0);
        // The feed is compared with this holder's own kale, so reading has to find the feed in the
        // new scene.
        EXPECT_EQ(kale.GetFeed(), scene.Kale);
        EXPECT_EQ(kale.GetDate2(), SeedDay(2025, 10, 31));
        EXPECT_EQ(kale.GetRawYieldPerHa(), 8);
        EXPECT_EQ(kale.GetComment(), "After maize");
        EXPECT_EQ(kale.GetProductionCostActual().GetValue(), 900);
        EXPECT_EQ(crops.GetCrop(1)->GetFeed(), scene.Barley);
        EXPECT_EQ(crops.GetCrop(1)->GetDate1(), SeedDay(2026, 5, 1));
        break;
      }
      case TLandRecordKind::Decay: {
        const TDecayList& decay = *holder.DecayBlock().Decay;
        ASSERT_EQ(decay.GetCount(), 2);
        EXPECT_EQ(decay.GetDecayPct(202402, 3), 9);
        // The count of days follows from the percentage set for 202402; the month with only a flag
        // is checked below.
        EXPECT_EQ(decay.GetRecord(0)->GetDays(), 9);
        EXPECT_TRUE(decay.GetHasDecay(202405, 0));
        break;
      }
    }
  }
}

TEST(LandRecordsSeeds, DISABLED_Write) {
  // Makes the folder on a first run and does nothing if it is there. The file streams would not
  // create it themselves.
  fs::create_directories(FuzzCorpusFolder("land_records"));
  for (const auto& seed : LandSeeds()) {
    // Binary mode keeps line-end bytes in the records from being translated on Windows, and
    // truncation removes the tail of a longer earlier file.
    std::ofstream out(FuzzCorpusFolder("land_records") / seed.FFile, std::ios::binary | std::ios::trunc);
    out.write(seed.FBytes.data(), static_cast<std::streamsize>(seed.FBytes.size()));
  }
}
