// The mob list's stored forms and the steps that settle its read. The mobs' own records are those of the stored test
// mobs (support/stored_test_mob.h), so that the list's part shows on small streams.
#include <gtest/gtest.h>

#include <string>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/feed/ration.h"
#include "model/feed/ration_item.h"
#include "support/enterprise_plan.h"
#include "support/legacy_bytes.h"
#include "support/stored_test_mob.h"

namespace {

// A plan whose enterprises hold stored test mobs.
struct TStoredScene {
  TEnterprisePlan S;
  TStoredMobSpecies Stored;

  TStoredTestMob& Add(TEnterprise& AEnt, const std::string& AName, TSexType ASex) {
    // The cast is unchecked, so it relies on AddMob handing back a TStoredTestMob in this scene.
    auto& mob = static_cast<TStoredTestMob&>(S.AddMob(AEnt, AName));
    mob.GetMobClass().GetSex().SetSex(ASex);
    return mob;
  }
};

TMating& AddMating(TMob& AMob, double AMateDate, double AWeanDate) {
  TMating& mating = *AMob.GetMatings()->AddMating();
  mating.SetMateDate(AMateDate);
  mating.SetWeanDate(AWeanDate);
  return mating;
}

std::string ListMobName(const TMob& AMob) { return AMob.GetNames().GetByCode(202007); }

}  // namespace

// Each threshold is tested from both sides: the weaning mob is linked from 6118 on, and the daily
// per head rule is found from 6122 on, with a daily total below that. 6100 and 6130 stand well
// clear of both.
TEST(MobListStoreTest, TheLegacyReadStepsFollowTheVersion) {
  const struct {
    uint16_t Version;
    TRationRule Rule;
    bool WeanMobResolved;
  } kCases[] = {{6100, rrDailyTotal, false}, {6117, rrDailyTotal, false}, {6118, rrDailyTotal, true},
                {6121, rrDailyTotal, true},  {6122, rrDailyPerHead, true}, {6130, rrDailyPerHead, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Version);
    TStoredScene f;
    TEnterprise& from = f.S.AddEnterprise(spSheep, "Flock");
    TStoredTestMob& ewes = f.Add(from, "Ewes", sxEwe);
    TStoredTestMob& rams = f.Add(from, "Ram lambs", sxRam);
    AddMating(ewes, EncodeDate(2020, 4, 16), EncodeDate(2020, 12, 1)).GetWean().SetMobMale(&rams);
    TMemoryStream stream;
    // Written outside the version guard, so each case reads the same kind of bytes and the version
    // alone makes the results differ.
    from.GetMobs().WriteStream(stream);
    TEnterprise& to = f.S.AddEnterprise(spSheep, "Copy");
    stream.SetPosition(0);
    {
      TStreamVersionGuard version(c.Version);
      to.GetMobs().ReadStream(stream);
    }
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_EQ(to.GetMobs().GetCount(), 2);
    TMob& copy = *to.GetMobs().GetMob(0);
    EXPECT_EQ(ListMobName(copy), "Ewes");
    EXPECT_EQ(copy.GetRation(1).GetRationItem(0)->GetRule(), c.Rule);
    // A resolved link points at the ram lambs in the copy's own list, not back at the source mob;
    // an older version leaves it null.
    EXPECT_EQ(copy.GetMatings()->GetMating(0)->GetWean().GetMobMale(),
              c.WeanMobResolved ? to.GetMobs().GetMob(1) : nullptr);
  }
}

