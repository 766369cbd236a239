/*
 * Checks what a mob class derives from its sire breed, dam breed and sex, how it is stored, and
 * whom it tells of a change. Mature weights, breed texts, scalers and the default category are
 * compared with values worked out from both parents. The stored forms are written and read back,
 * the legacy one on both sides of the version that added category and breeding. A fake owner
 * counts the calls that reach it when a member changes.
 */
#include "model/stock/mob_class.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/stock/breed_object.h"
#include "model/stock/mob_class_owner.h"
#include "model/stock/sex_object.h"

namespace {

// Stands in for the mob: counts the notices that reach it and the mature-weight touches.
class TFakeMob : public TUndoObject, public TMobClassOwner {
  UNDO_CLASS(TFakeMob, TUndoObject)
public:
  // The class gets this object as its owner, so changes to its members come back to the two
  // counters below.
  TFakeMob() : TUndoObject(nullptr), Class(this) {}
  // Counts and stops here: the notice is not passed on to the base class.
  void Change() override { ++Notices; }
  void TouchMatureLwts() override { ++Touches; }

  TMobClass Class;
  int Notices = 0;
  int Touches = 0;
};

// Takes the sire first, whereas the legacy record and the list of children start with the dam.
void SetCross(TMobClass& AClass, TBreedType ASire, TBreedType ADam, TSexType ASex) {
  AClass.GetSireBreed().SetBreed(ASire);
  AClass.GetDamBreed().SetBreed(ADam);
  AClass.GetSex().SetSex(ASex);
}

}  // namespace

TEST(MobClassTest, MatureWeightsByCrossAndSex) {
  const struct {
    const char* name;
    TBreedType sire, dam;
    TSexType sex;
    // The female weight ignores the sex of the mob: the ram row expects the same 89.25 as the ewe
    // row.
    double want, wantFemale;
  } kCases[] = {
      {"sheep cross, ewe", brRomney, brTexel, sxEwe, 1.05 * (90 + 80) / 2, 1.05 * (90 + 80) / 2},
      {"sheep cross, ram", brRomney, brTexel, sxRam, 1.05 * (90 * 1.3 + 80 * 1.3) / 2, 1.05 * (90 + 80) / 2},
      {"pure sheep, wether", brRomney, brRomney, sxWether, 80 * 1.15, 80},
      {"cattle cross, cow", brAngus, brHereford, sxHeifer, (520 / 0.7 + 550 / 0.7) / 2, (520 / 0.7 + 550 / 0.7) / 2},
      {"cattle cross, steer", brAngus, brHereford, sxSteer, (520 / 0.7 + 550 / 0.7) * 1.4 / 1.25 / 2,
       (520 / 0.7 + 550 / 0.7) / 2},
      {"deer cross, hind", brWapiti, brRedDeer, sxHind, (170 + 130) / 2.0, (170 + 130) / 2.0},
      {"red deer, mixed", brRedDeer, brRedDeer, sxMixedDeer, 195, 130},
      {"sheep cross, mixed", brRomney, brTexel, sxMixedSheep, 1.05 * ((80 + 104) / 2.0 + (90 + 117) / 2.0) / 2,
       1.05 * (90 + 80) / 2},
  };
  // Both parents count by half, and a sheep cross gains 5 %: Texel 90 and Romney 80 give 1.05 * 85
  // = 89.25 for a ewe. The factor for the sex is applied to each parent: 1.3 for a ram gives 1.05
  // * (117 + 104) / 2 = 116.03. A mixed sheep mob takes the middle of ewe and ram for each breed.
  // The cattle and deer crosses have no such gain.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TMobClass mobClass(nullptr);
    SetCross(mobClass, c.sire, c.dam, c.sex);
    // The tolerance is a thousandth of the weight wanted, about 0.09 kg at 89.25, so heavy cattle
    // and light sheep are held to the same precision.
    EXPECT_NEAR(mobClass.MatureWtUnadjusted(), c.want, 1e-3 * c.want);
    EXPECT_NEAR(mobClass.MatureWtFemaleUnadjusted(), c.wantFemale, 1e-3 * c.wantFemale);
  }
  TMobClass ewe(nullptr);
  SetCross(ewe, brRomney, brTexel, sxEwe);
  EXPECT_FLOAT_EQ(ewe.MatureWtUnadjusted(), 89.25f);
}

