// The weaning stage's rules on real matings: the destination lists of each species, which new mob an entry asks
// for, its name and sex, and the age a new offspring mob starts the run at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frames/events/rules/wean_stage_rules.h"
#include "mating_fixture.h"
#include "model/events/event_list.h"
#include "model/events/mate_wean.h"
#include "model/events/purchase.h"
#include "model/stock/breed_object.h"
#include "model/stock/sheep.h"

namespace {

using WeanStageRulesTest = MatingFixture;

// Keeps the order of the entries, which matters because an entry's meaning is read from its
// position.
std::vector<std::string> WeanTexts(const std::vector<TWeanDestination>& AList) {
  std::vector<std::string> texts;
  for (const TWeanDestination& entry : AList) texts.push_back(entry.Text);
  return texts;
}

// The order of the create entries is a contract with WeanKindFromPosition, which counts from the
// end of the list: mixed is last, and the neuter entry, where there is one, comes just before it.
// Deer have no neuter entry, so their male list is one shorter than that of sheep and beef.
TEST_F(WeanStageRulesTest, CreateEntriesEndEachListBySpecies) {
  const TWeanLabels sheep = WeanLabels(AddMating(spSheep, EncodeDate(2021, 4, 1), 200));
  const TWeanLabels beef = WeanLabels(AddMating(spBeef, EncodeDate(2021, 1, 1), 100));
  const TWeanLabels deer = WeanLabels(AddMating(spDeer, EncodeDate(2021, 4, 1), 100));
  using TTexts = std::vector<std::string>;
  EXPECT_EQ(WeanCreateEntries(spSheep, sheep, true), (TTexts{"<Create Ewe Lamb Mob>", "<Create Mixed Sex Mob>"}));
  EXPECT_EQ(WeanCreateEntries(spSheep, sheep, false),
            (TTexts{"<Create Ram Lamb Mob>", "<Create Wether Lamb Mob>", "<Create Mixed Sex Mob>"}));
  EXPECT_EQ(WeanCreateEntries(spBeef, beef, true), (TTexts{"<Create Heifer Calf Mob>", "<Create Mixed Sex Mob>"}));
  EXPECT_EQ(WeanCreateEntries(spBeef, beef, false),
            (TTexts{"<Create Bull Calf Mob>", "<Create Steer Calf Mob>", "<Create Mixed Sex Mob>"}));
  EXPECT_EQ(WeanCreateEntries(spDeer, deer, true), (TTexts{"<Create Hind Fawn Mob>", "<Create Mixed Sex Mob>"}));
  EXPECT_EQ(WeanCreateEntries(spDeer, deer, false), (TTexts{"<Create Stag Fawn Mob>", "<Create Mixed Sex Mob>"}));

  EXPECT_EQ(WeanMobName(sheep, wmkNeuter), "Wether Lambs");
  EXPECT_EQ(WeanMobName(sheep, wmkMixed), "Mixed Lambs");
  EXPECT_EQ(WeanMobName(beef, wmkMale), "Bull Calves");
  EXPECT_EQ(WeanMobName(deer, wmkFemale), "Hind Fawns");
  // No kind gives an empty name, not a default one.
  EXPECT_EQ(WeanMobName(deer, wmkNone), "");
}

// With 6 entries the last, index 5, is mixed. For male sheep and beef 4 is neuter and 3 is male;
// deer and dairy have no neuter entry, so 4 is already male and 3 is an ordinary entry. Index 0,
// "<None>", and the indexes -1 and 6 outside the list ask for no new mob.
TEST_F(WeanStageRulesTest, KindFollowsThePositionFromTheEnd) {
  // A list of 6 entries: "<None>", mobs, then the create entries.
  const struct {
    TSpecies Species;
    bool Female;
    int Index;
    TWeanMobKind Want;
  } kCases[] = {
      {spSheep, true, 5, wmkMixed},  {spSheep, true, 4, wmkFemale}, {spSheep, true, 3, wmkNone},
      {spSheep, false, 5, wmkMixed}, {spSheep, false, 4, wmkNeuter}, {spSheep, false, 3, wmkMale},
      {spSheep, false, 2, wmkNone},  {spBeef, false, 4, wmkNeuter},  {spBeef, false, 3, wmkMale},
      {spDeer, false, 5, wmkMixed},  {spDeer, false, 4, wmkMale},    {spDeer, false, 3, wmkNone},
      {spDairy, false, 4, wmkMale},  {spSheep, false, 0, wmkNone},   {spSheep, false, -1, wmkNone},
      {spSheep, false, 6, wmkNone},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.Species) + (c.Female ? " female " : " male ") + std::to_string(c.Index));
    EXPECT_EQ(WeanKindFromPosition(c.Species, c.Female, c.Index, 6), c.Want);
  }
}

