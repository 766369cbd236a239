// What the mob's property page shows and does, without its widgets: ages and their captions against the display
// range, the birth month, the imported groups with their popup captions, the contract kinds and the text form.
#include "frames/pages/mob_sheet_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/persist/undo_object_pointer.h"
#include "frames/properties/property_scene.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/finance/contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/stock/breed_object.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"

namespace {

// Binds each test to the first mob of the scene's first enterprise and gives it a known calendar:
// a run of 24 months from July 2020 and an age of 22 months at its start. The tests' expected ages
// and months are counted from these values.
class MobSheetTest : public ::testing::Test {
protected:
  MobSheetTest() {
    Cal().GetRun().SetStart1Year(2020);
    Cal().GetRun().SetStart1Month(7);
    Cal().GetRun().SetCount(24);
    Ewes.SetMixedAge(false);
    Ewes.SetStartAge(22);
  }
  TCalendar& Cal() { return *Ewes.GetMobCalendar(); }
  // Twelve months are always shown, so the caption for the end of the range names the same month
  // one year later: from January 2021 it reads Jan 22.
  void ShowFrom(int AYear, int AMonth) {
    Cal().GetDisplay().SetStart1Year(AYear);
    Cal().GetDisplay().SetStart1Month(AMonth);
    Cal().GetDisplay().SetCount(12);
  }
  static void AddGroup(TImportMobList& AList, const std::string& AGroupName) {
    TImportMob& group = *AList.Add();
    group.SetSpecies("Sheep");
    group.SetGroupName(AGroupName);
  }