TEST(MobClassTest, BreedTextsScalersAndDairy) {
  TMobClass mobClass(nullptr);
  SetCross(mobClass, brRomney, brTexel, sxEwe);
  // The sire comes first in the text. Two equal breeds give the name once, as the pure Texel below
  // shows.
  EXPECT_EQ(mobClass.BreedAsString(), "Rom x Texel");
  // The scalers are plain means of the two breeds, without the gain for a cross: (1.04 + 0.66) / 2
  // = 0.85.
  EXPECT_FLOAT_EQ(mobClass.FleeceScaler(), static_cast<float>((1.04 + 0.66) / 2));
  EXPECT_FLOAT_EQ(mobClass.LambPctScaler(), static_cast<float>((0.92 + 1.0) / 2));
  EXPECT_FALSE(mobClass.IsDairy());

  SetCross(mobClass, brTexel, brTexel, sxEwe);
  EXPECT_EQ(mobClass.BreedAsString(), "Texel");

  // A dairy sire over a beef dam is enough to make the class dairy, though the sex is sxSteer.
  SetCross(mobClass, brDairyCross, brAngus, sxSteer);
  EXPECT_TRUE(mobClass.IsDairy());
  EXPECT_EQ(mobClass.BreedAsString(), "Dairy x Angus");
}

TEST(MobClassTest, IsLike) {
  // Males match whether castrated or not, females match across beef and dairy, and a mixed sex
  // matches a single one, be it on the left (sheep) or on the right (beef). Male against female is
  // never alike here.
  const struct { TSexType self, other; bool want; } kCases[] = {
      {sxSteer, sxBull, true},  {sxSteer, sxHeifer, false}, {sxHeifer, sxMixedBeef, true}, {sxHeifer, sxSteer, false},
      {sxHeifer, sxDairyHeifer, true}, {sxRam, sxWether, true}, {sxMixedSheep, sxEwe, true}, {sxStag, sxHind, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.self) + " against " + std::to_string(c.other));
    TMobClass self(nullptr), other(nullptr);
    self.GetSex().SetSex(c.self);
    other.GetSex().SetSex(c.other);
    EXPECT_EQ(self.IsLike(other), c.want);
  }
}

TEST(MobClassTest, DefaultCategoryBySpeciesAlwaysClearsBreeding) {
  // The category set beforehand differs from the one wanted, so that a pass proves it was written;
  // dairy is the exception, as it must keep what it had. A Wapiti on either side is enough for
  // kcWapiti, but a brRedxWap dam under a Red Deer sire stays kcRed.
  const struct { const char* name; TSexType sex; TBreedType sire, dam; TKestraneCategory before, want; } kCases[] = {
      {"sheep", sxRam, brRomney, brRomney, kcOther, kcFlock},
      {"beef", sxSteer, brAngus, brAngus, kcOther, kcBeef},
      {"red deer", sxHind, brRedDeer, brRedxWap, kcOther, kcRed},
      {"wapiti dam", sxHind, brRedDeer, brWapiti, kcOther, kcWapiti},
      {"wapiti sire", sxStag, brWapiti, brRedDeer, kcOther, kcWapiti},
      {"dairy keeps its category", sxDairyHeifer, brFriesian1, brFriesian1, kcExotic, kcExotic},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TMobClass mobClass(nullptr);
    SetCross(mobClass, c.sire, c.dam, c.sex);
    mobClass.SetCategory(c.before);
    // Set in each row, so that the false at the end must come from SetDefaultCategory.
    mobClass.SetIsBreeding(true);
    mobClass.SetDefaultCategory();
    EXPECT_EQ(mobClass.GetCategory(), c.want);
    EXPECT_FALSE(mobClass.GetIsBreeding());
  }
}