// Deer and dairy have no neuter sex here: a neuter kind gives a stag or a dairy bull, so each pair
// in the table yields a usable sex.
TEST_F(WeanStageRulesTest, NewMobSexBySpeciesAndKind) {
  const struct {
    TSpecies Species;
    TWeanMobKind Kind;
    TSexType Want;
  } kCases[] = {
      {spSheep, wmkFemale, sxEwe},        {spSheep, wmkMale, sxRam},         {spSheep, wmkNeuter, sxWether},
      {spSheep, wmkMixed, sxMixedSheep},  {spBeef, wmkFemale, sxHeifer},     {spBeef, wmkMale, sxBull},
      {spBeef, wmkNeuter, sxSteer},       {spBeef, wmkMixed, sxMixedBeef},   {spDeer, wmkFemale, sxHind},
      {spDeer, wmkMale, sxStag},          {spDeer, wmkNeuter, sxStag},       {spDeer, wmkMixed, sxMixedDeer},
      {spDairy, wmkFemale, sxDairyHeifer}, {spDairy, wmkNeuter, sxDairyBull}, {spDairy, wmkMixed, sxMixedDairy},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.Species) + " " + std::to_string(c.Kind));
    EXPECT_EQ(WeanMobSex(c.Species, c.Kind), c.Want);
  }
}

// The age is the days from birth to the run start divided by a month of about 30.4 days, then
// rounded: 303 days is 9.97 months and gives 10. A birth after the start gives a negative age.
// Wrapping shifts by whole years until the days lie within a year either way: -500 + 365 = -135
// days, or -4 months, and 800 - 2 x 365 = 70 days, or 2 months. Exactly 365 days are not shifted.
TEST_F(WeanStageRulesTest, StartAgeInWholeMonthsFromTheRunStart) {
  const double run2021 = EncodeDate(2021, 7, 1);
  const struct {
    const char* Name;
    double RunStart;
    double BirthDate;
    bool Wrap;
    int Want;
  } kCases[] = {
      {"283 days", run2021, EncodeDate(2020, 9, 21), false, 9},
      {"100 days", run2021, run2021 - 100, false, 3},
      {"303 days", EncodeDate(2022, 7, 1), EncodeDate(2021, 9, 1), false, 10},
      {"born after the start", run2021, run2021 + 61, false, -2},
      {"-500 days wrapped", run2021, run2021 + 500, true, -4},
      {"800 days wrapped", run2021, run2021 - 800, true, 2},
      {"800 days unwrapped", run2021, run2021 - 800, false, 26},
      {"365 days stay", run2021, run2021 - 365, true, 12},
      {"half a month to even", run2021, run2021 - 76, false, 2},  // 2.5 months
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(WeanStartAge(c.RunStart, c.BirthDate, c.Wrap), c.Want);
  }
}

TEST_F(WeanStageRulesTest, DestinationListsHoldTheYoungMobsBySex) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 1), 200);
  TMob& dam = dynamic_cast<TMob&>(*mating.GetMob());
  // Mobs are added to the dam's own list, since that is the list the destinations are drawn from.
  TMobList& mobs = dynamic_cast<TMobList&>(*dam.GetMobList());
  const auto addYoung = [&](const char* AName, TSexType ASex, int AStartAge) -> TMob& {
    TMob& mob = *mobs.AddSpeciesItem(spSheep);
    mob.GetNames().SetByCode(kStartCode, AName);
    mob.GetMobClass().GetSex().SetSex(ASex);
    mob.SetMixedAge(false);
    // The start age in months is what separates the young mobs from the old wethers in this test.
    mob.SetStartAge(AStartAge);
    return mob;
  };
  addYoung("Ewe Hoggets", sxEwe, 0);
  addYoung("Mixed Hoggets", sxMixedSheep, 0);
  addYoung("Ram Hoggets", sxRam, 1);
  addYoung("Old Wethers", sxWether, 30);  // too old to be weaned into

  const double weanDate = EncodeDate(2021, 12, 1);
  // The dam's mob, "Ewes", is in the same list of mobs but must not turn up as a destination for
  // its own offspring.
  const TWeanDestinationLists lists =
      WeanDestinationLists(mobs, dam, WeanLabels(mating), weanDate, kStartCode, false);
  using TTexts = std::vector<std::string>;
  EXPECT_EQ(WeanTexts(lists.Female), (TTexts{"<None>", "Ewe Hoggets", "Mixed Hoggets", "<Create Ewe Lamb Mob>",
                                             "<Create Mixed Sex Mob>"}));
  EXPECT_EQ(WeanTexts(lists.Male), (TTexts{"<None>", "Mixed Hoggets", "Ram Hoggets", "<Create Ram Lamb Mob>",
                                           "<Create Wether Lamb Mob>", "<Create Mixed Sex Mob>"}));
  // "<None>" and the create entries both carry a null mob, so the pointer cannot tell them apart;
  // the position has to.
  EXPECT_EQ(lists.Female[0].Mob, nullptr);
  // A mixed-sex mob can take either sex, so the same mob appears in both lists, at index 2 and at
  // index 1.
  EXPECT_EQ(lists.Female[2].Mob, lists.Male[1].Mob);
  EXPECT_EQ(lists.Female.back().Mob, nullptr);
  // The male list has 6 entries here, so count - 2 is index 4, the wether entry, while index 2 is
  // "Ram Hoggets", an existing mob that asks for no new one.
  const int count = static_cast<int>(lists.Male.size());
  EXPECT_EQ(WeanKindFromPosition(spSheep, false, count - 2, count), wmkNeuter);
  EXPECT_EQ(WeanKindFromPosition(spSheep, false, 2, count), wmkNone);
}

