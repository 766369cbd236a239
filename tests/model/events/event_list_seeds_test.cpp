// The seed corpus of the event_list fuzz target: a list of one event of each stored kind, written by the list's own
// writers behind the head the fuzz target expects, in the three forms at the program's version and, for the legacy
// form, labelled with older versions too. Run the disabled test once to write them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='EventListSeeds.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_date_time.h"
#include "common/persist/undo_guid.h"
#include "model/core/lifetime_id.h"
#include "model/events/birth3.h"
#include "model/events/birth4.h"
#include "model/events/event_set.h"
#include "model/events/wean_in.h"
#include "model/stock/velvet.h"
#include "support/event_list_input.h"
#include "support/fake_clock.h"
#include "support/form_seeds.h"
#include "support/husbandry_list.h"
#include "support/stock_out_list.h"

namespace fs = std::filesystem;

namespace {

struct TEventListSeed {
  std::string File;
  std::string Bytes;
  int Count = 0;  // events read back at the program's version or in the 6.3.71 layout
};

uint8_t VersionIndex(uint16_t AVersion) {
  for (size_t i = 0; i < std::size(EventListVersions); ++i)
    if (EventListVersions[i] == AVersion) return static_cast<uint8_t>(i);
  return 0;
}

std::string WrittenList(const TEventList& AList, int AForm) {
  TMemoryStream s;
  if (AForm == 0) AList.WriteStream(s);
  if (AForm == 1) AList.WriteStream2(s);
  if (AForm == 2) AList.WriteJSON(s, "", "", "", "");
  return s.AsString();
}

// The list's events with a fixed identity, so that the seeds are the same at every writing.
void FixEventIdentities(TEventList& AList) {
  for (int i = 0; i < AList.GetCount(); ++i) {
    TLifetimeID& id = AList.GetEvent(i)->GetLifetimeID();
    id.GetGUID()->SetAsString("00000000-0000-0000-0000-0000000000" + std::to_string(10 + i));
    id.GetCreatedOn()->SetValue(45000.5);
  }
  TLifetimeID& initial = AList.GetInitialEvent().GetLifetimeID();
  initial.GetGUID()->SetAsString("00000000-0000-0000-0000-000000000099");
  initial.GetCreatedOn()->SetValue(45000.5);
}

// The births of a mating with their weights, a record of births before and after a wean-in.
void FillBirthsList(TEventList& AList) {
  auto* birth = static_cast<TBirth3*>(AList.AddByType(etBirth3));
  birth->SetEventDate(EncodeDate(2023, 9, 4));
  birth->SetNumBorn(7);
  birth->SetBirthWtFemale(4.5f);
  birth->SetBirthWtMale(5.25f);
  auto* record = static_cast<TBirth4*>(AList.AddByType(etBirth4));
  record->SetEventDate(EncodeDate(2023, 9, 6));
  record->SetNumber(12);
  record->SetWeight(4.8f);
  auto* wean = static_cast<TWeanIn*>(AList.AddByType(etWeanIn));
  wean->SetEventDate(EncodeDate(2023, 12, 20));
  wean->GetAdult().SetNumber(30);
  auto* later = static_cast<TBirth4*>(AList.AddByType(etBirth4));
  later->SetEventDate(EncodeDate(2024, 2, 1));
  later->SetNumber(3);
  AList.RefreshSets();
}

// A velvetting of a stag mob with the farmer's four figures.
void FillVelvetList(TEventList& AList) {
  auto* velvet = static_cast<TVelvet*>(AList.AddByType(etVelvet));
  velvet->SetEventDate(EncodeDate(2023, 11, 20));
  velvet->SetActualVelvetWeight(2.4f);
  velvet->SetActualNumberVelveted(38);
  velvet->SetActualPricePerKg(135);
  velvet->SetActualCostPerHead(6);
  AList.RefreshSets();
}

// The seeds of one list: the three forms at the program's version, the legacy form labelled with older versions and
// the 6.3.71 layout. AName prefixes the files; ACount and ACount6371 are the events read back.
void AddListSeeds(std::vector<TEventListSeed>& ASeeds, TEventList& AList, const std::string& AName, int ACount,
                  const std::vector<uint16_t>& AOlder, int ACount6371) {
  FixEventIdentities(AList);
  for (const auto& f : kFormSeeds) {
    std::string bytes{static_cast<char>(f.FForm), static_cast<char>(VersionIndex(8002))};
    ASeeds.push_back({AName + "_" + f.FFile + ".bin", bytes + WrittenList(AList, f.FForm), ACount});
  }
  for (const uint16_t version : AOlder) {
    std::string bytes{static_cast<char>(0), static_cast<char>(VersionIndex(version))};
    ASeeds.push_back({AName + "_legacy_" + std::to_string(version) + ".bin", bytes + WrittenList(AList, 0), 0});
  }
  TLegacyLayoutGuard layout(true, true, true);
  std::string bytes{static_cast<char>(0), static_cast<char>(VersionIndex(6371))};
  ASeeds.push_back({AName + "_legacy_6371.bin", bytes + WrittenList(AList, 0), ACount6371});
}

std::vector<TEventListSeed> EventListSeeds() {
  TFakeClock clock(45000.5);
  std::vector<TEventListSeed> seeds;
  {
    TEventListHolder holder;
    TEventList& list = holder.Events();
    FillStockOutList(list);
    list.GetInitialEvent().GetAdult().SetNumber(100);
    AddListSeeds(seeds, list, "list", 7, {6120, 6300, 6380, 6407}, 5);
  }
  {
    TEventListHolder holder;
    TEventList& list = holder.Events();
    FillHusbandryList(list);
    list.GetInitialEvent().GetAdult().SetNumber(100);
    // The 6.3.71 layout leaves out the housing move's direction and the treatment's expiry date, which its reader
    // never read.
    AddListSeeds(seeds, list, "moves", 6, {6127, 6355, 6359, 6390, 6518}, 6);
  }
  {
    TEventListHolder holder;
    TEventList& list = holder.Events();
    FillBirthsList(list);
    list.GetInitialEvent().GetAdult().SetNumber(100);
    // The 6.3.71 layout leaves the births out.
    AddListSeeds(seeds, list, "births", 4, {6300}, 1);
  }
  {
    TEventListHolder holder;
    TEventList& list = holder.Events();
    FillVelvetList(list);
    list.GetInitialEvent().GetAdult().SetNumber(100);
    AddListSeeds(seeds, list, "velvet", 1, {6300}, 1);
  }
  return seeds;
}

std::string EventListSeedBytes(const fs::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// The committed seeds are the ones the writers make now, so a change of a stored form shows here.
TEST(EventListSeeds, AreWhatTheWritersWriteAndSmall) {
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(FuzzCorpusFolder("event_list"))) files += entry.is_regular_file();
  const std::vector<TEventListSeed> seeds = EventListSeeds();
  EXPECT_EQ(files, seeds.size());
  for (const auto& seed : seeds) {
    SCOPED_TRACE(seed.File);
    EXPECT_EQ(EventListSeedBytes(FuzzCorpusFolder("event_list") / seed.File), seed.Bytes);
    EXPECT_LT(seed.Bytes.size(), 64u * 1024);
  }
}

// The seeds that count their events (the program's version, the lists in the 6.3.71 layout) read back whole;
// the others meet older readers and may only fail with the read error.
TEST(EventListSeeds, ReadBack) {
  for (const auto& seed : EventListSeeds()) {
    SCOPED_TRACE(seed.File);
    const int form = static_cast<uint8_t>(seed.Bytes[0]) % 3;
    const uint16_t version = EventListVersions[static_cast<uint8_t>(seed.Bytes[1])];
    TStreamVersionGuard guard(version);
    TEventListHolder holder;
    TEventList& list = holder.Events();
    TMemoryStream s(seed.Bytes.substr(2));
    const bool whole = seed.Count > 0;
    try {
      if (form == 0) list.ReadStream(s);
      if (form == 1) list.ReadStream2(s);
      if (form == 2) list.ReadJSON(s);
    } catch (const TReadError&) {
      EXPECT_FALSE(whole);
      continue;
    }
    if (!whole) continue;
    if (form != 2) {
      EXPECT_EQ(s.Remaining(), 0u);
    }
    EXPECT_EQ(list.GetCount(), seed.Count);
    if (seed.File.rfind("births_", 0) == 0 && version == 8002) {
      list.RefreshSets();
      EXPECT_EQ(list.GetAll().BirthNumber(), 7);
      EXPECT_EQ(list.GetAll().RecordedBirthsTo(static_cast<int>(EncodeDate(2024, 6, 30))), 3);
    }
  }
}

TEST(EventListSeeds, DISABLED_Write) {
  fs::create_directories(FuzzCorpusFolder("event_list"));
  for (const auto& entry : fs::directory_iterator(FuzzCorpusFolder("event_list"))) fs::remove(entry.path());
  for (const auto& seed : EventListSeeds()) {
    std::ofstream out(FuzzCorpusFolder("event_list") / seed.File, std::ios::binary | std::ios::trunc);
    out.write(seed.Bytes.data(), static_cast<std::streamsize>(seed.Bytes.size()));
  }
}