  TPropertyScene Scene;
  // Must stay declared after Scene, because its initialiser reads Scene and members are
  // initialised in order of declaration.
  TMob& Ewes = *Scene.Plan().GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
};

TEST_F(MobSheetTest, AgesFollowTheDisplayRangeAndConvertBack) {
  ShowFrom(2021, 1);
  EXPECT_EQ(mob_sheet::AgeCaption(Ewes, false), "Age in Jan 21");
  EXPECT_EQ(mob_sheet::AgeCaption(Ewes, true), "Age in Jan 22");
  // July 2020 to January 2021 is six months, so 22 becomes 28. The end of the display lies twelve
  // months further on, which gives 40.
  EXPECT_EQ(mob_sheet::ShownAge(Ewes, false), 28);
  EXPECT_EQ(mob_sheet::ShownAge(Ewes, true), 40);
  // The way back takes off the same offsets, 28 - 6 and 40 - 18. The flag must match the one used
  // for showing, or the start age would be wrong by the twelve displayed months.
  EXPECT_EQ(mob_sheet::StartAgeFromShown(Ewes, 28, false), 22);
  EXPECT_EQ(mob_sheet::StartAgeFromShown(Ewes, 40, true), 22);

  // With the display starting at the run start the offset is zero, so the shown age is the start
  // age itself.
  ShowFrom(2020, 7);
  EXPECT_EQ(mob_sheet::AgeCaption(Ewes, false), "Age in Jul 20");
  EXPECT_EQ(mob_sheet::ShownAge(Ewes, false), 22);
  EXPECT_EQ(mob_sheet::StartAgeFromShown(Ewes, 22, false), 22);
}

TEST_F(MobSheetTest, BirthMonthIsTheRunStartLessTheStartAge) {
  Ewes.SetStartAge(10);
  // Ten months before July 2020 is September 2019. The second argument is added to the age, so a
  // positive one moves the birth month back and a negative one forward.
  EXPECT_EQ(mob_sheet::BirthMonthText(Ewes, 0), "Sep 2019");
  EXPECT_EQ(mob_sheet::BirthMonthText(Ewes, 3), "Jun 2019");  // three clicks down: three months older
  EXPECT_EQ(mob_sheet::BirthMonthText(Ewes, -2), "Nov 2019");
}

TEST_F(MobSheetTest, ImportedGroupsListAdultsThenOffspring) {
  EXPECT_TRUE(mob_sheet::ImportedGroupNames(Ewes).empty());
  TImportMobs& groups = Ewes.GetImportMobs();
  // The offspring group is added first on purpose: the adults still have to lead the list, so the
  // order cannot come from the order of adding.
  AddGroup(groups.GetOffspring(), "Lambs");
  AddGroup(groups.GetAdult(), "Ewes A");
  AddGroup(groups.GetAdult(), "Ewes B");
  const std::vector<std::string> names = mob_sheet::ImportedGroupNames(Ewes);
  ASSERT_EQ(names.size(), 3U);
  EXPECT_EQ(names[0], groups.GetAdult().GetMob(0)->GetName());
  EXPECT_EQ(names[1], groups.GetAdult().GetMob(1)->GetName());
  EXPECT_EQ(names[2], groups.GetOffspring().GetMob(0)->GetName() + " (Offspring)");
  EXPECT_NE(names[0].find("Ewes A"), std::string::npos);
}

TEST(MobSheetCaptionTest, PopupCaptions) {
  EXPECT_EQ(mob_sheet::RemoveGroupCaption(""), "Remove this ZUZ mob");
  EXPECT_EQ(mob_sheet::AssignGroupCaption("Ewes A"), "Assign Ewes A to another Tovrel mob...");
  // The wording changes at 2 and again above it. Counts 0 and 1 share the plain form without a
  // number, so neither reads "all 1" or "all 0".
  const struct {
    int Count;
    const char* Caption;
  } cases[] = {{0, "Assign all ZUZ mobs to another Tovrel mob..."},
               {1, "Assign all ZUZ mobs to another Tovrel mob..."},
               {2, "Assign both ZUZ mobs to another Tovrel mob..."},
               {5, "Assign all 5 ZUZ mobs to another Tovrel mob..."}};
  for (const auto& c : cases) EXPECT_EQ(mob_sheet::AssignAllGroupsCaption(c.Count), c.Caption) << c.Count;
}

TEST(MobSheetContractTest, KindsAndTheTypeAMobTakes) {
  // Five contract types fall into three kinds: the age and month forms share a kind, both for the
  // plain and for the DM types, while weight gain has a kind to itself.
  const struct {
    TContractType Type;
    int Kind;
  } kinds[] = {{ctByAge, 0}, {ctByMonth, 0}, {ctByWeightGain, 1}, {ctByDMAge, 2}, {ctByDMMonth, 2}};
  for (const auto& k : kinds) {
    EXPECT_EQ(mob_sheet::ContractKindIndex(k.Type), k.Kind) << k.Type;
    for (int kind = 0; kind < 3; ++kind) {
      EXPECT_EQ(mob_sheet::ContractTypeInKind(k.Type, kind), kind == k.Kind) << k.Type << " " << kind;
      // Whatever the mob's present type, the type taken must belong to the requested kind. If the
      // present type is already of that kind it is kept, so choosing the same kind again does not
      // turn a month contract into an age contract.
      const TContractType taken = mob_sheet::ContractTypeForKind(k.Type, kind);
      EXPECT_EQ(mob_sheet::ContractKindIndex(taken), kind);
      if (kind == k.Kind) {
        EXPECT_EQ(taken, k.Type);
      }
    }
  }
  // Between kinds the month form is not carried over: ctByDMMonth moved to kind 0 gives ctByAge,
  // not ctByMonth.
  EXPECT_EQ(mob_sheet::ContractTypeForKind(ctByDMMonth, 0), ctByAge);
  EXPECT_EQ(mob_sheet::ContractTypeForKind(ctByAge, 2), ctByDMAge);
}

TEST_F(MobSheetTest, ChoosingAContractKindRemovesAContractOfAnotherKind) {
  auto* dryMatter = dynamic_cast<TContract*>(Scene.Farm.GetContracts().GetByDMAge().AddItem());
  ASSERT_NE(dryMatter, nullptr);
  Ewes.SetOwnership(osGrazedOff);
  Ewes.SetContractType(ctByDMAge);
  Ewes.GetContractPointer().SetObject(dryMatter);
  // Kind 2 is the kind the mob already has, so both the linked contract and the type must survive.
  mob_sheet::ChooseContractKind(Ewes, 2);
  EXPECT_EQ(Ewes.GetContractPointer().GetObject(), dryMatter);
  EXPECT_EQ(Ewes.GetContractType(), ctByDMAge);
  // A link to a contract of another kind would contradict the new type, so the change clears the
  // pointer as well as setting ctByWeightGain.
  mob_sheet::ChooseContractKind(Ewes, 1);
  EXPECT_EQ(Ewes.GetContractPointer().GetObject(), nullptr);
  EXPECT_EQ(Ewes.GetContractType(), ctByWeightGain);
}

TEST_F(MobSheetTest, ABreedNameWritesOnlyWhenItNamesABreedOfTheSpecies) {
  TMobClass& mobClass = Ewes.GetMobClass();
  // Both breeds are held by value here, so the later comparisons are against the state before any
  // call and not against the live objects.
  const TBreedType dam = mobClass.GetDamBreed().GetBreed();
  const TBreedType sire = mobClass.GetSireBreed().GetBreed();
  // A refused name returns false and must leave both breeds alone, whether the name is unknown or
  // belongs to another species.
  EXPECT_FALSE(mob_sheet::ChooseBreed(Ewes, "No Such Breed", false));
  EXPECT_FALSE(mob_sheet::ChooseBreed(Ewes, "Angus", true));  // a beef breed
  EXPECT_EQ(mobClass.GetDamBreed().GetBreed(), dam);
  EXPECT_EQ(mobClass.GetSireBreed().GetBreed(), sire);
  ASSERT_TRUE(mob_sheet::ChooseBreed(Ewes, "Texel", true));
  EXPECT_EQ(mobClass.GetSireBreed().GetName(), "Texel");
  EXPECT_EQ(mobClass.GetDamBreed().GetBreed(), dam);  // a sheep's dam breed stays
}

TEST(MobSheetCSVTest, ValuesWithCommasOrQuotesAreQuoted) {
  // A comma or a quote puts the value in quotes, and quotes inside it are doubled. Plain, numeric
  // and empty values are written as they are, so an empty text does not become a pair of quotes.
  const struct {
    const char* Text;
    const char* Written;
  } cases[] = {{"Romney", "Romney"}, {"", ""}, {"18", "18"}, {"Romney, Texel", "\"Romney, Texel\""},
               {"the \"best\"", "\"the \"\"best\"\"\""}};
  for (const auto& c : cases) EXPECT_EQ(mob_sheet::CSVValue(c.Text), c.Written) << c.Text;
}

TEST_F(MobSheetTest, TextFormNamesSpeciesBreedSexAgeAndOwnership) {
  Ewes.SetStartAge(18);
  Ewes.SetOwnership(osGrazedOff);
  std::vector<std::string> lines = mob_sheet::CSVLines(Ewes);
  ASSERT_EQ(lines.size(), 5U);
  EXPECT_EQ(lines[0], "Species,Sheep");
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix. The breed's name itself is left open.
  EXPECT_EQ(lines[1].rfind("Breed,", 0), 0U);
  EXPECT_EQ(lines[2], "Sex,Ewe");
  EXPECT_EQ(lines[3], "Start Age,18");
  EXPECT_EQ(lines[4], "Ownership,Grazing Off");
  Ewes.SetMixedAge(true);
  Ewes.SetOwnership(osNormal);
  // The lines are a copy made at the call, so they have to be asked for again after the mob
  // changes. For a mixed-age mob the word Mixed replaces the number, although the start age of 18
  // is still set.
  lines = mob_sheet::CSVLines(Ewes);
  EXPECT_EQ(lines[3], "Start Age,Mixed");
  EXPECT_EQ(lines[4], "Ownership,Normal");
}

}  // namespace