TEST_F(WeanStageRulesTest, CreatedMobTakesTheKindNameAndTheDamsBreeds) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 1), 200);
  TMob& dam = dynamic_cast<TMob&>(*mating.GetMob());
  // Both breeds are set before a mob is created, because the new mob takes its dam breed from the
  // dam's mob and its sire breed from the mating. Two different breeds show up a swap.
  dam.GetMobClass().GetDamBreed().SetBreed(brCoopworth);
  mating.GetMate().GetSireBreed().SetBreed(brPerendale);
  TMobList& mobs = dynamic_cast<TMobList&>(*dam.GetMobList());
  // The dam's mob is already in the list, so the later counts are compared with this start and not
  // with 0.
  const int before = mobs.GetCount();

  TMob* wethers = WeanCreateMob(mating, dam, wmkNeuter, false, false);
  ASSERT_NE(wethers, nullptr);
  EXPECT_EQ(mobs.GetCount(), before + 1);
  EXPECT_EQ(wethers->GetNames().GetByCode(kStartCode), "Wether Lambs");
  EXPECT_EQ(wethers->GetMobClass().GetSex().GetSex(), sxWether);
  EXPECT_FLOAT_EQ(dynamic_cast<TSheep&>(*wethers).GetAdjustWool(), 1.5f);
  EXPECT_FALSE(wethers->GetMixedAge());
  EXPECT_EQ(wethers->GetDamBreed(), brCoopworth);
  EXPECT_EQ(wethers->GetSireBreed(), brPerendale);
  EXPECT_FLOAT_EQ(wethers->GetAdjustMatureWt(), dam.GetAdjustMatureWt());
  // The expected age comes from the same rule as in the start age test, unwrapped, so the two
  // cannot drift apart.
  EXPECT_EQ(wethers->GetStartAge(), WeanStartAge(mating.RunStart(), mating.GetBirthDate(), false));
  EXPECT_FALSE(wethers->GetEvents().GetInitialEvent().GetAny());
  // Creating a mob also makes it the mating's destination. The fourth argument picks the side,
  // false for males, and the female destination is left alone.
  EXPECT_EQ(mating.GetWean().GetMobMale(), wethers);
  EXPECT_EQ(mating.GetWean().GetMobFemale(), nullptr);

  // The name is taken: the next one is numbered, the bare name counting as the first.
  TMob* more = WeanCreateMob(mating, dam, wmkNeuter, false, false);
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->GetNames().GetByCode(kStartCode), "Wether Lambs 2");
  // The second wether mob replaces the first as the male destination, while the first stays in the
  // list.
  EXPECT_EQ(mating.GetWean().GetMobMale(), more);

  // With true as the fourth argument the new mob becomes the female destination.
  TMob* ewes = WeanCreateMob(mating, dam, wmkFemale, true, false);
  ASSERT_NE(ewes, nullptr);
  EXPECT_EQ(ewes->GetNames().GetByCode(kStartCode), "Ewe Lambs");
  EXPECT_EQ(ewes->GetMobClass().GetSex().GetSex(), sxEwe);
  EXPECT_EQ(mating.GetWean().GetMobFemale(), ewes);

  // No kind creates nothing and returns null. The count confirms it: three mobs were added, two of
  // wethers and one of ewes.
  EXPECT_EQ(WeanCreateMob(mating, dam, wmkNone, true, false), nullptr);
  EXPECT_EQ(mobs.GetCount(), before + 3);
}

// Beef has both a male and a neuter kind, so the male kind must give bulls and not steers, in name
// and in sex alike.
TEST_F(WeanStageRulesTest, CreatedBeefMaleMobIsBullCalves) {
  TMating& mating = AddMating(spBeef, EncodeDate(2021, 1, 1), 100);
  TMob& dam = dynamic_cast<TMob&>(*mating.GetMob());
  TMob* bulls = WeanCreateMob(mating, dam, wmkMale, false, false);
  ASSERT_NE(bulls, nullptr);
  EXPECT_EQ(bulls->GetNames().GetByCode(kStartCode), "Bull Calves");
  EXPECT_EQ(bulls->GetMobClass().GetSex().GetSex(), sxBull);
  EXPECT_EQ(bulls->GetSpecies(), spBeef);
}

}  // namespace