// A mob stored as osBorn with a link to its dam is rewritten on a legacy read: the link and the
// state are cleared, and the dam's mating takes the mob as its female or male weaning mob, by sex.
TEST(MobListStoreTest, ABornMobBecomesTheWeaningMobOfItsDamsMatingWeanedThisYear) {
  for (const TSexType sex : {sxEwe, sxRam}) {
    SCOPED_TRACE(sex);
    TStoredScene f;
    TEnterprise& from = f.S.AddEnterprise(spSheep, "Flock");
    TStoredTestMob& ewes = f.Add(from, "Ewes", sxEwe);
    TStoredTestMob& lambs = f.Add(from, "Lambs", sex);
    // The run is July 2020 to June 2021: the first mating weans after it, the second in it.
    AddMating(ewes, EncodeDate(2020, 3, 1), EncodeDate(2021, 8, 1));
    AddMating(ewes, EncodeDate(2020, 4, 16), EncodeDate(2020, 12, 1));
    lambs.SetOtherMob(&ewes);
    lambs.SetOpenState(osBorn);
    TMemoryStream stream;
    from.GetMobs().WriteStream(stream);
    TEnterprise& to = f.S.AddEnterprise(spSheep, "Copy");
    stream.SetPosition(0);
    {
      TStreamVersionGuard version(6130);
      to.GetMobs().ReadStream(stream);
    }
    ASSERT_EQ(to.GetMobs().GetCount(), 2);
    TMob& dam = *to.GetMobs().GetMob(0);
    TMob& born = *to.GetMobs().GetMob(1);
    EXPECT_EQ(born.GetRawOpenState(), osNone);
    EXPECT_EQ(born.GetOtherMobObject(), nullptr);
    // Index 1 is the mating that weans on 1 December 2020, inside the run. Index 0 weans on 1
    // August 2021 and must keep both weaning mobs null, though it comes first in the list.
    TMating& weaned = *dam.GetMatings()->GetMating(1);
    TMating& before = *dam.GetMatings()->GetMating(0);
    const bool female = sex == sxEwe;
    EXPECT_EQ(weaned.GetWean().GetMobFemale(), female ? &born : nullptr);
    EXPECT_EQ(weaned.GetWean().GetMobMale(), female ? nullptr : &born);
    EXPECT_EQ(female ? weaned.WeanEventFemaleUID : weaned.WeanEventMaleUID, -1);
    EXPECT_EQ(before.GetWean().GetMobFemale(), nullptr);
    EXPECT_EQ(before.GetWean().GetMobMale(), nullptr);
  }
}

