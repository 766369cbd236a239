/*
 * Checks the record of a mob taken from a corporate system, and the list of such records. The
 * record keeps its source values mostly as text; species, sex and mixed age are derived from the
 * type, sex and year-born texts each time, by exact comparison with a fallback for unknown text.
 * The tests also fix the order of the children, which is the order of the legacy bytes, and take
 * the list through its legacy, tagged and JSON forms.
 */
#include "model/stock/corp_mob.h"

#include <gtest/gtest.h>

#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "model/stock/corp_mob_list.h"
#include "support/legacy_bytes.h"

namespace {

// Fills all thirteen values; only the id and code vary. The texts differ from each other, so two
// swapped fields would show up. The name is not among them and must be set separately.
void SetCorpMobSample(TCorpMob& AMob, int32_t AId, const std::string& ACode) {
  AMob.SetMob(AId, ACode, true, "Hill block", "F", "2021", "Two-tooth ewes", "Sheep", "Breeding", "Ewes", "IT-7", 412,
              45000.0);
}

TEST(CorpMobTest, SetMobStoresTheThirteenValuesInTheChildOrder) {
  TCorpMob mob(nullptr);
  // The thirteen values of SetMob plus the name that comes first.
  ASSERT_EQ(mob.GetChildCount(), 14);
  const char* kNames[] = {"Name",           "MobId",          "MobCode",     "MobOnAgistment", "MobAgistedFrom",
                          "MobSex",         "MobYearBorn",    "MobDescription", "MobType",     "MobCategory",
                          "MobSubCategory", "MobItemCode",    "MobTally",    "MobEventDate"};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(mob.GetChildName(i), kNames[i]);

  SetCorpMobSample(mob, 77, "M-77");
  EXPECT_EQ(mob.GetMobId(), 77);
  EXPECT_EQ(mob.GetMobCode(), "M-77");
  EXPECT_TRUE(mob.GetMobOnAgistment());
  EXPECT_EQ(mob.GetMobAgistedFrom(), "Hill block");
  EXPECT_EQ(mob.GetMobSex(), "F");
  EXPECT_EQ(mob.GetMobYearBorn(), "2021");
  EXPECT_EQ(mob.GetMobDescription(), "Two-tooth ewes");
  EXPECT_EQ(mob.GetMobType(), "Sheep");
  EXPECT_EQ(mob.GetMobCategory(), "Breeding");
  EXPECT_EQ(mob.GetMobSubCategory(), "Ewes");
  EXPECT_EQ(mob.GetMobItemCode(), "IT-7");
  EXPECT_EQ(mob.GetMobTally(), 412);
  EXPECT_EQ(mob.GetMobEventDate(), 45000.0);
}

TEST(CorpMobTest, LegacyRecordIsTheNameThenTheValuesInChildOrder) {
  TCorpMob mob(nullptr);
  mob.SetName("North");
  SetCorpMobSample(mob, 77, "M-77");
  // The expected bytes are built by hand, so a change of order or type in the record fails here
  // even if reading and writing still agree with each other.
  const TLegacyBytes want = TLegacyBytes()
                                .Text("North")
                                .Int(77)
                                .Text("M-77")
                                .Bool(true)
                                .Text("Hill block")
                                .Text("F")
                                .Text("2021")
                                .Text("Two-tooth ewes")
                                .Text("Sheep")
                                .Text("Breeding")
                                .Text("Ewes")
                                .Text("IT-7")
                                .Int(412)
                                .Double(45000.0);
  TMemoryStream written;
  mob.WriteStream(written);
  EXPECT_EQ(written.AsString(), want.Stream().AsString());

  TCorpMob copy(nullptr);
  TMemoryStream in = want.Stream();
  copy.ReadStream(in);
  EXPECT_EQ(in.Remaining(), 0u);
  // Writing the copy again compares all fourteen fields at once, without a getter for each.
  TMemoryStream again;
  copy.WriteStream(again);
  EXPECT_EQ(again.AsString(), want.Stream().AsString());

  // The cut falls inside the final double, so all earlier fields read well and only the date
  // fails.
  TMemoryStream cut(want.Stream().AsString().substr(0, want.Size() - 1));
  EXPECT_THROW(copy.ReadStream(cut), TReadError);
}

TEST(CorpMobTest, SpeciesSexAndMixedAge) {
  const struct {
    const char* type;
    TSpecies want;
  } kTypes[] = {{"Beef Cattle", spBeef}, {"beef cattle", spSheep}, {"Dairy Cattle", spDairy},
                {"Deer", spDeer},        {"", spSheep},            {"Sheep", spSheep}};
  TCorpMob mob(nullptr);
  // The comparison respects case: "beef cattle" is unknown and falls back to sheep, as does an
  // empty type.
  for (const auto& c : kTypes) {
    SCOPED_TRACE(c.type);
    mob.SetMob(0, "", false, "", "F", "", "", c.type, "", "", "", 0, 0);
    EXPECT_EQ(mob.GetSpecies(), c.want);
  }

  // The order must match the columns of the want array, since one index is used for both.
  const char* kSpeciesTypes[] = {"Sheep", "Beef Cattle", "Deer", "Dairy Cattle"};
  const struct {
    const char* sex;
    TSexType want[4];  // sheep, beef, deer, dairy
  } kSexes[] = {
      {"F", {sxEwe, sxHeifer, sxHind, sxDairyHeifer}},
      {"M", {sxRam, sxBull, sxStag, sxDairyBull}},
      {"N", {sxWether, sxSteer, sxMixedDeer, sxSteer}},
      {"X", {sxMixedSheep, sxMixedBeef, sxMixedDeer, sxMixedDairy}},
      {"Q", {sxMixedSheep, sxMixedBeef, sxMixedDeer, sxMixedDairy}},
      {"f", {sxMixedSheep, sxMixedBeef, sxMixedDeer, sxMixedDairy}},
  };
  // N has no deer sex of its own and becomes mixed deer, while for dairy it gives the beef value
  // sxSteer. Unknown codes such as Q, and a lower-case f, count as mixed.
  for (const auto& c : kSexes)
    for (int s = 0; s < 4; ++s) {
      SCOPED_TRACE(std::string(c.sex) + " " + kSpeciesTypes[s]);
      // SetMob replaces all thirteen values, so nothing carries over from the previous case and
      // one mob can be reused.
      mob.SetMob(0, "", false, "", c.sex, "", "", kSpeciesTypes[s], "", "", "", 0, 0);
      EXPECT_EQ(mob.GetSex(), c.want[s]);
    }

  const struct {
    const char* yearBorn;
    bool want;
  } kAges[] = {{"X", true}, {"x", false}, {"2020", false}, {"", false}};
  // Only a capital X marks a mixed-age mob; an empty year does not.
  for (const auto& c : kAges) {
    mob.SetMob(0, "", false, "", "F", c.yearBorn, "", "Sheep", "", "", "", 0, 0);
    EXPECT_EQ(mob.GetMixedAge(), c.want) << c.yearBorn;
  }
}

TEST(CorpMobTest, CompatibleWithItsSexAndItsSpeciesMixedSexOnly) {
  TCorpMob mob(nullptr);
  mob.SetMob(0, "", false, "", "F", "", "", "Sheep", "", "", "", 0, 0);
  // A female sheep mob fits ewes and mixed sheep, but not the mixed sex of another species.
  EXPECT_TRUE(mob.IsCompatibleWithSex(sxEwe));
  EXPECT_TRUE(mob.IsCompatibleWithSex(sxMixedSheep));
  EXPECT_FALSE(mob.IsCompatibleWithSex(sxRam));
  EXPECT_FALSE(mob.IsCompatibleWithSex(sxMixedBeef));

  mob.SetMob(0, "", false, "", "X", "", "", "Deer", "", "", "", 0, 0);
  // A mixed mob fits only the mixed sex of its species, so hinds and stags are refused; the loop
  // tries each sex to prove it.
  for (int s = 0; s < kSexCount; ++s)
    EXPECT_EQ(mob.IsCompatibleWithSex(static_cast<TSexType>(s)), s == sxMixedDeer) << s;
}

TEST(CorpMobListTest, ContainsCodeComparesExactly) {
  TCorpMobList list(nullptr);
  // An empty list holds no code at all, not even the empty one.
  EXPECT_FALSE(list.ContainsCode(""));
  SetCorpMobSample(*list.Add(), 1, "M-1");
  EXPECT_TRUE(list.ContainsCode("M-1"));
  EXPECT_FALSE(list.ContainsCode("m-1"));
  EXPECT_FALSE(list.ContainsCode("M-1 "));
  EXPECT_FALSE(list.ContainsCode(""));
  // A newly added mob has an empty code, so from here on the empty code is found.
  list.Add();
  EXPECT_TRUE(list.ContainsCode(""));
}

TEST(CorpMobListTest, LegacyTaggedAndJsonRoundTrips) {
  TCorpMobList list(nullptr);
  SetCorpMobSample(*list.Add(), 1, "M-1");
  TCorpMob* second = list.Add();
  second->SetName("South");
  // The quotes in the description must be escaped in JSON, and the negative id and the empty texts
  // must survive in each form.
  second->SetMob(-5, "M-2", false, "", "X", "X", "Mixed \"cattle\"", "Beef Cattle", "", "", "", 0, 0);

  TMemoryStream legacy, tagged, json;
  list.WriteStream(legacy);
  list.WriteStream2(tagged);
  list.WriteJSON(json, "", "", "", "");
  for (TMemoryStream* s : {&legacy, &tagged, &json}) {
    SCOPED_TRACE(s == &legacy ? "legacy" : s == &tagged ? "tagged" : "JSON");
    TCorpMobList copy(nullptr);
    s->SetPosition(0);
    if (s == &legacy)
      copy.ReadStream(*s);
    else if (s == &tagged)
      copy.ReadStream2(*s);
    else
      copy.ReadJSON(*s);
    ASSERT_EQ(copy.GetCount(), 2);
    // Both lists are compared through their legacy bytes, whichever form was read, which covers
    // the names and all values.
    TMemoryStream a, b;
    list.WriteStream(a);
    copy.WriteStream(b);
    EXPECT_EQ(a.AsString(), b.AsString());
    EXPECT_EQ(copy.GetMob(1)->GetMobDescription(), "Mixed \"cattle\"");
    EXPECT_EQ(copy.GetMob(0)->GetMobEventDate(), 45000.0);
  }
}

}  // namespace
