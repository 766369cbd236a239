/*
 * Checks the staging objects that hold imported groups and events before they become mobs, without
 * a service or a file. The first tests set texts on single events and fields and read back the
 * typed values, including what happens to bad input. The next ones check how a group list
 * recognises a group it already has, and how a group judges sex, age, names and sameness. The last
 * one applies groups to new mobs of a built farm, where the start of the farm's run decides names
 * and ages.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/read_error.h"
#include "model/links/import_event.h"
#include "model/links/import_field.h"
#include "model/links/import_field_list.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/stock/sex_type.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/stock/breed_object.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/sex_object.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"

namespace {

TEST(ImportStagingTest, TransactionTextsAsTheServiceSendsThem) {
  // One event serves every table below, so values are reset wherever a leftover could hide a
  // failure.
  TImportEvent event(nullptr);
  const struct {
    const char* text;
    TImportEventType want;
  } kTypes[] = {{"AnimalsSentGrazed", ietGrazeOut}, {"AnimalsReceivedGrazed", ietGrazeIn}, {"AnimalSale", ietSell},
                {"animalsale", ietUnknown},         {"AnimalBirth", ietBirth},              {"", ietUnknown}};
  // The match is exact in letter case: "animalsale" gives ietUnknown, and so does an empty text.
  // Neither raises.
  for (const auto& c : kTypes) {
    event.SetEventTypeAsString(c.text);
    EXPECT_EQ(event.GetEventType(), c.want) << c.text;
  }

  for (const char* text : {"20260315", "20260315T0930"}) {
    // Cleared first; otherwise the second text could pass on the date set by the first.
    event.SetEventDate(0);
    event.SetEventDateAsString(text);
    EXPECT_EQ(event.GetEventDate(), EncodeDate(2026, 3, 15)) << text;
    EXPECT_EQ(event.GetDateInt(), static_cast<int>(EncodeDate(2026, 3, 15)));
  }
  // A date needs eight digits that form a real day. The texts fail in turn for dashes, for 30
  // February, for having seven digits, for being empty, and for a sign that fills up the eighth
  // place.
  for (const char* text : {"2026-3-1", "20260230", "2026031", "", "+2026031"})
    EXPECT_THROW(event.SetEventDateAsString(text), TConvertError) << text;
  EXPECT_EQ(event.GetEventDate(), EncodeDate(2026, 3, 15)) << "a bad date keeps the one before";

  const struct {
    const char* text;
    int32_t want;
  } kQuantities[] = {{"null", 0}, {"", 0}, {"12.5", 0}, {"-7", -7}, {"2147483647", 2147483647},
                     {"2147483648", 0}, {"5.0", 0}, {"310", 310}};
  for (const auto& c : kQuantities) {
    // The 99 shows that an unreadable quantity is set to 0, unlike a bad date, which keeps the
    // earlier value. A number one above the 32-bit limit also becomes 0; it is not cut to the
    // limit.
    event.SetQuantity(99);
    event.SetQuantityAsString(c.text);
    EXPECT_EQ(event.GetQuantity(), c.want) << c.text;
  }

  event.SetMeanWeight("null");
  // Reading the number of a missing weight also changes the stored text from "null" to "0", so
  // this call must come before the check of the text.
  EXPECT_EQ(event.GetMeanWeightAsFloat(), 0);
  EXPECT_EQ(event.GetMeanWeight(), "0");
  event.SetMeanWeight("41.5");
  EXPECT_EQ(event.GetMeanWeightAsFloat(), 41.5);
  event.SetMeanWeight("heavy");
  EXPECT_EQ(event.GetMeanWeightAsFloat(), 0);
  EXPECT_EQ(event.GetMeanWeight(), "heavy") << "only a missing weight is written back";

  event.SetComment("");
  // Both "null" and an empty text are ignored, so neither leaves a stray ", " between "a" and "b".
  event.AppendComment("null");
  EXPECT_EQ(event.GetComment(), "");
  event.AppendComment("a");
  event.AppendComment("");
  event.AppendComment("b");
  EXPECT_EQ(event.GetComment(), "a, b");
}

TEST(ImportStagingTest, NamedFieldsAndTheirNumbers) {
  TImportFieldList fields(nullptr);
  EXPECT_EQ(fields.GetByName("Tag"), "");
  fields.SetByName("Tag", "A1");
  // A second field is given the same name directly, because SetByName would have changed the
  // existing one instead of adding another.
  fields.Add()->SetName("Tag");
  fields.SetByName("Tag", "B2");
  ASSERT_EQ(fields.GetCount(), 2);
  EXPECT_EQ(fields.GetField(1)->GetValue(), "B2") << "every field of the name takes the value";
  EXPECT_EQ(fields.GetByName("tag"), "") << "names compare exactly";
  fields.SetByName("Weight", "12.5");
  EXPECT_EQ(fields.GetField(2)->GetAsFloat(), 12.5);
  // A fraction raises instead of being cut to 12.
  EXPECT_THROW(fields.GetField(2)->GetAsInt(), TConvertError);
  fields.GetField(2)->SetValue("-40");
  EXPECT_EQ(fields.GetField(2)->GetAsInt(), -40);
  // Setting an empty value removes every field of that name. Both "Tag" fields go, and "Weight"
  // moves from place 2 to place 0.
  fields.SetByName("Tag", "");
  ASSERT_EQ(fields.GetCount(), 1);
  EXPECT_EQ(fields.GetField(0)->GetName(), "Weight");
}

TEST(ImportStagingTest, FindOrCreateKeepsOneGroupPerIdentity) {
  TImportMobList list(nullptr);
  // The arguments are breed, fertility, identifier, name, season, sex, species and use. The list
  // keeps the groups, so the pointers serve below to tell whether the same one came back.
  TImportMob* first = list.FindOrCreate1("Romney", "Fertile", "G7", "Ewes A", "2020", "Female", "Sheep", "Breeding");
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(first->GetGroupID(), "G7");
  // The identifier G7 matches, so the group is found even though the name differs.
  EXPECT_EQ(list.FindOrCreate1("Romney", "Fertile", "G7", "Ewes B", "2020", "Female", "Sheep", "Breeding"), first);
  EXPECT_EQ(first->GetGroupName(), "Ewes B") << "the first pass renames";
  EXPECT_EQ(list.FindOrCreate1("Romney", "Fertile", "", "Ewes B", "2020", "Female", "Sheep", "Breeding"), first)
      << "the second pass finds it by name";
  // The name matches the first group, but both sides have an identifier and G8 is not G7, so a
  // second group is made.
  TImportMob* second = list.FindOrCreate1("Romney", "Fertile", "G8", "Ewes B", "2020", "Female", "Sheep", "Breeding");
  EXPECT_NE(second, first);
  EXPECT_EQ(list.GetCount(), 2);
  // The text "null" is stored as an empty one, which is why the search with empty texts below
  // finds this group again.
  TImportMob* nulls = list.FindOrCreate1("null", "null", "null", "Hoggets", "null", "null", "Sheep", "null");
  EXPECT_EQ(nulls->GetBreed(), "");
  EXPECT_EQ(nulls->GetGroupID(), "");
  EXPECT_EQ(list.FindOrCreate1("", "", "", "Hoggets", "", "", "Sheep", ""), nulls);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetCaption(), "Unmatched (3)");
  first->SetBalance(250);
  second->SetBalance(150);
  EXPECT_EQ(list.GetBalance(), 400);
  // 250 + 150 + 2147483647 is beyond what 32 bits hold, so the total stops at the limit instead of
  // wrapping to a negative number.
  nulls->SetBalance(2147483647);
  EXPECT_EQ(list.GetBalance(), 2147483647) << "the sum is held within 32 bits";
  // Sorting only moves the groups; the pointer taken earlier still names the same one, now at
  // place 0 instead of 2.
  list.SortByName();
  EXPECT_EQ(list.GetMob(0), nulls);  // "Hoggets" before "Romney ..."
  TImportMobList empty(nullptr);
  EXPECT_EQ(empty.GetCaption(), "Unmatched");
}

// Makes a group without an owner from the texts that matter for sex, age and name. The caller
// keeps it through the returned pointer, and breed, use and identifier stay empty until set.
std::unique_ptr<TImportMob> Group(const char* ASpecies, const char* ASex, const char* AFertility,
                                  const char* ASeason = "", const char* AName = "") {
  auto group = std::make_unique<TImportMob>(nullptr);
  group->SetSpecies(ASpecies);
  group->SetSex(ASex);
  group->SetFertility(AFertility);
  group->SetSeasonBorn(ASeason);
  group->SetGroupName(AName);
  return group;
}

TEST(ImportStagingTest, SexAndAgeOfAGroup) {
  // A neutered male fits wethers and also rams, and a group fits the mixed mobs of its own
  // species. An empty sex is tried only with mixed sheep. A mob of another listed species is
  // refused, but a group of a species outside sheep, cattle and deer is let through, even male
  // goats against ewes.
  const struct {
    const char* species;
    const char* sex;
    const char* fertility;
    int mobSex;
    bool want;
  } kCases[] = {
      {"Sheep", "Female", "Fertile", sxEwe, true},      {"Sheep", "Male", "Fertile", sxEwe, false},
      {"Sheep", "Male", "Neutered", sxWether, true},    {"Sheep", "Male", "Neutered", sxRam, true},
      {"Sheep", "Female", "", sxHeifer, false},         {"Sheep", "", "", sxMixedSheep, true},
      {"Cattle", "Female", "", sxDairyHeifer, true},    {"Cattle", "Male", "", sxDairyBull, true},
      {"Cattle", "Male", "Neutered", sxSteer, true},    {"Cattle", "Female", "", sxMixedDairy, true},
      {"Cattle", "Female", "", sxEwe, false},           {"Deer", "Female", "", sxHind, true},
      {"Deer", "Male", "", sxStag, true},               {"Deer", "Male", "", sxMixedSheep, false},
      {"Goat", "Male", "", sxEwe, true},
  };
  for (const auto& c : kCases) {
    const auto group = Group(c.species, c.sex, c.fertility);
    EXPECT_EQ(group->IsCompatibleSex(c.mobSex), c.want) << c.species << " " << c.sex << " " << c.fertility << " "
                                                       << c.mobSex;
  }
  auto wether = Group("Sheep", "Male", "Neutered");
  // Neutering takes precedence over the sex text: "Male" with "Neutered" is neither male nor
  // female.
  EXPECT_TRUE(wether->GetIsNeuter());
  EXPECT_FALSE(wether->GetIsMale());
  EXPECT_FALSE(wether->GetIsFemale());
  EXPECT_TRUE(Group("Sheep", "Female", "Fertile")->GetIsFemale());

  // Against 1 August 2021 the season 2020 fits and 2019 does not. A group without a season fits no
  // age instead of every age.
  EXPECT_TRUE(Group("Sheep", "", "", "2020")->IsCompatibleAge(EncodeDate(2021, 8, 1)));
  EXPECT_FALSE(Group("Sheep", "", "", "2019")->IsCompatibleAge(EncodeDate(2021, 8, 1)));
  EXPECT_FALSE(Group("Sheep", "", "", "")->IsCompatibleAge(EncodeDate(2021, 8, 1)));

  EXPECT_EQ(Group("Sheep", "", "", "2018", "Mixed Age Ewes")->GetYearBorn(), 2018);
  // A group is of mixed age when its name says so, even with a year given, or when no year can be
  // read, as with an empty season or "20x8".
  EXPECT_TRUE(Group("Sheep", "", "", "2018", "Mixed Age Ewes")->GetIsMixedAge());
  EXPECT_FALSE(Group("Sheep", "", "", "2018", "Ewes")->GetIsMixedAge());
  EXPECT_TRUE(Group("Sheep", "", "", "", "Ewes")->GetIsMixedAge());
  EXPECT_TRUE(Group("Sheep", "", "", "20x8", "Ewes")->GetIsMixedAge());
}

TEST(ImportStagingTest, NamesRowsAndCombinedGroups) {
  // Which years are cut from a name depends on the current year, so the clock is held in 2026.
  TFakeClock clock(EncodeDate(2026, 3, 15) + 0.4);
  auto lambs = Group("Sheep", "", "", "", "2019 Lambs");
  lambs->SetBreed("Romney");
  // The year 2019 is cut from the name and the dams' sex is added. The blank in front is part of
  // the result and has to stay in the expected text.
  EXPECT_EQ(lambs->GetName1(), " Romney Lambs Ewes");
  auto offspring = Group("Sheep", "Female", "", "2025", "Lambs 2025");
  offspring->SetBreed("Romney");
  EXPECT_EQ(offspring->GetName1(), " Romney Lambs Ewes") << "years up to this one go";
  auto blanks = Group("Sheep", "", "", "", "2024 2025 Born");
  EXPECT_EQ(blanks->GetName1(), "  Ewes") << "double blanks become single once: four blanks leave two";
  // Without a species there is no sex name to add, so the text falls back to "Dams".
  EXPECT_EQ(Group("", "", "", "", "")->GetName1(), "Dams");

  offspring->SetUse("Breeding");
  offspring->SetGroupID("G3");
  offspring->SetBalance(310);
  const char* const kRows[] = {"Species", "Breed", "Use", "Born", "Group ID", "Group Name", "Sex", "Fertility",
                               "Balance"};
  const char* const kValues[] = {"Sheep", "Romney", "Breeding", "2025", "G3", "Lambs 2025", "Female", "", "310"};
  // Names and values are checked by the same row number, so both tables must keep the same order.
  // Numbers such as the balance come back as text.
  for (int row = 0; row < 9; ++row) {
    EXPECT_EQ(TImportMob::GetNameByRow(row), kRows[row]);
    EXPECT_EQ(offspring->GetValueByRow(row), kValues[row]);
  }
  // A row past the end or below zero gives an empty text, not an error.
  EXPECT_EQ(TImportMob::GetNameByRow(9), "");
  EXPECT_EQ(offspring->GetValueByRow(-1), "");

  auto a = Group("Sheep", "Female", "Fertile", "2020", "Ewes A");
  a->SetBreed("Romney");
  auto b = Group("Sheep", "Male", "Fertile", "2020", "Rams");
  b->SetBreed("Romney");
  // The group is narrowed to what both have in common. Breed, species, season and fertility agree
  // and stay; sex and name differ and become empty.
  a->CombineWith(*b);
  EXPECT_EQ(a->GetBreed(), "Romney");
  EXPECT_EQ(a->GetSpecies(), "Sheep");
  EXPECT_EQ(a->GetSeasonBorn(), "2020");
  EXPECT_EQ(a->GetFertility(), "Fertile");
  EXPECT_EQ(a->GetSex(), "");
  EXPECT_EQ(a->GetGroupName(), "");

  auto withID = Group("Sheep", "", "", "", "Ewes");
  withID->SetGroupID("G1");
  auto sameID = Group("Sheep", "", "", "", "Other");
  sameID->SetGroupID("G1");
  auto noID = Group("Sheep", "", "", "", "Ewes");
  // The comparison is not symmetrical. A group that has an identifier compares identifiers only,
  // so G1 against none fails; a group without one goes by its other texts, so the reverse call
  // succeeds.
  EXPECT_TRUE(withID->IsSameGroup(*sameID));
  EXPECT_FALSE(withID->IsSameGroup(*noID)) << "an identifier decides alone";
  EXPECT_TRUE(noID->IsSameGroup(*withID));
}

// A mob made from groups takes their name, sex, age and breed; the run of Hill Farm starts in July 2025.
TEST(ImportStagingTest, AGroupSetsUpANewMob) {
  TFakeClock clock(EncodeDate(2026, 3, 15) + 0.4);
  TFarmSetEnv env;
  TFarm farm(nullptr);
  hill_farm::Build(farm);
  TEnterprise& romney = *farm.GetPlan()->GetEnterprises().GetEnterprise(0);
  // Adds a sheep mob to the first enterprise and applies the group to it. The enterprise's list
  // owns the mob, and the returned reference is valid as long as the farm is.
  const auto made = [&](const TImportMob& AGroup, bool AOffspring) -> TMob& {
    TMob& mob = *romney.GetMobs().AddSpeciesItem(spSheep);
    AGroup.ApplyPropertiesTo(mob, AOffspring);
    return mob;
  };

  auto lambs = Group("Sheep", "Male", "", "2025", "Lambs 2025");
  lambs->SetBreed("Romney");
  TMob& dams = made(*lambs, true);
  EXPECT_EQ(dams.GetMobClass().GetSex().GetSex(), sxEwe) << "an offspring group makes the dams' mob";
  EXPECT_TRUE(dams.GetMixedAge());
  // Names are stored by month, here 202507, the first of the run. Offspring groups give GetName1,
  // with the dams' wording, and adult groups give GetName.
  EXPECT_EQ(dams.GetNames().GetByCode(202507), lambs->GetName1());

  auto hoggets = Group("Sheep", "Female", "Fertile", "2024", "Hoggets");
  // Written in capitals on purpose; the mob still gets the farm's own "Romney" breed.
  hoggets->SetBreed("ROMNEY");
  TMob& young = made(*hoggets, false);
  EXPECT_EQ(young.GetNames().GetByCode(202507), hoggets->GetName());
  EXPECT_EQ(young.GetMobClass().GetSex().GetSex(), sxEwe);
  EXPECT_FALSE(young.GetMixedAge());
  // Only full months count: 9.95 becomes 9 and is not rounded to 10.
  EXPECT_EQ(young.GetStartAge(), 9) << "1 September 2024 to 1 July 2025: 303 days, 9.95 months of 30.4375 days";
  EXPECT_EQ(young.GetMobClass().GetDamBreed().GetName(), "Romney") << "breeds compare in upper case";

  // The name doesn't say mixed age and the year is readable, so it is the age at the start of the
  // run that makes this mob mixed.
  auto wethers = Group("Sheep", "Male", "Neutered", "2019", "Wethers");
  TMob& old = made(*wethers, false);
  EXPECT_EQ(old.GetMobClass().GetSex().GetSex(), sxWether);
  EXPECT_TRUE(old.GetMixedAge()) << "born six years before the run";
}

}  // namespace