// The tagged form is a count, then a species byte and a record for each mob. The skipped mob's
// record must still be read past, or Steers would start at the wrong byte; the legacy form refuses
// an unknown species instead.
TEST(MobListStoreTest, TheTaggedFormSkipsAMobOfASpeciesItCannotMake) {
  TStoredScene f;
  TEnterprise& from = f.S.AddEnterprise(spSheep, "Flock");
  TMob& ewes = f.Add(from, "Ewes", sxEwe);
  TMob& goats = f.Add(from, "Goats", sxEwe);
  TEnterprise& cattle = f.S.AddEnterprise(spBeef, "Cattle");
  TMob& steers = f.Add(cattle, "Steers", sxSteer);
  TMemoryStream stream;
  TUndoObject::WriteInt(stream, 3);
  stream.WriteByte(spSheep);
  ewes.WriteStream2(stream);
  stream.WriteByte(7);
  goats.WriteStream2(stream);
  stream.WriteByte(spBeef);
  steers.WriteStream2(stream);
  // The copy is a sheep enterprise, so a beef Steers at the end shows that the species comes from
  // the tag and not from the enterprise.
  TEnterprise& to = f.S.AddEnterprise(spSheep, "Copy");
  stream.SetPosition(0);
  to.GetMobs().ReadStream2(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  ASSERT_EQ(to.GetMobs().GetCount(), 2);
  EXPECT_EQ(ListMobName(*to.GetMobs().GetMob(0)), "Ewes");
  EXPECT_EQ(to.GetMobs().GetMob(0)->GetSpecies(), spSheep);
  EXPECT_EQ(ListMobName(*to.GetMobs().GetMob(1)), "Steers");
  EXPECT_EQ(to.GetMobs().GetMob(1)->GetSpecies(), spBeef);
}

// The links run both ways through the list. Hinds is read before Fawns exists, so its weaning link
// can't be settled until the later mob has been read; the two links from Fawns point back to a mob
// already there.
TEST(MobListStoreTest, TheTaggedFormRoundTripsWithItsSizeAndResolvesTheLinks) {
  TStoredScene f;
  TEnterprise& from = f.S.AddEnterprise(spDeer, "Herd");
  TStoredTestMob& hinds = f.Add(from, "Hinds", sxHind);
  TStoredTestMob& fawns = f.Add(from, "Fawns", sxHind);
  AddMating(hinds, EncodeDate(2020, 4, 1), EncodeDate(2021, 2, 1)).GetWean().SetMobFemale(&fawns);
  fawns.SetOtherMob(&hinds);
  fawns.GetGrazeSourcePointer().SetObject(&hinds);
  TMemoryStream stream;
  from.GetMobs().WriteStream2(stream);
  // GetSize has to match the bytes written exactly, the count and species tags included.
  EXPECT_EQ(static_cast<size_t>(from.GetMobs().GetSize()), stream.Size());
  TEnterprise& to = f.S.AddEnterprise(spDeer, "Copy");
  stream.SetPosition(0);
  to.GetMobs().ReadStream2(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  ASSERT_EQ(to.GetMobs().GetCount(), 2);
  TMob& copyHinds = *to.GetMobs().GetMob(0);
  TMob& copyFawns = *to.GetMobs().GetMob(1);
  EXPECT_EQ(copyHinds.GetSpecies(), spDeer);
  EXPECT_EQ(copyFawns.GetOtherMobObject(), &copyHinds);
  EXPECT_EQ(copyFawns.GetGrazeSourcePointer().GetObject(), &copyHinds);
  EXPECT_EQ(copyHinds.GetMatings()->GetMating(0)->GetWean().GetMobFemale(), &copyFawns);
}

// The weaning on 1 December 2020 falls in the run, so a legacy read would turn osBorn into a
// weaning link. JSON keeps the state and the link to the dam as stored, and still resolves the
// links between the copied mobs.
TEST(MobListStoreTest, JSONTakesTheEnterprisesSpeciesAndConvertsNothing) {
  TStoredScene f;
  TEnterprise& from = f.S.AddEnterprise(spBeef, "Cattle");
  TStoredTestMob& cows = f.Add(from, "Cows", sxHeifer);
  TStoredTestMob& calves = f.Add(from, "Calves", sxHeifer);
  AddMating(cows, EncodeDate(2019, 11, 6), EncodeDate(2020, 12, 1)).GetWean().SetMobFemale(&calves);
  calves.SetOtherMob(&cows);
  calves.SetOpenState(osBorn);
  TMemoryStream stream;
  from.GetMobs().WriteJSON(stream, "", "", "", "");
  TEnterprise& to = f.S.AddEnterprise(spBeef, "Copy");
  stream.SetPosition(0);
  to.GetMobs().ReadJSON(stream);
  ASSERT_EQ(to.GetMobs().GetCount(), 2);
  TMob& copyCows = *to.GetMobs().GetMob(0);
  TMob& copyCalves = *to.GetMobs().GetMob(1);
  EXPECT_EQ(copyCows.GetSpecies(), spBeef);
  EXPECT_EQ(ListMobName(copyCalves), "Calves");
  EXPECT_EQ(copyCalves.GetRawOpenState(), osBorn);
  EXPECT_EQ(copyCalves.GetOtherMobObject(), &copyCows);
  EXPECT_EQ(copyCows.GetMatings()->GetMating(0)->GetWean().GetMobFemale(), &copyCalves);
  // The legacy read gives a ration item here; JSON leaves the ration empty.
  EXPECT_EQ(copyCows.GetRation(1).GetCount(), 0);
}

// Legacy and tagged streams name dairy in their species byte, while the JSON has no species and
// gets it from the dairy enterprise. The tagged record is that of a sheep mob, so the byte alone
// stops the read.
TEST(MobListStoreTest, AStoredDairyMobStopsTheRead) {
  TStoredScene f;
  TEnterprise& sheep = f.S.AddEnterprise(spSheep, "Flock");
  TMob& ewes = f.Add(sheep, "Ewes", sxEwe);
  TMemoryStream tagged;
  TUndoObject::WriteInt(tagged, 1);
  tagged.WriteByte(spDairy);
  ewes.WriteStream2(tagged);
  TMemoryStream legacy = TLegacyBytes().Int(1).Byte(spDairy).Text("Cows").Stream();
  TEnterprise& dairy = f.S.AddEnterprise(spDairy, "Dairy");
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form);
    TMemoryStream json(std::string("[{\"names\": []}]"));
    TMemoryStream& stream = form == 0 ? legacy : form == 1 ? tagged : json;
    stream.SetPosition(0);
    try {
      if (form == 0) dairy.GetMobs().ReadStream(stream);
      if (form == 1) dairy.GetMobs().ReadStream2(stream);
      if (form == 2) dairy.GetMobs().ReadJSON(stream);
      // Reached when no error was raised; it marks the failure without leaving the loop, so the
      // other forms still run.
      ADD_FAILURE() << "read";
    } catch (const TReadError& e) {
      EXPECT_STREQ(e.what(), "This Version of Tovrel does not support Dairy mobs.");
    }
    EXPECT_EQ(dairy.GetMobs().GetCount(), 0);
  }
}

