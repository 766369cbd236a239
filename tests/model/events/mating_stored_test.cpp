/*
 * Checks the stored forms of a mating (legacy bytes at many program versions, tagged and JSON) and
 * those of the old mating record with its conversion. Bytes come from a writer or from a record
 * laid out by hand, a guard sets the version while they are read, and then the fields, the stream
 * position or the rewritten bytes are compared. Legacy bytes carry no field names, so a stream
 * that isn't used up exactly means the reader and the layout disagree about a version step.
 * References to other mobs are complete only after ResolveWeanMobs.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/series/missing_integer.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_numbers.h"
#include "model/events/old_mating.h"
#include "support/legacy_bytes.h"
#include "support/mating_fixture.h"
#include "support/mating_records.h"
#include "support/period_builder.h"

namespace {

// A mating with a value in every stored field that its forms carry.
void FillStoredMating(TTestMating& AMating, TFakeEventMob& AFemales) {
  AMating.GetNumbers().GetMate().SetUserCount(210);
  AMating.GetNumbers().GetMateWt().SetUserWeight(61);
  AMating.GetNumbers().GetPreg().GetWetSales().SetUserCount(3);
  AMating.GetNumbers().GetLact().GetDeaths().SetUserCount(4);
  AMating.GetNumbers().GetWeanWt().SetUserWeight(58);
  AMating.GetMate().GetSireBreed().SetBreed(brTexel);
  // User and actual values of the same quantity differ (150 and 145 here, 230 and 225 for the tail
  // number), so a reader that took one for the other would show.
  AMating.GetMate().SetPregPctUser(150);
  AMating.GetMate().SetPregPctActual(145);
  for (int i = 0; i < 4; ++i) AMating.GetScan().SetNumber(i, 10 * (i + 1));
  AMating.GetScan().SetScanned(true);
  AMating.GetBirth().SetTailNumUser(230);
  AMating.GetBirth().SetTailNumActual(225);
  AMating.GetBirth().GetTailNumFarmIQ().SetValue(12);
  AMating.GetBirth().SetFarmIQIntact(true);
  AMating.GetWean().SetWeanPctUser(120);
  AMating.GetWean().SetWeanNumActual(200);
  AMating.GetWean().SetWtFemaleActual(28);
  AMating.GetWean().SetWtMaleActual(31);
  AMating.GetWean().SetPctFemale(48);
  AMating.GetWean().SetWtFemaleUser(27);
  AMating.GetWean().SetWtMaleUser(30);
  AMating.GetWean().SetVariationMale(0.2f);
  AMating.GetWean().SetVariationFemale(0.1f);
  AMating.GetWean().SetHasEvents(true);
  AMating.GetWean().SetMobFemale(&AFemales);
  AMating.SetLactDays(95);
  // Records before 6403 read as true, so false shows that the flag really came from the stored
  // bytes.
  AMating.SetCompatibilityMode(false);
}

// Writes with the layout in force at the call, so a TLegacyLayoutGuard held by the caller changes
// the result. A string keeps the zero bytes and lets two records be compared whole.
std::string MatingLegacyBytes(const TUndoObject& AObject) {
  TMemoryStream stream;
  AObject.WriteStream(stream);
  return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

std::string MatingTaggedBytes(const TUndoObject& AObject) {
  TMemoryStream stream;
  AObject.WriteStream2(stream);
  return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

std::string MatingJSONText(const TUndoObject& AObject) {
  TMemoryStream stream;
  AObject.WriteJSON(stream, "", "", "", "");
  return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

}  // namespace

TEST(MatingStored, LegacyRoundTripAtEachVersionFrom6403) {
  TMatingFixture f;
  TFakeEventMob* females = f.AddMob("Ewe lambs");
  auto source = f.NewMating();
  FillStoredMating(*source, *females);
  source->GetGestationDaysStored().SetValue(150);
  // One set of bytes is read at both versions, since the layout is the same from 7010 to the
  // program's own version.
  const std::string bytes = MatingLegacyBytes(*source);
  for (const uint16_t version : {uint16_t{7010}, ProgramVersion}) {
    SCOPED_TRACE(version);
    auto copy = f.NewMating();
    TMemoryStream stream(bytes);
    {
      const TStreamVersionGuard guard(version);
      copy->ReadStream(stream);
    }
    EXPECT_EQ(stream.Position(), stream.Size());
    // Has to come before the rewriting and the check of the mob, as the read alone doesn't
    // complete the reference.
    copy->ResolveWeanMobs();
    EXPECT_EQ(MatingLegacyBytes(*copy), bytes);
    EXPECT_EQ(copy->GetWean().GetMobFemale(), females);
    EXPECT_FALSE(copy->GetCompatibilityMode());
    EXPECT_FALSE(copy->GetGestationDaysStored().GetExists());  // not in the legacy form
    EXPECT_EQ(copy->GetBirth().GetTailNumFarmIQ().GetValue(), 12);
  }
}

TEST(MatingStored, OlderLayoutsLeaveOutWhatTheirProgramDoesNotRead) {
  TMatingFixture f;
  TFakeEventMob* females = f.AddMob("Ewe lambs");
  auto source = f.NewMating();
  FillStoredMating(*source, *females);
  const std::string full = MatingLegacyBytes(*source);
  // The flags add up: a layout for 6.3.71 also has to suit the two later programs, so it sets all
  // three. It leaves out 5 + 1 bytes for the imported number and its flag and 1 byte for each of
  // two more flags, 8 in all; the other two layouts leave out 6.
  const struct {
    const char* Name;
    bool L6371, L645, L646;
    uint16_t Version;  // of the program the layout is for
    size_t LeftOut;    // bytes
  } kCases[] = {
      // The imported tail number (5 bytes) and its flag; 6.3.71 also the wean module's HasEvents and the
      // mating's CompatibilityMode.
      {"6.3.71", true, true, true, 6371, 6 + 2},
      {"6.4.5", false, true, true, 6405, 6},
      {"6.4.6", false, false, true, 6406, 6},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    std::string old;
    {
      // This guard covers the writing only, and the version guard below the reading only. Each
      // ends with its block, so that neither affects the other step.
      const TLegacyLayoutGuard layout(c.L6371, c.L645, c.L646);
      old = MatingLegacyBytes(*source);
    }
    EXPECT_EQ(old.size() + c.LeftOut, full.size());
    auto copy = f.NewMating();
    TMemoryStream stream(old);
    {
      const TStreamVersionGuard guard(c.Version);
      copy->ReadStream(stream);
    }
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(copy->GetBirth().GetStoredTailNumActual(), 225);
    EXPECT_FLOAT_EQ(copy->GetWean().GetVariationFemale(), 0.1f);
    // The source has the flag set. Where the layout leaves it out it reads as false, and in the
    // other two it survives.
    EXPECT_EQ(copy->GetWean().GetHasEvents(), !c.L6371);
  }
}

TEST(MatingStored, TaggedAndJSONRoundTrips) {
  TMatingFixture f;
  TFakeEventMob* females = f.AddMob("Ewe lambs");
  auto source = f.NewMating();
  FillStoredMating(*source, *females);
  source->GetGestationDaysStored().SetValue(150);
  source->GetBirthSpreadDaysStored().SetValue(12);

  auto tagged = f.NewMating();
  TMemoryStream stream(MatingTaggedBytes(*source));
  tagged->ReadStream2(stream);
  tagged->ResolveWeanMobs();
  // Comparing the rewritten bytes covers the stored fields that have no check of their own here.
  EXPECT_EQ(MatingTaggedBytes(*tagged), MatingTaggedBytes(*source));
  EXPECT_EQ(tagged->GetBirthSpreadDays(), 12);
  EXPECT_EQ(tagged->GetWean().GetMobFemale(), females);

  const std::string json = MatingJSONText(*source);
  auto read = f.NewMating();
  TMemoryStream jsonStream(json);
  read->ReadJSON(jsonStream);
  read->ResolveWeanMobs();
  EXPECT_EQ(MatingJSONText(*read), json);
  EXPECT_EQ(read->GetGestationDays(), 150);

  // Each search starts where the last key was found, so the loop checks the order of the keys as
  // well as their presence. The quotes belong to the keys: without them "mate" would also be found
  // inside "mateDate".
  size_t at = 0;
  for (const char* key : {"\"mate\"", "\"scan\"", "\"birth\"", "\"wean\"", "\"lactDays\"", "\"mateDate\"",
                          "\"numbers\"", "\"compatibilityMode\"", "\"gestationDays\"", "\"birthSpreadDays\""}) {
    const size_t next = json.find(key, at);
    ASSERT_NE(next, std::string::npos) << key;
    at = next;
  }
}

TEST(MatingStored, ScanModuleOwnOrder) {
  TMatingFixture f;
  auto m = f.NewMating();
  for (int i = 0; i < 4; ++i) m->GetScan().SetNumber(i, i + 1);
  m->GetScan().SetScanned(true);
  TLegacyBytes want;
  // The numbers of slots 0 to 3 are 1 to 4, but they are stored in the slot order 0, 3, 1, 2, so
  // the bytes hold 1, 4, 2, 3. They are laid out by hand because a round trip wouldn't notice a
  // change of order made in both the writer and the reader.
  want.Bool(true).Int(1).Int(4).Int(2).Int(3).Double(m->GetScan().GetStoredScanDate());
  const TMemoryStream wanted = want.Stream();
  EXPECT_EQ(MatingLegacyBytes(m->GetScan()), std::string(wanted.Bytes().begin(), wanted.Bytes().end()));
}

TEST(MatingStored, VersionStepsOfNumbersAndTheOldFlag) {
  TMatingFixture f;
  // The rows stand on both sides of each step: OldMated changes between 6205 and 6206, the mate's
  // user count between 6206 and 6207, and the compatibility mode between 6402 and 6403.
  const struct {
    int Version;
    bool OldMated;
    int32_t MateUserCount;
    bool Compatibility;
  } kCases[] = {{6205, false, 190, true}, {6206, true, 190, true}, {6207, true, -1, true},
                {6402, true, -1, true},   {6403, true, -1, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Version);
    auto m = f.NewMating();
    // Planted before the read: a reader that left this count alone would leave 77 behind.
    m->GetNumbers().GetTail().SetUserCount(77);
    TMemoryStream stream = MatingRecordOf({.Version = c.Version});
    {
      const TStreamVersionGuard guard(static_cast<uint16_t>(c.Version));
      m->ReadStream(stream);
    }
    EXPECT_EQ(stream.Position(), stream.Size());
    EXPECT_EQ(m->OldMated, c.OldMated);
    EXPECT_EQ(m->GetNumbers().GetTail().GetUserCount(), -1);  // cleared or read
    EXPECT_EQ(m->GetNumbers().GetMate().GetUserCount(), c.MateUserCount);
    EXPECT_EQ(m->GetCompatibilityMode(), c.Compatibility);
    EXPECT_EQ(m->GetStoredMateDate(), Day(2021, 4, 16));
    EXPECT_EQ(m->GetScan().GetNumber3(), 3);
  }
}

TEST(MatingStored, OverridesBefore6308BecomeActuals) {
  TMatingFixture f;
  auto m = f.NewMating();
  TMemoryStream stream = MatingRecordOf({.Version = 6300,
                                         .MateField = ufPregPct,
                                         .MateAmount = 140,
                                         .BirthField = ufTailNum,
                                         .BirthAmount = 950,
                                         .WeanField = ufWeanNum,
                                         .WeanAmount = 900,
                                         .WtFemaleUser = 27,
                                         .WtMaleUser = 30});
  {
    const TStreamVersionGuard guard(6300);
    m->ReadStream(stream);
  }
  // Each override moves to the actual value of the same quantity (140, 950 and 900), and the user
  // amount goes back to -1, for none. The user weaning weights of 27 and 30 move in the same way,
  // but their empty value is 0.
  EXPECT_EQ(m->GetMate().GetPregPctActual(), 140);
  EXPECT_EQ(m->GetMate().GetUserAmount(), -1);
  EXPECT_EQ(m->GetBirth().GetStoredTailNumActual(), 950);
  EXPECT_EQ(m->GetBirth().GetUserAmount(), -1);
  EXPECT_EQ(m->GetWean().GetWeanNumActual(), 900);
  EXPECT_EQ(m->GetWean().GetWtFemaleActual(), 27);
  EXPECT_EQ(m->GetWean().GetWtMaleActual(), 30);
  EXPECT_EQ(m->GetWean().GetUserAmount(), -1);
  EXPECT_EQ(m->GetWean().GetWtFemaleUser(), 0);
  EXPECT_EQ(m->GetWean().GetVariationMale(), 0.15f);  // below 6305
  EXPECT_EQ(m->GetNumbers().GetMate().GetUserCount(), -1);
}

TEST(MatingStored, LongTermFarmsDropNumberOverrides) {
  // An override given as a head number isn't kept in a long-term run. Sheep fall back to
  // ufBreedEffic, beef and deer to ufPregPct, and for deer ufBreedEffic is replaced too. The last
  // row already has the field its species falls back to, so it is kept.
  const struct {
    TSpecies Species;
    uint8_t MateField;
    TPregUserField WantMate;
  } kCases[] = {{spSheep, ufPregNum, ufBreedEffic}, {spBeef, ufPregNum, ufPregPct}, {spDeer, ufBreedEffic, ufPregPct},
                {spSheep, ufBreedEffic, ufBreedEffic}};
  for (const auto& c : kCases) {
    // The field is a uint8_t, which a stream would print as a character, so it is turned into an
    // int.
    SCOPED_TRACE(testing::Message() << c.Species << " " << int{c.MateField});
    TMatingFixture f;
    f.Farm.LongTerm = true;
    auto m = f.NewMating(c.Species);
    TMemoryStream stream = MatingRecordOf({.Version = 7010,
                                           .MateField = c.MateField,
                                           .MateAmount = 2.5f,
                                           .BirthField = ufTailNum,
                                           .BirthAmount = 90,
                                           .WeanField = ufWeanNum,
                                           .WeanAmount = 80});
    {
      const TStreamVersionGuard guard(7010);
      m->ReadStream(stream);
    }
    EXPECT_EQ(m->GetMate().GetUserField(), c.WantMate);
    // The amount of 2.5 belongs to its field: it stays where the field was kept and becomes -1
    // where the field changed, since it would mean something else there.
    EXPECT_EQ(m->GetMate().GetUserAmount(), c.WantMate == c.MateField ? 2.5f : -1);
    // The tail and wean numbers are dropped in every row, whatever the species: the field becomes
    // the loss, with no amount.
    EXPECT_EQ(m->GetBirth().GetUserField(), ufTailLoss);
    EXPECT_EQ(m->GetBirth().GetUserAmount(), -1);
    EXPECT_EQ(m->GetWean().GetUserField(), ufWeanLoss);
    EXPECT_EQ(m->GetWean().GetUserAmount(), -1);
  }
}

TEST(MatingStored, ImportedTailNumberFrom7010) {
  TMatingFixture f;
  // 7009 is the last version whose record has no imported tail number, so the two versions take
  // the reader down both ways.
  for (const int version : {7009, 7010}) {
    SCOPED_TRACE(version);
    auto m = f.NewMating();
    TMemoryStream stream = MatingRecordOf({.Version = version, .FarmIQ = 44});
    {
      const TStreamVersionGuard guard(static_cast<uint16_t>(version));
      m->ReadStream(stream);
    }
    EXPECT_EQ(stream.Position(), stream.Size());
    EXPECT_EQ(m->GetBirth().GetTailNumFarmIQ().GetExists(), version == 7010);
    EXPECT_EQ(m->GetBirth().GetFarmIQIntact(), version == 7010);
    // The record has no actual tail number of its own, so the getter gives the imported 44 where
    // there is one, and -1 otherwise.
    EXPECT_EQ(m->GetBirth().GetTailNumActual(), version == 7010 ? 44 : -1);
    EXPECT_EQ(m->GetWean().GetHasEvents(), true);
  }
}

// Version 6128: the modules are not in the record; the mating's old inline fields rebuild them.
TEST(MatingStored, InlineFieldsOf6128) {
  TMatingFixture f;
  // The mating is expected to end up with its mob's sire breed, so the mob gets one to recognise.
  f.Mob->SireBreed = brPerendale;
  auto m = f.NewMating();
  TMemoryStream stream = MatingRecordOf6128();
  {
    const TStreamVersionGuard guard(6128);
    m->ReadStream(stream);
  }
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_TRUE(m->OldMated);
  EXPECT_EQ(m->GetLactDays(), 92);
  EXPECT_EQ(m->GetMate().GetSireBreed().GetBreed(), brPerendale);
  EXPECT_EQ(m->GetNumbers().GetMate().GetUserCount(), 190);
  EXPECT_EQ(m->GetNumbers().GetMateWt().GetUserWeight(), 63);
  // The scan date comes out as 42 days after mating: 16 April gives 28 May 2021.
  EXPECT_EQ(m->GetScan().GetStoredScanDate(), Day(2021, 4, 16) + 42);
  EXPECT_EQ(m->GetScan().GetNumber0(), 2);
  EXPECT_EQ(m->GetScan().GetNumber1(), 40);
  EXPECT_EQ(m->GetScan().GetNumber2(), 120);
  EXPECT_EQ(m->GetScan().GetNumber3(), 30);
  EXPECT_EQ(m->GetMate().GetUserField(), ufBreedEffic);
  EXPECT_FLOAT_EQ(m->GetMate().GetUserAmount(), 2.6f);
  EXPECT_EQ(m->GetBirth().GetUserField(), ufTailLoss);
  EXPECT_EQ(m->GetBirth().GetUserAmount(), 12);
  EXPECT_EQ(m->GetWean().GetUserAmount(), 4);
  // One weaning weight of 28 is split by sex so that the mean stays 28: 28 x 1.068 = 29.904 for
  // males and 28 x 0.932 = 26.096 for females. The tolerance allows for float storage.
  EXPECT_NEAR(m->GetWean().GetWtFemaleUser(), 28 * (2 - 1.068), 1e-4);
  EXPECT_NEAR(m->GetWean().GetWtMaleUser(), 28 * 1.068, 1e-4);
  EXPECT_EQ(m->GetWean().GetIndexFemale(), 3);
  EXPECT_EQ(m->GetWean().GetIndexMale(), -1);
  EXPECT_TRUE(m->GetCompatibilityMode());
}

TEST(MatingStored, InlineUserNumbersOf6125) {
  TMatingFixture f;
  auto m = f.NewMating();
  TLegacyBytes b;
  // The values have to stand in the order and the sizes in which the reader takes them. One moved
  // or resized shifts all that follow, which the position check below would bring out.
  b.Int(90).Zeros(8).Bool(true).Double(Day(2021, 4, 16)).Int(-1).Single(0);
  b.Double(Day(2021, 7, 1)).Zeros(6).Int(0).Int(0).Int(0).Int(0);
  b.Single(0).Single(0).Single(0).Single(0).Single(0).Single(0);
  b.Int(-1).Int(-1);
  b.Int(180).Int(210).Single(155);  // wean number, tail number, pregnancy percentage
  TMemoryStream stream = b.Stream();
  {
    const TStreamVersionGuard guard(6125);
    m->ReadStream(stream);
  }
  EXPECT_EQ(stream.Position(), stream.Size());
  // This record has a scan date of its own, which is kept. It isn't replaced by the mating date
  // plus 42 days, as found for the 6128 record.
  EXPECT_EQ(m->GetScan().GetStoredScanDate(), Day(2021, 7, 1));
  // The record gives only the three amounts, without saying which field each overrides. The read
  // sets the fields as well: pregnancy percentage, tail number and wean number.
  EXPECT_EQ(m->GetMate().GetUserField(), ufPregPct);
  EXPECT_EQ(m->GetMate().GetUserAmount(), 155);
  EXPECT_EQ(m->GetBirth().GetUserField(), ufTailNum);
  EXPECT_EQ(m->GetBirth().GetUserAmount(), 210);
  EXPECT_EQ(m->GetWean().GetUserField(), ufWeanNum);
  EXPECT_EQ(m->GetWean().GetUserAmount(), 180);
}

TEST(MatingStored, TruncatedRecordRaisesTheReadError) {
  TMatingFixture f;
  auto m = f.NewMating();
  const std::string bytes = MatingLegacyBytes(*m);
  // The stream ends 3 bytes short, so everything but the end of the record can be read and the
  // error has to come from there. No guard is needed, as writing and reading both use the version
  // in force.
  TMemoryStream stream(bytes.substr(0, bytes.size() - 3));
  EXPECT_THROW(m->ReadStream(stream), TReadError);
}

TEST(OldMating, ReaderVersionSteps) {
  // The same object goes through all the blocks, so a field that a layout lacks keeps the value of
  // the earlier read. The order of the blocks therefore matters to the checks.
  TOldMating old(nullptr);
  // These are the values just outside the half-months 1 to 24 on either side, and both are read as
  // 1.
  for (const int32_t wild : {0, 25}) {
    TMemoryStream stream = TLegacyBytes().Single(1).Single(1).Single(0).Bool(true).Bool(false).Int(wild).Single(55)
                               .Single(5).Int(20).Stream();
    const TStreamVersionGuard guard(5567);
    old.ReadStream(stream);
    EXPECT_EQ(old.GetMateDate(), 1);
  }
  {
    // Next to 5567, this layout lacks the weaning percentage adjustment and the mate weeks, and it
    // ends with four more bytes that the reader has to step over.
    TMemoryStream stream = TLegacyBytes().Single(1.5f).Single(60).Bool(true).Bool(true).Int(8).Single(52).Int(22)
                               .Zeros(4).Stream();
    const TStreamVersionGuard guard(5566);
    old.ReadStream(stream);
    EXPECT_EQ(stream.Position(), stream.Size());
    EXPECT_EQ(old.GetAdjustWeanWt(), 1.5f);
    EXPECT_EQ(old.GetAdjustWeanPct(), 1);  // not in 5566
    EXPECT_EQ(old.GetDamWeanWt(), 60);
    EXPECT_TRUE(old.GetMatedLastYear());
    EXPECT_EQ(old.GetMateDate(), 8);
    EXPECT_EQ(old.GetMateWeeks(), 5);  // kept from the earlier read
    EXPECT_EQ(old.GetWeanDate(), 22);
  }
  {
    // The two flags differ in this record, so the check of GetMatedLastYear shows that it is the
    // first of them. In the 5566 record both are true and couldn't tell.
    TMemoryStream stream = TLegacyBytes().Single(0.5f).Single(0.8f).Single(61).Bool(false).Bool(true).Int(9)
                               .Single(53).Single(6).Int(23).Stream();
    const TStreamVersionGuard guard(5567);
    old.ReadStream(stream);
    EXPECT_EQ(stream.Position(), stream.Size());
    EXPECT_EQ(old.GetAdjustWeanPct(), 0.8f);
    EXPECT_EQ(old.GetMateWeeks(), 6);
    EXPECT_FALSE(old.GetMatedLastYear());
  }
  {
    // The oldest layout here starts straight at a flag, which ends up in TmpExists. It has no
    // adjustments, no dam weight and no mate weeks.
    TMemoryStream stream = TLegacyBytes().Bool(true).Int(3).Single(50).Int(20).Zeros(4).Stream();
    const TStreamVersionGuard guard(5500);
    old.ReadStream(stream);
    EXPECT_EQ(stream.Position(), stream.Size());
    EXPECT_TRUE(old.TmpExists);
    EXPECT_EQ(old.GetMateDate(), 3);
  }
}

TEST(OldMating, SettersRefuseOutOfRangeValues) {
  TMatingFixture f;
  TOldMating old(f.Mob);
  EXPECT_FALSE(old.Creating);
  // Taken after construction, so that only the notice of the refused value is counted.
  const int changes = f.Mob->Changes;
  old.SetAdjustWeanWt(2.5f);
  EXPECT_EQ(old.GetAdjustWeanWt(), 1);
  EXPECT_EQ(f.Mob->Changes, changes + 1);  // the notice that shows the old value again
  old.SetAdjustWeanWt(2);
  EXPECT_EQ(old.GetAdjustWeanWt(), 2);
  // Setters and getters go in as member pointers, so that one loop serves four fields. The values
  // of a row lie on either side of a limit: a dam weight of 1000 is refused and 999 taken. A
  // weaning percentage adjustment of 0 is allowed, but a mate weight of 0 is not.
  const struct {
    void (TOldMating::*Set)(float);
    float (TOldMating::*Get)() const;
    float Refused, Accepted;
  } kCases[] = {{&TOldMating::SetAdjustWeanPct, &TOldMating::GetAdjustWeanPct, -0.1f, 0},
                {&TOldMating::SetDamWeanWt, &TOldMating::GetDamWeanWt, 1000, 999},
                {&TOldMating::SetMateWt, &TOldMating::GetMateWt, 0, 0.5f},
                {&TOldMating::SetMateWeeks, &TOldMating::GetMateWeeks, 20, 19}};
  for (const auto& c : kCases) {
    // The brackets around the member access are needed because a call binds more tightly than the
    // .* operator.
    const float before = (old.*c.Get)();
    (old.*c.Set)(c.Refused);
    EXPECT_EQ((old.*c.Get)(), before);
    (old.*c.Set)(c.Accepted);
    EXPECT_EQ((old.*c.Get)(), c.Accepted);
  }
  // The wean date takes 99, although there are only 24 half-months: this setter doesn't refuse it
  // as the ones above refuse their values.
  old.SetWeanDate(99);
  EXPECT_EQ(old.GetWeanDate(), 99);
  old.SetMateDate(5);  // a reader takes a mate date outside 1..24 as 1

  TOldMating copy(nullptr);
  TMemoryStream stream(MatingLegacyBytes(old));
  copy.ReadStream(stream);
  EXPECT_EQ(MatingLegacyBytes(copy), MatingLegacyBytes(old));
  TOldMating tagged(nullptr);
  TMemoryStream tagStream(MatingTaggedBytes(old));
  tagged.ReadStream2(tagStream);
  // The copy read from the tagged form is compared through its JSON text, which is readable when
  // the two differ.
  EXPECT_EQ(MatingJSONText(tagged), MatingJSONText(old));
}

TEST(OldMating, ConvertedIntoMatingsOfThreeYears) {
  TMatingFixture f;
  TOldMating old(nullptr);
  // Half-months run from 1 to 24 through the year: odd numbers start on the 1st of a month and
  // even ones on the 16th.
  old.SetMateDate(7);   // 1 April
  old.SetWeanDate(24);  // 16 December
  const double kMate[] = {Day(2019, 4, 1), Day(2020, 4, 1), Day(2021, 4, 1)};
  // Index 2 gives the latest mating, and each step down goes back one year.
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(index);
    auto m = f.NewMating();
    m->ConvertFromOldMating(old, index);
    EXPECT_TRUE(m->Converted);
    EXPECT_EQ(m->GetMateDate(), kMate[index]);
    // For index 0 this goes back 24 months, from 16 December 2021 to 16 December 2019.
    EXPECT_EQ(m->GetWeanDate(), IncMonth(Day(2021, 12, 16), 12 * (index - 2)));
  }
  old.SetWeanDate(12);  // 16 June, before the birth: the next year's
  auto m = f.NewMating();
  m->ConvertFromOldMating(old, 2);
  EXPECT_EQ(m->GetWeanDate(), Day(2022, 6, 16));
  old.SetMateDate(14);  // 16 July: the run's first month, so 2020
  old.SetWeanDate(0);   // damaged: read as the first half-month
  // The mating converted above is used again, so the second conversion has to replace both dates
  // of the first.
  m->ConvertFromOldMating(old, 2);
  EXPECT_EQ(m->GetMateDate(), Day(2020, 7, 16));
  // 1 January 2020 would lie before the mating of 16 July 2020, so weaning moves on to the next
  // year.
  EXPECT_EQ(m->GetWeanDate(), Day(2021, 1, 1));
}
