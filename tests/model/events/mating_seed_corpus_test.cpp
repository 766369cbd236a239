// The seed corpus of the mating fuzz target: a mating with an override in every module and a legacy mating record
// written by their own writers, and the older layouts the readers tell apart (records of 5566, 5567, 6128, 6205, 6300
// and 7010), and a mob's mating list in every form and in its older layouts (6136, 6122, 6119, 6117, 5540), behind
// the head the fuzz target expects. Run the disabled test once to write them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='MatingSeedCorpus.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "model/events/mate_birth.h"
#include "common/series/missing_integer.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "support/farm_set_env.h"
#include "support/form_seeds.h"
#include "support/mating_records.h"

namespace fs = std::filesystem;

namespace {

// One corpus file: its name and its whole content, with the three head bytes in front of the
// record.
struct TMatingSeed {
  std::string FFile;
  std::string FBytes;
  bool FWritten;  // by the program's writers, so that reading and writing again gives the same bytes
};

// Gives the record alone, without a head. One of the three tests matches, and another value of the
// form would give an empty string.
std::string MatingSeedForm(const TUndoObject& ARecord, TMatingRecordForm AForm) {
  TMemoryStream s;
  if (AForm == TMatingRecordForm::Legacy) ARecord.WriteStream(s);
  if (AForm == TMatingRecordForm::Tagged) ARecord.WriteStream2(s);
  if (AForm == TMatingRecordForm::JSON) ARecord.WriteJSON(s, "", "", "", "");
  return s.AsString();
}

// Makes the three bytes in front of a record: kind and form packed into one, the version squeezed
// into one, and a setting that is handed to the record's holder on reading. The characters are
// given as a list, so a zero byte is kept where a C string would end at it.
std::string MatingSeedHead(TMatingRecordKind AKind, TMatingRecordForm AForm, uint16_t AVersion,
                           uint8_t ASetting = 0) {
  return {static_cast<char>(MatingRecordHeadByte(AKind, AForm)), static_cast<char>(MatingRecordVersionByte(AVersion)),
          static_cast<char>(ASetting)};
}

// Puts a value into the numbers and each of the mate, scan, birth and wean modules, mixing user
// values with actual ones. A change here alters the bytes of the written mating seeds, so the
// corpus has to be written again after it.
void FillMatingSeed(TMatingRecordHolder& AHolder) {
  TTestMating& m = *AHolder.Mating;
  m.GetNumbers().GetMate().SetUserCount(210);
  m.GetNumbers().GetMateWt().SetUserWeight(61);
  m.GetMate().SetPregPctUser(150);
  m.GetMate().SetPregPctActual(145);
  m.GetScan().SetNumber(2, 60);
  m.GetScan().SetScanned(true);
  m.GetBirth().SetTailLossUser(12);
  m.GetBirth().SetTailNumActual(225);
  m.GetWean().SetWeanNumUser(200);
  m.GetWean().SetWtFemaleActual(28);
  m.GetWean().SetPctFemale(48);
  // The mob belongs to the holder, so the reference can be resolved only against a holder that has
  // such a mob.
  m.GetWean().SetMobFemale(AHolder.Destination);
  m.GetGestationDaysStored().SetValue(148);
}

// Builds the whole corpus in memory. The comparison, the reading back and the writing all start
// from this list, so a seed added here is covered by all three, but its file exists only after the
// disabled test has run.
std::vector<TMatingSeed> MatingSeeds() {
  // The forms and their names are matched by index, so both arrays have to keep the same order.
  const TMatingRecordForm kForms[] = {TMatingRecordForm::Legacy, TMatingRecordForm::Tagged, TMatingRecordForm::JSON};
  const char* const kFormNames[] = {"legacy", "tagged", "json"};
  std::vector<TMatingSeed> seeds;
  TMatingRecordHolder mating(TMatingRecordKind::Mating);
  FillMatingSeed(mating);
  TMatingRecordHolder old(TMatingRecordKind::OldMating);
  // Old matings count in half-months of the year: 7 is 1 April and 24 is 16 December.
  old.Old->SetMateDate(7);
  old.Old->SetWeanDate(24);
  old.Old->SetMateWt(55);
  for (int f = 0; f < 3; ++f) {
    seeds.push_back({std::string("mating_") + kFormNames[f] + ".bin",
                     MatingSeedHead(TMatingRecordKind::Mating, kForms[f], ProgramVersion) +
                         MatingSeedForm(*mating.Mating, kForms[f]),
                     true});
    seeds.push_back({std::string("old_mating_") + kFormNames[f] + ".bin",
                     MatingSeedHead(TMatingRecordKind::OldMating, kForms[f], ProgramVersion) +
                         MatingSeedForm(*old.Old, kForms[f]),
                     true});
  }
  // These layouts are put together by the support code and not by the writers. Reading one and
  // writing it again gives the present layout, so they are marked as not written.
  for (const int version : {5566, 5567})
    seeds.push_back({"old_mating_" + std::to_string(version) + ".bin",
                     MatingSeedHead(TMatingRecordKind::OldMating, TMatingRecordForm::Legacy,
                                    static_cast<uint16_t>(version)) +
                         OldMatingRecordOf(version).AsString(),
                     false});
  const auto legacy = [&](uint16_t AVersion, const TMemoryStream& ARecord) {
    seeds.push_back({"mating_" + std::to_string(AVersion) + ".bin",
                     MatingSeedHead(TMatingRecordKind::Mating, TMatingRecordForm::Legacy, AVersion) + ARecord.AsString(),
                     false});
  };
  legacy(6128, MatingRecordOf6128());
  legacy(6205, MatingRecordOf({.Version = 6205}));
  // The overrides lead the reader through its step for records before 6308, which turns them into
  // actual values.
  legacy(6300, MatingRecordOf({.Version = 6300,
                               .MateField = ufPregPct,
                               .MateAmount = 140,
                               .BirthField = ufTailNum,
                               .BirthAmount = 950,
                               .WeanField = ufWeanNum,
                               .WeanAmount = 900}));
  // 7010 is the first version whose record carries the imported tail number.
  legacy(7010, MatingRecordOf({.Version = 7010, .FarmIQ = 44}));

  // The dams' mating list: two matings in every form, and the list's older layouts (6136 long-term, so that the
  // extra record is kept).
  TMatingRecordHolder list(TMatingRecordKind::MatingList);
  for (const int year : {2020, 2021}) {
    TMating* m = list.Mob->Matings().AddMating();
    m->SetMateDate(EncodeDate(year, 4, 16));
    // 2020 gives 200 and 2021 gives 201, so the two records differ in more than their date.
    m->GetNumbers().GetMate().SetUserCount(200 + year % 10);
    m->GetMate().SetPregPctUser(140);
  }
  for (int f = 0; f < 3; ++f)
    seeds.push_back({std::string("mating_list_") + kFormNames[f] + ".bin",
                     MatingSeedHead(TMatingRecordKind::MatingList, kForms[f], ProgramVersion) +
                         MatingSeedForm(list.Mob->Matings(), kForms[f]),
                     true});
  const auto older = [&](uint16_t AVersion, uint8_t ASetting, const std::string& ABytes) {
    seeds.push_back({"mating_list_" + std::to_string(AVersion) + ".bin",
                     MatingSeedHead(TMatingRecordKind::MatingList, TMatingRecordForm::Legacy, AVersion, ASetting) +
                         ABytes,
                     false});
  };
  const std::string record6205 = MatingRecordOf({.Version = 6205, .Mated = true}).AsString();
  // The length is passed because the constructor would otherwise stop at the first zero byte. The
  // leading integer is 1 and the list reads back with one mating, though two records follow: the
  // second is the extra one.
  older(6136, 4, std::string("\1\0\0\0", 4) + record6205 + record6205);
  // No count stands in front here: the list is simply three records in a row.
  older(6122, 0, MatingRecordOf6128().AsString() + MatingRecordOf6128().AsString() + MatingRecordOf6128().AsString());
  older(6119, 0,
        MatingRecordOf6119(EncodeDate(2020, 4, 16), 2, -1).AsString() +
            MatingRecordOf6119(EncodeDate(2021, 4, 16), -1, 4).AsString());
  older(6117, 0, OldMatingRecordOf(5567).AsString());
  older(5540, 0, OldMatingRecordOf5540(true, 8).AsString() + OldMatingRecordOf5540(false, 10).AsString());
  return seeds;
}

// Opened as binary so that line ends aren't translated. A missing file gives an empty string,
// which then fails the comparison with its seed.
std::string MatingSeedFileBytes(const fs::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// The committed seeds are the ones the writers make now, so a change of a stored form shows here.
TEST(MatingSeedCorpus, AreWhatTheWritersWrite) {
  const TFarmSetEnv env(false);
  size_t files = 0;
  // Counting the files catches one that no seed makes any more. The loop below goes through the
  // seeds and would notice only missing or differing files.
  for (const auto& entry : fs::directory_iterator(FuzzCorpusFolder("mating"))) files += entry.is_regular_file();
  const std::vector<TMatingSeed> seeds = MatingSeeds();
  EXPECT_EQ(files, seeds.size());
  for (const auto& seed : seeds) {
    SCOPED_TRACE(seed.FFile);
    EXPECT_EQ(MatingSeedFileBytes(FuzzCorpusFolder("mating") / seed.FFile), seed.FBytes);
    EXPECT_LT(seed.FBytes.size(), 16u * 1024);
  }
}

// Each seed reads back whole at its version, so the fuzzer starts from inputs that reach the end of every reader.
TEST(MatingSeedCorpus, ReadBackWhole) {
  const TFarmSetEnv env(false);
  for (const auto& seed : MatingSeeds()) {
    SCOPED_TRACE(seed.FFile);
    // The first byte is the kind times 3 plus the form, so 5 would be kind 1 and form 2. It goes
    // through uint8_t because a plain char may be negative, which would spoil both the division
    // and the remainder.
    const auto kind = static_cast<TMatingRecordKind>(static_cast<uint8_t>(seed.FBytes[0]) / 3);
    const auto form = static_cast<TMatingRecordForm>(static_cast<uint8_t>(seed.FBytes[0]) % 3);
    TMatingRecordHolder holder(kind, static_cast<uint8_t>(seed.FBytes[2]));
    TMemoryStream s(seed.FBytes.substr(3));
    {
      // The older version holds for this block alone. The rewriting further down has to happen at
      // the program's own version, or the bytes couldn't match the seed.
      const TStreamVersionGuard version(MatingRecordVersionOf(static_cast<uint8_t>(seed.FBytes[1])));
      if (form == TMatingRecordForm::Legacy) holder.Record().ReadStream(s);
      if (form == TMatingRecordForm::Tagged) holder.Record().ReadStream2(s);
      if (form == TMatingRecordForm::JSON) holder.Record().ReadJSON(s);
    }
    // The two binary forms have to use up the stream to its last byte. The JSON reader isn't held
    // to that.
    if (form != TMatingRecordForm::JSON) {
      EXPECT_EQ(s.Remaining(), 0u);
    }
    // Mob references are completed in this separate step after a read, ahead of the comparison of
    // rewritten bytes.
    if (kind == TMatingRecordKind::Mating) holder.Mating->ResolveWeanMobs();
    if (kind == TMatingRecordKind::MatingList) {
      // The number of matings isn't the number of records in every layout: the 6117 seed has a
      // single old record and the 5540 seed two, and both read back as three matings.
      const bool three = seed.FFile == "mating_list_6122.bin" || seed.FFile == "mating_list_6117.bin" ||
                         seed.FFile == "mating_list_5540.bin";
      EXPECT_EQ(holder.Mob->Matings().Count(), seed.FFile == "mating_list_6136.bin" ? 1 : three ? 3 : 2);
    }
    if (seed.FWritten) {
      EXPECT_EQ(MatingSeedHead(kind, form, ProgramVersion) + MatingSeedForm(holder.Record(), form), seed.FBytes);
    }
  }
}

// The prefix keeps this out of ordinary runs. The folder is emptied first, so that files of
// dropped seeds don't linger and upset the file count; a file put there by hand goes as well.
TEST(MatingSeedCorpus, DISABLED_Write) {
  const TFarmSetEnv env(false);
  fs::create_directories(FuzzCorpusFolder("mating"));
  for (const auto& entry : fs::directory_iterator(FuzzCorpusFolder("mating"))) fs::remove(entry.path());
  for (const auto& seed : MatingSeeds()) {
    std::ofstream out(FuzzCorpusFolder("mating") / seed.FFile, std::ios::binary | std::ios::trunc);
    out.write(seed.FBytes.data(), static_cast<std::streamsize>(seed.FBytes.size()));
  }
}
