// The seed corpus of the price_records fuzz target: each record with sample data, written by its own writers behind
// the head the fuzz target expects. Run the disabled test once to write them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='PriceRecordsSeeds.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/finance/schedule_increment.h"
#include "model/finance/stock_price_class.h"
#include "support/fake_clock.h"
#include "support/form_seeds.h"
#include "support/price_records.h"

namespace fs = std::filesystem;

namespace {

// FBytes holds the whole file: a head of two bytes for the kind with its form and for the version,
// then the record as its writer gives it.
struct TPriceSeed {
  std::string FFile;
  std::string FBytes;
};

// The record's class decides which sample values are set. Sheep, prime, bull, deer and dairy are
// meant to share the first branch; a record of some other class would keep its defaults.
void FillPriceRecord(TUndoObject& ARecord) {
  if (auto* group = dynamic_cast<TStockPriceGroup*>(&ARecord)) {
    group->SetLongTermOnly(false);
    group->SetIndicator(202305, 4.5f);
    group->SetRawMarket(202308, 1.05f);
    group->SetSeasonal(202309, 1.1f);
    // Indexes below GetWorksCount() are the works classes, so this one is the first class after
    // them, while index 0 further down is the first of the whole group.
    group->GetClassByIndex(group->GetWorksCount())->SetRelativity(202310, 0.6f);
    group->GetClassByIndex(group->GetWorksCount())->SetPriceOverride(202311, 2.5f);
    group->GetClassByIndex(0)->SetLTPriceOverride(3, 5);
  } else if (auto* schedules = dynamic_cast<TOldSchedules*>(&ARecord)) {
    schedules->GetCow().SetPrice(2, 3, 3.25f);
    schedules->GetLamb().SetRange(8);
  } else if (auto* list = dynamic_cast<TScheduleIncrementList*>(&ARecord)) {
    list->InitialiseForLamb();
    // A change after the initial values gives the seed something other than what initialising
    // alone writes.
    list->SetIncrement(2, 0.1f);
  }
}

// Form 0 is the legacy stream, 1 the tagged stream and 2 JSON, the order of the names in kForms.
// Another number gives an empty string.
std::string PriceWritten(const TUndoObject& ARecord, int AForm) {
  TMemoryStream s;
  if (AForm == 0) ARecord.WriteStream(s);
  if (AForm == 1) ARecord.WriteStream2(s);
  if (AForm == 2) ARecord.WriteJSON(s, "", "", "", "");
  return s.AsString();
}

std::vector<TPriceSeed> PriceSeeds() {
  // The fake clock is set up before the records are made, so times taken from it do not change the
  // bytes from run to run.
  TFakeClock clock;
  const struct {
    TPriceRecordKind FKind;
    const char* FName;
  } kRecords[] = {{TPriceRecordKind::Sheep, "sheep"},   {TPriceRecordKind::Prime, "prime"},
                  {TPriceRecordKind::Bull, "bull"},     {TPriceRecordKind::Deer, "deer"},
                  {TPriceRecordKind::Dairy, "dairy"},   {TPriceRecordKind::OldSchedules, "old_schedules"},
                  {TPriceRecordKind::Increments, "increments"}};
  const char* const kForms[] = {"legacy", "tagged", "json"};
  std::vector<TPriceSeed> seeds;
  for (const auto& r : kRecords) {
    // One filled record is written in all three forms, so the seeds of a kind hold the same data.
    // Seven kinds in three forms make 21 seeds.
    TPriceRecordHolder holder(r.FKind);
    FillPriceRecord(holder.Record());
    for (int form = 0; form < 3; ++form) {
      // The test below splits this first byte into byte / 3 for the kind and byte % 3 for the
      // form, so kind 4 in form 2 has to be 14.
      std::string bytes{static_cast<char>(PriceRecordKindByte(r.FKind, form)),
                        static_cast<char>(PriceRecordVersionByte(ProgramVersion))};
      bytes += PriceWritten(holder.Record(), form);
      seeds.push_back({std::string(r.FName) + "_" + kForms[form] + ".bin", bytes});
    }
  }
  return seeds;
}

fs::path PriceCorpus() { return FuzzCorpusFolder("price_records"); }

}  // namespace

// The committed seeds are the ones the writers make now, so a change of a stored form shows here; each reads back
// whole and writes the same bytes again.
TEST(PriceRecordsSeeds, AreWhatTheWritersWriteAndReadBackWhole) {
  TFakeClock clock;
  size_t files = 0;
  // Counting the files also catches a leftover seed that no record writes any more, which the loop
  // over the seeds would miss.
  for (const auto& entry : fs::directory_iterator(PriceCorpus())) files += entry.is_regular_file() ? 1 : 0;
  const std::vector<TPriceSeed> seeds = PriceSeeds();
  EXPECT_EQ(files, seeds.size());
  for (const auto& seed : seeds) {
    SCOPED_TRACE(seed.FFile);
    const std::vector<uint8_t> stored = ReadSeedFile(PriceCorpus() / seed.FFile);
    EXPECT_EQ(std::string(stored.begin(), stored.end()), seed.FBytes);
    EXPECT_LT(seed.FBytes.size(), 64u * 1024);
    // The cast to uint8_t comes first because char may be signed, and a negative value would spoil
    // the division and the remainder.
    const auto kind = static_cast<TPriceRecordKind>(static_cast<uint8_t>(seed.FBytes[0]) / 3);
    const int form = static_cast<uint8_t>(seed.FBytes[0]) % 3;
    TPriceRecordHolder holder(kind);
    TMemoryStream s(seed.FBytes.substr(2));
    if (form == 0) holder.Record().ReadStream(s);
    if (form == 1) holder.Record().ReadStream2(s);
    if (form == 2) holder.Record().ReadJSON(s);
    // The legacy and tagged readers must use up the record to its last byte; for JSON the
    // remainder is not checked.
    if (form != 2) {
      EXPECT_EQ(s.Remaining(), 0u);
    }
    EXPECT_EQ(PriceWritten(holder.Record(), form), seed.FBytes.substr(2));
  }
}

// GoogleTest skips tests with the DISABLED_ prefix unless asked to run them. The folder is emptied
// first, so that a seed whose name has gone does not linger and upset the file count. A subfolder
// with content would make the removal throw.
TEST(PriceRecordsSeeds, DISABLED_Write) {
  fs::create_directories(PriceCorpus());
  for (const auto& entry : fs::directory_iterator(PriceCorpus())) fs::remove(entry.path());
  for (const auto& seed : PriceSeeds()) {
    // Binary mode keeps newline bytes from being translated on Windows.
    std::ofstream out(PriceCorpus() / seed.FFile, std::ios::binary | std::ios::trunc);
    out.write(seed.FBytes.data(), static_cast<std::streamsize>(seed.FBytes.size()));
  }
}