TEST(MobClassTest, LegacyRecordBeforeAndFrom6132) {
  // Dam Red Deer, sire Wapiti, sex stag, then category kcOther and breeding.
  const std::string record = {char(brRedDeer), char(brWapiti), char(sxStag), char(kcOther), char(1)};
  {
    // The version holds for the enclosing block, so each half of the test reads under its own.
    const TStreamVersionGuard version(6131);
    TMobClass mobClass(nullptr);
    // Set first to show that reading an older record clears it, although the record says nothing
    // about breeding.
    mobClass.SetIsBreeding(true);
    TMemoryStream s(record);
    mobClass.ReadStream(s);
    // Three bytes are read, and the last two are left to whatever follows in the stream. The
    // category then comes from the breeds: the Wapiti sire gives kcWapiti, not the kcOther in the
    // fourth byte.
    EXPECT_EQ(s.Position(), 3u);
    EXPECT_EQ(mobClass.GetSireBreed().GetBreed(), brWapiti);
    EXPECT_EQ(mobClass.GetCategory(), kcWapiti);
    EXPECT_FALSE(mobClass.GetIsBreeding());
  }
  {
    const TStreamVersionGuard version(6132);
    TMobClass mobClass(nullptr);
    TMemoryStream s(record);
    mobClass.ReadStream(s);
    EXPECT_EQ(mobClass.GetDamBreed().GetBreed(), brRedDeer);
    EXPECT_EQ(mobClass.GetSex().GetSex(), sxStag);
    EXPECT_EQ(mobClass.GetCategory(), kcOther);
    EXPECT_TRUE(mobClass.GetIsBreeding());

    // Still under 6132, so the five bytes must come out just as they went in.
    TMemoryStream out;
    mobClass.WriteStream(out);
    EXPECT_EQ(out.AsString(), record);
  }
}

TEST(MobClassTest, ChildrenInCreationOrderAndTheirTaggedAndJSONForms) {
  TMobClass source(nullptr);
  ASSERT_EQ(source.GetChildCount(), 5);
  const char* kNames[] = {"DamBreed", "IsBreeding", "SireBreed", "Sex", "Category"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(source.GetChildName(i), kNames[i]);
    EXPECT_EQ(source.GetChildID(i), i);
  }
  // The children are the members themselves and not copies.
  EXPECT_EQ(source.GetChild(0), &source.GetDamBreed());
  EXPECT_EQ(source.GetChild(3), &source.GetSex());

  SetCross(source, brCharolais, brHereford, sxBull);
  source.SetCategory(kcExotic);
  source.SetIsBreeding(true);
  TMemoryStream json;
  source.WriteJSON(json, "", "", "", "");
  // The keys are the child names with a small first letter.
  for (const char* key : {"\"damBreed\"", "\"isBreeding\"", "\"sireBreed\"", "\"sex\"", "\"category\""})
    EXPECT_NE(json.AsString().find(key), std::string::npos) << key << "\n" << json.AsString();

  TMemoryStream tagged;
  source.WriteStream2(tagged);
  for (TMemoryStream* s : {&tagged, &json}) {
    // Writing left both streams at their end, so they are rewound before reading.
    s->SetPosition(0);
    TMobClass copy(nullptr);
    if (s == &tagged)
      copy.ReadStream2(*s);
    else
      copy.ReadJSON(*s);
    EXPECT_EQ(copy.GetSireBreed().GetBreed(), brCharolais);
    EXPECT_EQ(copy.GetDamBreed().GetBreed(), brHereford);
    EXPECT_EQ(copy.GetSex().GetSex(), sxBull);
    EXPECT_EQ(copy.GetCategory(), kcExotic);
    EXPECT_TRUE(copy.GetIsBreeding());
  }
}

TEST(MobClassTest, EveryMemberChangeTellsTheOwningMobOnce) {
  TFakeMob mob;
  TMobClass& c = mob.Class;
  // Each value must differ from the one a new class starts with, or the first call would change
  // nothing and the counts would stay at zero. The changes run one after another on the same
  // object.
  const struct { const char* name; std::function<void()> change; } kChanges[] = {
      {"dam breed", [&] { c.GetDamBreed().SetBreed(brTexel); }},
      {"sire breed", [&] { c.GetSireBreed().SetBreed(brSuffolk); }},
      {"sex", [&] { c.GetSex().SetSex(sxWether); }},
      {"category", [&] { c.SetCategory(kcExotic); }},
      {"breeding", [&] { c.SetIsBreeding(true); }},
  };
  for (const auto& k : kChanges) {
    SCOPED_TRACE(k.name);
    // Cleared before each change, so that the counts belong to this member alone.
    mob.Notices = mob.Touches = 0;
    k.change();
    EXPECT_EQ(mob.Touches, 1);
    EXPECT_EQ(mob.Notices, 1);
    k.change();  // the same value again changes nothing
    EXPECT_EQ(mob.Touches, 1);
  }
}