TEST(MobListStoreTest, BadCountsAndSpeciesAreRefusedBeforeAnyMobIsMade) {
  // A negative count gets the same message as one that is too large: a million mobs can't fit in
  // the few bytes that follow.
  const struct {
    const char* Name;
    TLegacyBytes Bytes;
    const char* Message;
  } kCases[] = {
      {"negative count", TLegacyBytes().Int(-1).Byte(0), "A stored list holds more items than the data that holds it."},
      {"count past the end", TLegacyBytes().Int(1000000).Byte(0).Text("Ewes"),
       "A stored list holds more items than the data that holds it."},
      {"unknown species", TLegacyBytes().Int(1).Byte(9).Text("Goats"), "A stored mob has the unknown species 9."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TStoredScene f;
    TEnterprise& ent = f.S.AddEnterprise(spSheep, "Flock");
    // This mob shows that the list is emptied even though the read fails: the count ends at 0, not
    // 1.
    f.Add(ent, "Old", sxEwe);
    TMemoryStream stream = c.Bytes.Stream();
    try {
      ent.GetMobs().ReadStream(stream);
      ADD_FAILURE() << "read";
    } catch (const TReadError& e) {
      EXPECT_STREQ(e.what(), c.Message);
    }
    EXPECT_EQ(ent.GetMobs().GetCount(), 0);
  }
  // The tagged count is checked the same way.
  TStoredScene f;
  TEnterprise& ent = f.S.AddEnterprise(spSheep, "Flock");
  TMemoryStream tagged;
  // 70000 mobs are promised and one byte follows.
  TUndoObject::WriteInt(tagged, 70000);
  tagged.WriteByte(spSheep);
  tagged.SetPosition(0);
  EXPECT_THROW(ent.GetMobs().ReadStream2(tagged), TReadError);
  EXPECT_EQ(ent.GetMobs().GetCount(), 0);
}

TEST(MobListStoreTest, ATruncatedStreamRaisesTheReadError) {
  TStoredScene f;
  TEnterprise& from = f.S.AddEnterprise(spSheep, "Flock");
  f.Add(from, "Ewes", sxEwe);
  f.Add(from, "Hoggets", sxEwe);
  for (int form = 0; form < 2; ++form) {
    SCOPED_TRACE(form);
    TMemoryStream whole;
    if (form == 0)
      from.GetMobs().WriteStream(whole);
    else
      from.GetMobs().WriteStream2(whole);
    // The cuts fall one byte short of the end, half-way and five bytes in, so the data runs out at
    // different depths of the read.
    for (const size_t cut : {whole.Size() - 1, whole.Size() / 2, size_t{5}}) {
      SCOPED_TRACE(cut);
      TMemoryStream stream(std::string(whole.Bytes().begin(), whole.Bytes().begin() + static_cast<long>(cut)));
      // A new enterprise for each cut keeps mobs left by an earlier failed read out of this one.
      TEnterprise& to = f.S.AddEnterprise(spSheep, "Copy");
      EXPECT_THROW(form == 0 ? to.GetMobs().ReadStream(stream) : to.GetMobs().ReadStream2(stream), TReadError);
    }
  }
}
