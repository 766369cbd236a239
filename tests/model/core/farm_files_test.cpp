/*
 * Saves farms to disk or builds older files byte by byte, loads them into fresh farms and checks
 * the values, names, flags and error texts that result. Loading changes a stream version that is
 * shared by the whole program, so many tests also check that it is back at ProgramVersion, after
 * failures as well as successes. The zip container, the cloud link and the predecessor converter
 * are program-wide too: a test installs its own and must take it out before it ends, or later
 * tests would run against it.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/links/cloud_info.h"
#include "model/links/import_farm_id.h"
#include "common/app/feature_set.h"
#include "common/app/version_info.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/write_error.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_file_head.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/core/predecessor_converter.h"
#include "model/core/tovrel_header.h"
#include "model/finance/dressing_out.h"
#include "platform/zip/lib_zip_container.h"
#include "platform/zip/zip_container.h"
#include "support/farm_set_env.h"
#include "support/legacy_bytes.h"
#include "support/legacy_farm_6212.h"
#include "support/legacy_plan_bytes.h"
#include "support/zip_builder.h"

namespace {

// A file that cannot be opened gives an empty vector rather than an error.
std::vector<uint8_t> ReadBytes(const std::string& APath) {
  std::ifstream in(APath, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes are on disk before the caller loads the file.
void WriteBytes(const std::string& APath, const std::vector<uint8_t>& ABytes) {
  std::ofstream(APath, std::ios::binary).write(reinterpret_cast<const char*>(ABytes.data()),
                                               static_cast<std::streamsize>(ABytes.size()));
}

// Gives the tagged form without the four magic bytes that stand before it in a file, so tests that
// build a file from it put them in front. Equal bytes serve as the test that two farms hold the
// same data.
std::vector<uint8_t> TaggedOf(const TFarm& AFarm) {
  TMemoryStream stream;
  AFarm.WriteStream2(stream);
  return stream.Bytes();
}

// The first entry of a zipped farm file: its name and bytes.
std::pair<std::string, std::vector<uint8_t>> EntryOf(const std::string& APath) {
  std::unique_ptr<TZipArchive> archive = GetZipContainer().Open(ReadBytes(APath));
  // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
  // function that returns one.
  EXPECT_EQ(archive->Count(), 1u);
  return {archive->Entry(0).FName, archive->ExtractFirst()};
}

// Compares by Message(), the bare reason, since what() also carries the path of the file when a
// load from disk fails. Exceptions of other types are not caught and fail the test.
std::string ErrorOf(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const TReadError& e) {
    return e.Message();
  }
  return "no error";
}

// The libzip container, keeping the most that the zip layer's own accounting saw any archive hold.
class TPeakRecordingZip : public TZipContainer {
public:
  // Installed for exactly as long as the object lives. A copy would uninstall the container when
  // it was destroyed, hence no copying. Two of these must not overlap either: the end of one would
  // remove the other.
  TPeakRecordingZip() { SetZipContainer(this); }
  ~TPeakRecordingZip() override { SetZipContainer(nullptr); }
  TPeakRecordingZip(const TPeakRecordingZip&) = delete;
  TPeakRecordingZip& operator=(const TPeakRecordingZip&) = delete;

  std::vector<uint8_t> Write(const std::string& AEntryName, std::span<const uint8_t> APayload) const override {
    return FReal.Write(AEntryName, APayload);
  }
  std::unique_ptr<TZipArchive> Open(std::vector<uint8_t> ABytes) const override {
    // The archive gets a reference to FPeak, so it must not outlive this container.
    return std::make_unique<TArchive>(FReal.Open(std::move(ABytes)), FPeak);
  }
  // Wrapped like Open, so the peak is recorded whichever of the two a load uses.
  std::unique_ptr<TZipArchive> OpenInPlace(std::span<const uint8_t> ABytes) const override {
    return std::make_unique<TArchive>(FReal.OpenInPlace(ABytes), FPeak);
  }
  uint64_t PeakBytes() const { return FPeak; }

private:
  class TArchive : public TZipArchive {
  public:
    TArchive(std::unique_ptr<TZipArchive> AInner, uint64_t& APeak) : FInner(std::move(AInner)), FPeak(APeak) {}
    // The inner peak is folded in only here, while FInner still exists, so PeakBytes() of the
    // container counts an archive once it has been destroyed. The larger value wins: archives that
    // peaked at 5 and then 3 bytes leave 5.
    ~TArchive() override { FPeak = std::max(FPeak, FInner->PeakBytes()); }
    std::size_t Count() const override { return FInner->Count(); }
    TZipEntryInfo Entry(std::size_t AIndex) const override { return FInner->Entry(AIndex); }

  protected:
    // The size limit and the head check go on unchanged, so it is the libzip archive that enforces
    // them and its own accounting that is measured.
    std::vector<uint8_t> DoExtract(std::size_t AIndex, uint64_t AMaxSize, const TZipHeadCheck& AHeadCheck) override {
      return FInner->Extract(AIndex, AMaxSize, AHeadCheck);
    }

  private:
    std::unique_ptr<TZipArchive> FInner;
    uint64_t& FPeak;
  };

  TLibZipContainer FReal;
  // Mutable because the const opening methods hand out a writable reference to it.
  mutable uint64_t FPeak = 0;
};

// Googletest builds a new fixture for each test, so every test starts with its own farm set and
// root directory. Tests go on using a farm after adding others, so the references NewFarm()
// returns have to stay valid as the set grows.
class FarmFilesTest : public ::testing::Test {
protected:
  std::string Path(const std::string& AName) const { return FEnv.Root() + "/" + AName; }
  TFarm& NewFarm() { return FEnv.Set().AddFarm(); }

  TFarmSetEnv FEnv;
};

TEST_F(FarmFilesTest, SaveAndLoadEndToEnd) {
  TFarm& farm = NewFarm();
  farm.SetName("Hill");
  farm.SetScenarioName("Dry year");
  farm.SetFarmClass(4);
  farm.GetCalendar().GetRun().SetStart1Code(202401);
  farm.GetPlan()->SetCapValMonthCode(202405);
  // Makes sure the flag checked after the save was set by the save.
  ASSERT_FALSE(farm.GetSaved());
  const std::string path = Path("Hill.tvx");
  farm.SaveToFile(path);
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_EQ(farm.GetSavedBy(), GetVersionString());

  const auto [entryName, data] = EntryOf(path);
  EXPECT_EQ(entryName, "data");
  ASSERT_GE(data.size(), 10u);
  // Words are stored low byte first: 0x42 0x1F is 0x1F42, or 8002. The file code takes the four
  // bytes after it.
  EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + 10),
            (std::vector<uint8_t>{0x54, 0x45, 0x04, 0x03, 0x42, 0x1F, 0, 0, 0, 0}));  // magic, 8002, code 0

  TFarm& copy = NewFarm();
  copy.LoadFromFile(path);
  EXPECT_EQ(GetStreamVersion(), ProgramVersion);
  EXPECT_TRUE(copy.GetSaved());
  EXPECT_FALSE(copy.GetConverted());
  EXPECT_EQ(copy.GetSavedBy(), GetVersionString());
  EXPECT_EQ(copy.GetFileName(), "Hill.tvx");
  EXPECT_EQ(copy.GetFileNameWithPath(), path);
  EXPECT_TRUE(copy.GetExpanded());
  EXPECT_TRUE(copy.GetPlan()->GetExpanded());
  // The load recorded the file's name and path in the copy, which the farm it is compared with
  // does not have. The saved flag is then set by hand on both sides, so neither it nor the names
  // can make the bytes differ.
  copy.SetFileName("");
  copy.SetFileNameWithPath("");
  copy.SetSaved(true);
  // Apart from the file names, the tree is the saved one (as an in-memory copy has it: reading fills the derived
  // farmlet abbreviations).
  TFarm& reference = NewFarm();
  reference.Assign(farm);
  reference.SetSaved(true);
  EXPECT_EQ(TaggedOf(copy), TaggedOf(reference));
}

TEST_F(FarmFilesTest, AFailingReadPutsTheStreamVersionBack) {
  TFarm& farm = NewFarm();
  TMemoryStream stream;
  farm.WriteStream2(stream);
  // WriteStream2 does not write the magic bytes, so they go in first; without them the file would
  // not be recognised as the tagged form.
  std::vector<uint8_t> bytes = {0x54, 0x45, 0x04, 0x03};
  bytes.insert(bytes.end(), stream.Bytes().begin(), stream.Bytes().end());
  // The low byte of the code: four magic bytes and two of the version come before it, and the
  // other three bytes stay 0, which makes the code 17.
  bytes[6] = 17;  // the file code
  const std::string path = Path("Other.tvx");
  WriteBytes(path, bytes);

  TFarm& copy = NewFarm();
  EXPECT_EQ(ErrorOf([&] { copy.LoadFromFile(path); }), "Tovrel Quenlar cannot open Tovrel edition 17 files.");
  EXPECT_EQ(GetStreamVersion(), ProgramVersion);
  EXPECT_FALSE(copy.GetLoading());
  try {
    copy.LoadFromFile(path);
  } catch (const TReadError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to read \"" + path + "\": Tovrel Quenlar cannot open Tovrel edition 17 files.");
  }

  // With the diagnostic feature on, the same file of another edition loads. The feature belongs to
  // the whole set, so it is switched off again before the next check.
  FEnv.Set().GetFeatures().Diagnostic().SetActive(true);
  TFarm& diagnostic = NewFarm();
  EXPECT_NO_THROW(diagnostic.LoadFromFile(path));
  FEnv.Set().GetFeatures().Diagnostic().SetActive(false);

  // The head is whole and acceptable, version 8002 and code 0, so this failure comes from the
  // body, which ends after one byte. The stream version must be put back from this later point
  // too.
  WriteBytes(path, {0x54, 0x45, 0x04, 0x03, 0x42, 0x1F, 0, 0, 0, 0, 5});
  EXPECT_THROW(copy.LoadFromFile(path), TReadError);
  EXPECT_EQ(GetStreamVersion(), ProgramVersion);
}

// Refuses every write, as a full disk would.
class TRefusingZip : public TZipContainer {
public:
  TRefusingZip() { SetZipContainer(this); }
  ~TRefusingZip() override { SetZipContainer(nullptr); }
  // Throws the zip layer's own error; the save is expected to pass it on as a TWriteError.
  std::vector<uint8_t> Write(const std::string&, std::span<const uint8_t>) const override {
    throw TZipError::WriteFailed();
  }
  std::unique_ptr<TZipArchive> Open(std::vector<uint8_t>) const override { throw TZipError::Damaged(); }
};

TEST_F(FarmFilesTest, AFailedSaveLeavesTheOldFileWhole) {
  TFarm& farm = NewFarm();
  farm.SetName("Hill");
  const std::string path = Path("Hill.tvx");
  farm.SaveToFile(path);
  const std::vector<uint8_t> before = ReadBytes(path);
  farm.SetName("Dale");
  // A value the program would not write itself, so the check after the failed save can tell that
  // the save replaced it.
  farm.SetSavedBy("1.0");
  {
    // The inner block takes the refusing container out again before the checks below.
    TRefusingZip zip;
    EXPECT_THROW(farm.SaveToFile(path), TWriteError);
  }
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_FALSE(farm.GetSaved());
  // The failed save has already put in the program's version, while the saved flag stays false.
  EXPECT_EQ(farm.GetSavedBy(), GetVersionString());
  // A save that fails must not leave a temporary file beside the real one.
  for (const auto& entry : std::filesystem::directory_iterator(FEnv.Root()))
    EXPECT_NE(entry.path().extension(), ".tmp");
}

TEST_F(FarmFilesTest, JSONSetsSavedByAndANamelessFarmTakesItsFileName) {
  TFarm& farm = NewFarm();
  farm.SetName("");
  // The JSON goes out under a .tvx name and still loads, so the form of a file is not judged by
  // its extension.
  farm.SetFileName("Ridge Jul05.tvx");
  const std::string path = Path("Ridge Jul05.tvx");
  farm.SaveToJSONFile(path, "");
  EXPECT_EQ(farm.GetSavedBy(), GetVersionString());
  TFarm& copy = NewFarm();
  copy.LoadFromFile(path);
  // The name comes from the file name without its extension and without the date at its end:
  // "Ridge Jul05.tvx" loses ".tvx" and "Jul05", and the space before the date stays.
  EXPECT_EQ(copy.GetName(), "Ridge ");
  EXPECT_EQ(copy.GetSavedBy(), GetVersionString());
  EXPECT_TRUE(copy.GetSaved());
}

TEST_F(FarmFilesTest, PaddedSaveAndLoad) {
  TFarm& farm = NewFarm();
  farm.SetName("");
  farm.SetSavedBy("7.0.1");
  ASSERT_FALSE(farm.GetSaved());
  const std::string path = Path("cache.tvx");
  farm.SaveToFileWithPadding(path, 1);
  // Unlike SaveToFile, a padded save leaves the saved flag and the saved-by text alone. The
  // padding count applies to one call and is back at 0 afterwards.
  EXPECT_FALSE(farm.GetSaved());
  EXPECT_EQ(farm.GetSavedBy(), "7.0.1");
  EXPECT_EQ(farm.GetPadding(), 0);
  const std::vector<uint8_t> data = EntryOf(path).second;
  ASSERT_GE(data.size(), 14u);
  // Four magic bytes and one padding word of four put the version at offset 8. With its two bytes
  // and the four of the file code, the head is 14 bytes long.
  EXPECT_EQ(data[8], 0x42);  // the version word after one padding word
  EXPECT_EQ(data[9], 0x1F);

  TFarm& copy = NewFarm();
  copy.LoadFromFileWithPadding(path, "Cached farm", 1);
  // The farm was saved without a name, so it takes the one passed to the load.
  EXPECT_EQ(copy.GetName(), "Cached farm");
  EXPECT_EQ(copy.GetPadding(), 0);
  EXPECT_EQ(copy.GetTmpName(), "");

  TFarm& failing = NewFarm();
  // Even when there is no file to open, the padding count and the temporary name must be cleared,
  // or they would affect the next load of this farm.
  EXPECT_THROW(failing.LoadFromFileWithPadding(Path("missing.tvx"), "Cached farm", 1), TReadError);
  EXPECT_EQ(failing.GetPadding(), 0);
  EXPECT_EQ(failing.GetTmpName(), "");
  // Unpadded bytes read with padding fail cleanly too.
  farm.SaveToFile(path);
  // The skipped word swallows the version and half of the file code. The version is then read from
  // the last two bytes of the code, which are 0.
  EXPECT_THROW(failing.LoadFromFileWithPadding(path, "x", 1), TReadError);
  EXPECT_EQ(failing.GetPadding(), 0);
  EXPECT_EQ(GetStreamVersion(), ProgramVersion);
}

TEST_F(FarmFilesTest, TheOldExtensionBecomesTheNewOneAtTheEndOnly) {
  // A directory with the old extension in its name, to show that only the end of the path is
  // changed.
  std::filesystem::create_directories(Path("old.tvd"));
  TFarm& farm = NewFarm();
  farm.SaveToFile(Path("North.TVD"));
  farm.SaveToFile(Path("old.tvd/South.tvx"));
  TFarm& north = NewFarm();
  north.LoadFromFile(Path("North.TVD"));
  // The match ignores case, and only the recorded names change: the file itself was written and
  // read as North.TVD.
  EXPECT_EQ(north.GetFileName(), "North.tvx");
  EXPECT_EQ(north.GetFileNameWithPath(), Path("North.tvx"));
  TFarm& south = NewFarm();
  south.LoadFromFile(Path("old.tvd/South.tvx"));
  EXPECT_EQ(south.GetFileNameWithPath(), Path("old.tvd/South.tvx"));
}

TEST_F(FarmFilesTest, TheStoredPathsGiveWayToTheFileRead) {
  TFarm& farm = NewFarm();
  // These names are set before the save and differ from the real path, so the copy can only get
  // the right ones from the path it was loaded from.
  farm.SetFileName("evil.tvx");
  farm.SetFileNameWithPath("/etc/evil.tvx");
  farm.SaveToFile(Path("Hill.tvx"));
  TFarm& copy = NewFarm();
  copy.LoadFromFile(Path("Hill.tvx"));
  EXPECT_EQ(copy.GetFileName(), "Hill.tvx");
  EXPECT_EQ(copy.GetFileNameWithPath(), Path("Hill.tvx"));
}

TEST_F(FarmFilesTest, TheOlderBinaryFormLoadsOnceItsGatesHavePassed) {
  TFarm& farm = NewFarm();
  farm.SetName("Hill");
  farm.GetCloud().SetFarmID(6538);
  farm.GetImport().SetLastSerial("S9");
  // Writes the older binary form inside a zip, where SaveToFile writes the tagged one.
  farm.SaveToZipFile(Path("legacy.tvx"));
  TFarm& copy = NewFarm();
  EXPECT_EQ(ErrorOf([&] { copy.LoadFromFile(Path("legacy.tvx")); }), "no error");
  EXPECT_EQ(copy.GetName(), "Hill");
  EXPECT_EQ(copy.GetCloud().GetFarmID(), 6538);
  EXPECT_EQ(copy.GetImport().GetLastSerial(), "S9");
  EXPECT_EQ(GetStreamVersion(), ProgramVersion);
  EXPECT_FALSE(copy.GetLoading());
  // The gates come first.
  WriteBytes(Path("old.tvx"), {0x9F, 0x0F, 0, 0});  // 3999
  EXPECT_EQ(ErrorOf([&] { copy.LoadFromFile(Path("old.tvx")); }).substr(0, 60),
            "This file cannot be opened as it was created by Parvolin 3 o");
}

// The older binary form of the last version before the plans stored their quality-check lists, and of the first
// with them, zipped as such files were, holds a plan with a pastoral block, an enterprise with a mob and a
// supplement: every value is read.
TEST_F(FarmFilesTest, ZippedFilesOf6212And6213AreReadWhole) {
  for (const uint16_t version : {6212, 6213}) {
    SCOPED_TRACE(version);
    // The version goes both to the builder and to Expect, because the two layouts differ in what
    // they hold.
    const TMemoryStream stream = legacy_farm_6212::Bytes(version);
    WriteBytes(Path("Dale.tvx"), GetZipContainer().Write("data", stream.Bytes()));
    TFarm& farm = NewFarm();
    farm.LoadFromFile(Path("Dale.tvx"));
    legacy_farm_6212::Expect(farm, version);
    EXPECT_EQ(farm.GetName(), "Dale");
    EXPECT_EQ(GetStreamVersion(), ProgramVersion);
    EXPECT_FALSE(farm.GetLoading());
  }
}

// Files before 5600 kept the farm's old header and general settings inside the plan.
TEST_F(FarmFilesTest, AFileOf5599TakesTheHeaderAndGeneralSettingsFromItsPlan) {
  // The form has no field markers, so the bytes must follow the reading order exactly: one byte
  // too many or too few would shift every value after it.
  TLegacyBytes bytes;
  bytes.Word(5599);
  // The old header: name, no audit items, nine bytes passed over, lock, farmer, description, flags.
  bytes.Text("Header").Int(0).Zeros(9).Byte(1).Double(45000).Text("F-1").Text("Old file").Bool(false).Bool(true);
  // The general settings: name, run start (month, year), identifier, farm name, price index, long term, auto-run, a
  // byte passed over, the old ranges above and below and the target covers (24 floats each: the second of each
  // month's pair is its range), the current calendar month.
  bytes.Text("").Int(7).Int(2022).Text("TV-1").Text("Old Farm").Int(4).Bool(false).Bool(false).Zeros(1);
  // The floats run from 101 to 124 and month m takes the one at position 2m: month 1 gets 102 and
  // month 12 gets 124.
  for (int i = 1; i <= 24; ++i) bytes.Single(static_cast<float>(100 + i));
  // The three remaining arrays of 24 four-byte floats, 288 bytes in all, then the current month.
  bytes.Zeros(3 * 24 * 4).Int(9);
  bytes.Append(OldDressingOut(39).Stream()).Int(0);  // and no older pasture records
  bytes.Int(0).Append(NoOldFeeds().Stream());         // no price sets, no feeds
  bytes.Append(NoPastoralBlocks(5599)).Int(0);  // and no enterprises
  WriteBytes(Path("Hill.tvx"), bytes.Stream().Bytes());
  TFarm& farm = NewFarm();
  farm.LoadFromFile(Path("Hill.tvx"));
  // The file name wins over both names in the bytes, "Header" and "Old Farm".
  EXPECT_EQ(farm.GetName(), "Hill");
  EXPECT_EQ(farm.GetGeneral().GetTovvrelID(), "TV-1");
  EXPECT_EQ(farm.GetGeneral().GetPriceIndex(), 4);
  EXPECT_EQ(farm.GetGeneral().GetRangeAbove(1), 102);
  EXPECT_EQ(farm.GetGeneral().GetRangeAbove(12), 124);
  EXPECT_EQ(farm.GetTovrelNotUsed().GetDescription(), "Old file");
  // Month 7 and year 2022 from the general settings become 2022 * 100 + 7.
  EXPECT_EQ(farm.GetCalendar().GetRun().GetStart1Code(), 202207);
  EXPECT_EQ(farm.GetDressingOut().GetLamb().GetPct(3), 39);
  EXPECT_EQ(farm.GetDressingOut().GetCow().GetPct(3), 50);
  ASSERT_EQ(farm.GetPlans().GetCount(), 1);
  EXPECT_EQ(GetStreamVersion(), ProgramVersion);
}

TEST_F(FarmFilesTest, AnySignatureBytesAreAccepted) {
  TFarm& farm = NewFarm();
  farm.SetName("Hill");
  TMemoryStream stream;
  farm.WriteStream(stream);
  // Overwrites the twelve bytes after the two-byte version word. The version itself has to stay,
  // as it decides how the rest is read.
  for (size_t i = 2; i < 14; ++i) stream.Bytes()[i] = 0xFF;
  TFarm& copy = NewFarm();
  stream.SetPosition(0);
  copy.ReadStream(stream);
  // Nothing left over shows that the changed bytes did not upset the reading of what follows them.
  EXPECT_EQ(stream.Remaining(), 0u);
}

TEST_F(FarmFilesTest, LegacyFileCodeNamesTheProduct) {
  // In this form the file code follows the version directly. The zeros give the reader bytes to go
  // on with, so the refusal is due to the code and not to a short stream.
  TMemoryStream stream = TLegacyBytes().Word(6306).Int(17).Zeros(64).Stream();
  TFarm& farm = NewFarm();
  EXPECT_EQ(ErrorOf([&] { farm.ReadStream(stream); }), "Tovrel Quenlar cannot open Tovrel edition 17 files.");
  EXPECT_EQ(GetStreamVersion(), ProgramVersion);
}

// The one plan is named "Plan" when read, then "Farm" by the plan list's normalising, as every single plan is.
TEST_F(FarmFilesTest, Version5070HoldsOnePlanAndTakesItsNameFromTheFile) {
  TLegacyBytes bytes;
  // The lowest version accepted after the refused range of 5000 to 5069.
  bytes.Word(5070);
  // The plan of these files carries the general settings (the old header holds nothing yet): name, run start,
  // identifier, farm name, price index, long term, auto-run, a byte passed over, four arrays of 24 floats, the
  // current calendar month.
  bytes.Text("").Int(7).Int(2022).Text("TV-1").Text("Old Farm").Int(0).Bool(false).Bool(false).Zeros(1);
  bytes.Zeros(4 * 24 * 4).Int(0);
  // Then the farm's dressing-out table in its oldest layout: a name, the percentages and the lower and upper bounds
  // of the lamb, bull and hind items.
  bytes.Text("").Zeros(3 * 6 * 4 * 3);
  bytes.Int(0);  // no older pasture records
  bytes.Int(0).Append(NoOldFeeds().Stream());  // no price sets, no feeds
  bytes.Append(NoPastoralBlocks(5070)).Int(0);  // and no mobs
  TMemoryStream stream = bytes.Stream();
  TFarm& farm = NewFarm();
  // The stream is read without a file, so the name that the farm is to take has to be set
  // beforehand.
  farm.SetFileName("Old.tvx");
  farm.ReadStream(stream);
  ASSERT_EQ(farm.GetPlans().GetCount(), 1);
  EXPECT_EQ(farm.GetPlan()->GetName(), "Farm");
  EXPECT_FALSE(farm.GetPlan()->GetLocked());
  // The reader must use up exactly the bytes laid out above; a remainder would mean that it
  // follows another layout.
  EXPECT_EQ(stream.Remaining(), 0u);
  // Files up to 6306 are named after their file, whatever their general settings say.
  EXPECT_EQ(farm.GetName(), "Old");
  EXPECT_EQ(farm.GetCalendar().GetRun().GetStart1Code(), 202207);
}

TEST_F(FarmFilesTest, PredecessorFilesGoToTheInstalledConverter) {
  // Version 4000 passes the version gates, so what refuses it here is that no converter is
  // installed.
  TMemoryStream stream = TLegacyBytes().Word(4000).Text("rest").Stream();
  WriteBytes(Path("p4.tvx"), stream.Bytes());
  TFarm& refused = NewFarm();
  EXPECT_EQ(ErrorOf([&] { refused.LoadFromFile(Path("p4.tvx")); }), PredecessorFileMessage());

  std::string seen;
  SetPredecessorConverter([&](TMemoryStream& AStream, TFarm& AFarm, TPlan& APlan) {
    // Records what the converter finds when it is called: a farm that already has one plan, named
    // "Plan", and the stream version set to that of the old file.
    seen = APlan.GetName() + "/" + std::to_string(AFarm.GetPlans().GetCount()) + "/" +
           std::to_string(GetStreamVersion());
    // Moves past all that is left, as a converter that had read the whole file would.
    AStream.Seek(static_cast<int64_t>(AStream.Remaining()));
    // The first two values come back below as the farm's description and the month in which its
    // run starts.
    return TPredecessorResult{"Converted farm", 3, false};
  });
  TFarm& farm = NewFarm();
  farm.LoadFromFile(Path("p4.tvx"));
  // The converter holds a reference to the local string, so it must be gone before the test
  // returns.
  SetPredecessorConverter({});
  EXPECT_EQ(seen, "Plan/1/4000");
  EXPECT_TRUE(farm.GetConverted());
  // A plain load leaves the farm marked as saved, but a converted one does not match the file it
  // came from.
  EXPECT_FALSE(farm.GetSaved());
  EXPECT_EQ(farm.GetCalendar().GetRun().GetStart1Month(), 3);
  EXPECT_EQ(farm.GetGeneral().GetFarmDesc(), "Converted farm");
  EXPECT_TRUE(farm.GetGeneral().GetAutoRun());
  EXPECT_EQ(GetStreamVersion(), ProgramVersion);
}

// A cloud link that refuses allocation units.
class TNoUnitsLink : public TFarmCloudLink {
public:
  TNoUnitsLink() { SetFarmCloudLink(this); }
  ~TNoUnitsLink() override { SetFarmCloudLink(nullptr); }
  bool GetAllowUnits(const TFarm&) const override { return false; }
  bool GetRetainLock(const TFarm&) const override { return false; }
  void Unlock(TFarm&) override { ++Unlocks; }
  void SplitActual(TFarm&, TFarm&) override {}
  void SplitPlan(TFarm&, TFarmData&) override {}
  int Unlocks = 0;
};

TEST_F(FarmFilesTest, ReadsKeepShowFarmletsUnlessTheCloudLinkRefusesUnits) {
  TFarm& farm = NewFarm();
  farm.SetShowFarmlets(true);
  farm.SaveToFile(Path("Hill.tvx"));
  TFarm& copy = NewFarm();
  copy.LoadFromFile(Path("Hill.tvx"));
  EXPECT_TRUE(copy.GetShowFarmlets());
  // The first copy was loaded without this link. The second load reads the same file, so the
  // changed flag can only be due to the link.
  TNoUnitsLink link;
  TFarm& refused = NewFarm();
  refused.LoadFromFile(Path("Hill.tvx"));
  EXPECT_FALSE(refused.GetShowFarmlets());
}

}  // namespace

// One known member at the top level is enough to make an object a farm, and unknown ones beside it
// are passed over. The "name" inside "x" in the second case does not count, because it is nested.
TEST_F(FarmFilesTest, AJSONObjectWithoutAnyFarmMemberIsNotAFarm) {
  const std::string notAFarm = "The file is not a Tovrel Quenlar farm file.";
  const struct {
    const char* name;
    std::string text;
    std::string want;
  } kCases[] = {
      {"one unknown member", "{\"x\":1}", notAFarm},
      {"several unknown members", "{\r\n  \"x\": {\"name\": \"A\"},\r\n  \"y\": [1, 2]\r\n}", notAFarm},
      {"a farm member among unknown ones", "{\"x\":1, \"name\": \"Kept\"}", "no error"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path("in.json");
    WriteBytes(path, std::vector<uint8_t>(c.text.begin(), c.text.end()));
    TFarm& farm = NewFarm();
    EXPECT_EQ(ErrorOf([&] { farm.LoadFromFile(path); }), c.want);
    if (c.want == "no error") {
      EXPECT_EQ(farm.GetName(), "Kept");
    }
  }
  // The same text as a zip entry has to give the same refusal as the bare file.
  const std::string text = "{\"x\":1}";
  TZipBuilder zipped;
  zipped.AddStored("data.json", std::vector<uint8_t>(text.begin(), text.end()));
  WriteBytes(Path("zipped.tvx"), zipped.Build());
  TFarm& farm = NewFarm();
  EXPECT_EQ(ErrorOf([&] { farm.LoadFromFile(Path("zipped.tvx")); }), notAFarm);
}

TEST_F(FarmFilesTest, AnEntryThatCannotBeAFarmFailsAfterItsFirstBytes) {
  const std::string parvolin3 =
      "This file cannot be opened as it was created by Parvolin 3 or earlier. (You can use Parvolin 4 to convert it "
      "into a useable format.)";
  const struct {
    const char* name;
    uint64_t zeros;
    std::string want;
  } kCases[] = {
      {"60 MB", 60000000, parvolin3},
      {"1 MB", 1000000, parvolin3},
      // Past the 64 MiB an entry may unzip to: refused from its stated size, before anything is inflated.
      {"1 GiB less one byte", (uint64_t(1) << 30) - 1,
       "The zip entry \"data\" is too large to read: 1073741823 bytes, more than the limit of 67108864 bytes."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> archive = ZipOfZeros(c.zeros);
    // The archive itself stays small, so a high peak could only come from unzipping the entry.
    ASSERT_LT(archive.size(), 1500000u);
    WriteBytes(Path("zeros.tvx"), archive);
    // A new recorder for each case, so the peak starts from 0.
    TPeakRecordingZip zip;
    TFarm& farm = NewFarm();
    EXPECT_EQ(ErrorOf([&] { farm.LoadFromFile(Path("zeros.tvx")); }), c.want);
    // Shows that the load did go through the recorder; a peak of 0 would meet the limit below
    // without proving anything. The oversized entry is exempt, as it is refused before being
    // inflated.
    if (c.want == parvolin3) EXPECT_GT(zip.PeakBytes(), 0u);
    EXPECT_LT(zip.PeakBytes(), uint64_t(64) << 20);
  }
  // The same head check passes a real farm file, however small its entry.
  TFarm& saved = NewFarm();
  saved.SaveToFile(Path("real.tvx"));
  TPeakRecordingZip zip;
  TFarm& copy = NewFarm();
  EXPECT_EQ(ErrorOf([&] { copy.LoadFromFile(Path("real.tvx")); }), "no error");
}

TEST_F(FarmFilesTest, TheHeadCheckRefusesWithTheMessagesOfTheWholeRead) {
  TFarm& farm = NewFarm();
  TMemoryStream tagged;
  farm.WriteStream2(tagged);
  std::vector<uint8_t> otherEdition = {0x54, 0x45, 0x04, 0x03};
  otherEdition.insert(otherEdition.end(), tagged.Bytes().begin(), tagged.Bytes().end());
  otherEdition[6] = 17;
  std::vector<uint8_t> unknownCode = otherEdition;
  // Differs from the entry above only in the code, 5 in place of 17, which has no edition to name.
  unknownCode[6] = 5;
  const struct {
    const char* name;
    std::vector<uint8_t> entry;
    std::string want;
  } kCases[] = {
      {"tagged, another edition", otherEdition, "Tovrel Quenlar cannot open Tovrel edition 17 files."},
      {"tagged, a code without a name", unknownCode, "Tovrel Quenlar cannot open files of this kind (code 5)."},
      {"legacy 5069", {0xCD, 0x13, 0, 0},
       "This file cannot be opened as it was created by an early pre-release version of Parvolin 5."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Past the head the entry runs on with zeros, which only the whole read would reach.
    std::vector<uint8_t> entry = c.entry;
    // Makes each entry longer than three heads, so the head check sees only its beginning and must
    // find the reason there.
    entry.resize(entry.size() + 3 * kZipHeadBytes);
    TZipBuilder builder;
    builder.Add("data", kZipDeflated, DeflateForZip(entry), entry);
    WriteBytes(Path("in.tvx"), builder.Build());
    TFarm& copy = NewFarm();
    EXPECT_EQ(ErrorOf([&] { copy.LoadFromFile(Path("in.tvx")); }), c.want);
  }
}
