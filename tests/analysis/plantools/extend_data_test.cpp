/*
 * Checks the table behind the wizard that carries a farm on by one year from templates.
 * FillFromFarm gathers the blocks and mobs of the farm's plans into rows, SetDefaultTemplates
 * gives rows a template from a source plan, FillFromSource loads that plan's choices, and
 * ChooseTemplate or SetNewName changes one row. UpdateFarm then hands templates and names to the
 * farm's own objects, before Extend is called. The rows point at objects of the farm, so the tests
 * compare addresses and the scene must outlive the table.
 */
#include "analysis/plantools/extend_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/plantools/farm_generator.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/feed/supplement_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/target.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "support/standard_farm.h"

namespace extend_data_test {

constexpr int kEwesKind = 0;  // "Breeding Ewes - Lambs Store"
constexpr const char* kEwesEnterprise = "Breeding Ewes - Lambs Store";

TPastoralBlock& AddBlock(TPlan& APlan, const std::string& AName) {
  auto& block = static_cast<TPastoralBlock&>(*APlan.GetPastoralBlocks().AddItem());
  block.SetName(AName);
  block.SetArea(50);
  return block;
}

// The long name joins enterprise and mob with a colon and a space, as in "Breeding Ewes - Lambs
// Store: Ewes", so the lookup works only while the enterprise keeps its standard name.
TMob* FindMob(const TPlan& APlan, const std::string& AName) {
  return APlan.GetEnterprises().FindMobByLongName(std::string(kEwesEnterprise) + ": " + AName);
}

std::vector<std::string> RowNames(const TExtendData& AData) {
  std::vector<std::string> names;
  for (int i = 0; i < AData.RowCount(); ++i) names.push_back(AData.GetRow(i)->GetName());
  return names;
}

// The standard ewe flock of 2024 on the standard farm (run July 2024 - June 2025), its block named "Flat".
class ExtendData : public ::testing::Test {
protected:
  // Rows join objects of different plans by name, so the standard block takes the name that
  // AddSecondPlan gives its own.
  ExtendData() { Plan().GetPastoralBlocks().GetBlock(0)->SetName("Flat"); }

  TPlan& Plan() const { return *Scene.Farm.GetPlans().GetPlan(0); }
  // A second plan of the farm, with its own "Flat" block and ewe flock; it becomes the farm's last plan.
  TPlan& AddSecondPlan() {
    // The generator is handed the farm and no plan, so the plan is added first for the flock to
    // land in it.
    TPlan& plan = *Scene.Farm.GetPlans().AddPlan();
    AddBlock(plan, "Flat");
    TFarmGenerator().AddStandardEnterprise(Scene.Farm, kEwesKind, 500, 2024);
    return plan;
  }

  // Declared before Data so that it is destroyed after it, since the rows refer to its blocks and
  // mobs.
  TStandardFarmScene Scene{2024, {{kEwesKind}}};
  TExtendData Data;
};

TEST_F(ExtendData, OneRowStandsForTheSameNamedObjectsOfEveryPlanWithStockAtTheClose) {
  TPlan& second = AddSecondPlan();
  AddBlock(second, "Hill");
  Data.FillFromFarm(Scene.Farm);

  // Blocks first, then the mobs that end the run with stock: the ewe hoggets join the ewes in January and the mixed
  // lambs are all sold, so neither has a row.
  EXPECT_EQ(RowNames(Data), (std::vector<std::string>{"Flat", "Hill", "Ewes", "Ewe Lambs", "Rams"}));
  EXPECT_EQ(Data.RowCount(), 5);
  // Five rows have the indices 0 to 4; an index just past either end gives null.
  EXPECT_EQ(Data.GetRow(5), nullptr);
  EXPECT_EQ(Data.GetRow(-1), nullptr);

  const TExtendItem& flat = *Data.GetRow(0);
  EXPECT_TRUE(flat.GetIsBlock());
  EXPECT_EQ(flat.GetHeader(), "Blocks");
  // The first row of a group carries the header and the group's row count as its span, here 2 for
  // "Flat" and "Hill". A row further down has an empty header and span 0, as "Ewe Lambs" shows.
  EXPECT_EQ(flat.GetSpan(), 2);
  EXPECT_EQ(flat.GetList(), (std::vector<TFarmObject*>{Plan().GetPastoralBlocks().GetBlock(0),
                                                       second.GetPastoralBlocks().GetBlock(0)}));
  EXPECT_EQ(Data.GetRow(1)->GetList().size(), 1u);
  EXPECT_EQ(Data.GetRow(1)->GetSpan(), 0);

  const TExtendItem& ewes = *Data.GetRow(2);
  EXPECT_FALSE(ewes.GetIsBlock());
  EXPECT_EQ(ewes.GetHeader(), kEwesEnterprise);
  EXPECT_EQ(ewes.GetSpan(), 3);
  EXPECT_EQ(ewes.GetList(), (std::vector<TFarmObject*>{FindMob(Plan(), "Ewes"), FindMob(second, "Ewes")}));
  EXPECT_EQ(Data.GetRow(3)->GetHeader(), "");
  EXPECT_EQ(Data.GetRow(3)->GetSpan(), 0);
}

// The name set on the block row survives the second fill, while the renamed enterprise shows in a
// rebuilt group. There would be two groups if a fill added to those already there.
TEST_F(ExtendData, AnotherFillRebuildsTheEnterpriseGroupsAndKeepsTheBlockRows) {
  Data.FillFromFarm(Scene.Farm);
  Data.GetRow(0)->SetNewName("kept");
  Plan().GetEnterprises().GetEnterprise(0)->SetName("Flock");
  Data.FillFromFarm(Scene.Farm);
  EXPECT_EQ(Data.GetRow(0)->GetNewName(), "kept");
  ASSERT_EQ(Data.GroupCount(), 1);
  EXPECT_EQ(Data.GetGroup(0)->GetName(), "Flock");
  EXPECT_EQ(Data.GetRow(1)->GetHeader(), "Flock");
}

TEST_F(ExtendData, DefaultTemplatesOfBlocks) {
  TPlan& second = AddSecondPlan();
  AddBlock(Plan(), "Hill");
  Data.FillFromFarm(Scene.Farm);
  // The second plan has "Flat" alone: "Hill" takes its first block and keeps its own name.
  Data.SetDefaultTemplates(second, Scene.Farm);
  const TExtendItem& flat = *Data.GetRow(0);
  const TExtendItem& hill = *Data.GetRow(1);
  EXPECT_EQ(flat.GetSource(), second.GetPastoralBlocks().GetBlock(0));
  EXPECT_EQ(flat.GetNewName(), "Flat");
  EXPECT_EQ(hill.GetSource(), second.GetPastoralBlocks().GetBlock(0));
  EXPECT_EQ(hill.GetNewName(), "Hill");
  EXPECT_EQ(TExtendData::TemplateText(hill), "Flat");

  // Rows that have a template keep it when another source plan is chosen.
  Data.SetDefaultTemplates(Plan(), Scene.Farm);
  // The first plan has blocks "Flat" and "Hill" of its own, so a renewed choice would show here.
  EXPECT_EQ(flat.GetSource(), second.GetPastoralBlocks().GetBlock(0));
  EXPECT_EQ(hill.GetSource(), second.GetPastoralBlocks().GetBlock(0));
}

TEST_F(ExtendData, AMobRowTakesItsMobsDefaultTemplateAtOnce) {
  TPlan& second = AddSecondPlan();
  Data.FillFromFarm(Scene.Farm);
  const TExtendItem& ewes = *Data.GetRow(1);
  ASSERT_EQ(ewes.GetName(), "Ewes");
  Data.SetDefaultTemplates(second, Scene.Farm);
  TMob* secondEwes = FindMob(second, "Ewes");
  EXPECT_EQ(ewes.GetSource(), secondEwes);
  // The first mob of the row holds its template whatever the wizard does next.
  EXPECT_EQ(FindMob(Plan(), "Ewes")->GetExtendTemplateMob(), secondEwes);
  EXPECT_EQ(ewes.GetNewName(), "Ewes");
  EXPECT_EQ(TExtendData::TemplateText(ewes), std::string(kEwesEnterprise) + ": Ewes");
}

// A farm run July 2024 - June 2026: the names in force in July 2025 move on a year, the years 2014 to 2036 counting.
TEST_F(ExtendData, TheNewNameIsTheTemplatesNameOfTheLastYearMovedOnAYear) {
  Scene.Farm.GetCalendar().GetRun().SetCount(24);
  TMob& ewes = *FindMob(Plan(), "Ewes");
  // July 2025 opens the second and last year of the run, so this name, and not "Ewes", is the one
  // that moves on.
  ewes.GetNames().SetByCode(202507, "2025 Hoggets");
  Data.FillFromFarm(Scene.Farm);
  Data.SetDefaultTemplates(Plan(), Scene.Farm);
  TExtendItem* row = nullptr;
  // The row is sought by the mob it stands for, because the mob now has two names and a search by
  // name would depend on which one the row shows.
  for (int i = 0; i < Data.RowCount(); ++i)
    if (Data.GetRow(i)->GetList() == std::vector<TFarmObject*>{&ewes}) row = Data.GetRow(i);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetSource(), &ewes);
  EXPECT_EQ(row->GetNewName(), "2026 Hoggets");
}

// In "R2 18" the year 18 becomes 19 and the 2 of "R2" stays. 2040 lies above the upper bound 2036
// and is left as it is, as are a name without a year and an empty one.
TEST(ExtendItem, NewNameYearsMoveOnWithinTheBounds) {
  const struct {
    const char* Name;
    int First;
    int Last;
    const char* Want;
  } kCases[] = {{"2025 Hoggets", 2014, 2036, "2026 Hoggets"},
                {"R2 18", 2014, 2036, "R2 19"},
                {"2019 Ewe Lambs", 2009, 2033, "2020 Ewe Lambs"},
                {"2040 Hoggets", 2014, 2036, "2040 Hoggets"},
                {"Ewes", 2014, 2036, "Ewes"},
                {"", 2014, 2036, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TExtendItem item("Mob", false);
    item.SetNewName(c.Name);
    item.IncNewNameYear(c.First, c.Last);
    EXPECT_EQ(item.GetNewName(), c.Want);
  }
}

class ExtendChoices : public ExtendData {
protected:
  // The order matters: both plans must be complete before the rows are gathered, and the rows must
  // exist before templates are given to them. FillFromSource then supplies the second plan's
  // blocks and mobs as choices.
  ExtendChoices() {
    Second = &AddSecondPlan();
    AddBlock(*Second, "Hill");
    Data.FillFromFarm(Scene.Farm);
    Data.SetDefaultTemplates(*Second, Scene.Farm);
    Data.FillFromSource(Second);
  }
  // Throws on a miss, so that a misspelt name ends the test with a message and not through a null
  // pointer.
  TExtendItem& Row(const std::string& AName) const {
    for (int i = 0; i < Data.RowCount(); ++i)
      if (Data.GetRow(i)->GetName() == AName) return *Data.GetRow(i);
    throw std::logic_error("no row " + AName);
  }
  static std::string Long(const std::string& AName) {
    std::string text(kEwesEnterprise);
    text += ": ";
    text += AName;
    return text;
  }

  TPlan* Second = nullptr;
};

TEST_F(ExtendChoices, TheDropDownListsNoneThenTheSourcesBlocksOrItsLikeMobsOfTheSpecies) {
  EXPECT_EQ(Data.TemplateChoices(Row("Flat")), (std::vector<std::string>{"<None>", "Flat", "Hill"}));
  // Ewes are like ewe hoggets and ewe lambs, not like rams or mixed lambs.
  const std::vector<std::string> ewes = Data.TemplateChoices(Row("Ewes"));
  ASSERT_FALSE(ewes.empty());
  EXPECT_EQ(ewes.front(), "<None>");
  EXPECT_NE(std::find(ewes.begin(), ewes.end(), Long("Ewes")), ewes.end());
  EXPECT_EQ(std::find(ewes.begin(), ewes.end(), Long("Rams")), ewes.end());
  const std::vector<std::string> rams = Data.TemplateChoices(Row("Rams"));
  EXPECT_NE(std::find(rams.begin(), rams.end(), Long("Rams")), rams.end());
  EXPECT_EQ(std::find(rams.begin(), rams.end(), Long("Ewes")), rams.end());
}

TEST_F(ExtendChoices, ANewNameFollowsTheTemplateUnlessTyped) {
  // A row without a template or a name takes the template's name.
  TExtendItem& lambs = Row("Ewe Lambs");
  // The fixture has already given the row a template and a name, so both are cleared to start from
  // an empty row.
  lambs.SetSource(nullptr);
  lambs.SetNewName("");
  Data.ChooseTemplate(lambs, Long("Ewe Lambs"));
  EXPECT_EQ(lambs.GetSource(), FindMob(*Second, "Ewe Lambs"));
  EXPECT_EQ(lambs.GetNewName(), "Ewe Lambs");

  // Followed: the new name moves with the template.
  Data.ChooseTemplate(lambs, Long("Ewes"));
  EXPECT_EQ(lambs.GetSource(), FindMob(*Second, "Ewes"));
  EXPECT_EQ(lambs.GetNewName(), "Ewes");
  EXPECT_EQ(TExtendData::TemplateText(lambs), Long("Ewes"));
  // "<None>" clears the template and the name that followed it; a template chosen then brings its name.
  Data.ChooseTemplate(lambs, "<None>");
  EXPECT_EQ(lambs.GetSource(), nullptr);
  EXPECT_EQ(lambs.GetNewName(), "");
  EXPECT_EQ(TExtendData::TemplateText(lambs), "<None>");
  Data.ChooseTemplate(lambs, Long("Ewe Lambs"));
  EXPECT_EQ(lambs.GetNewName(), "Ewe Lambs");

  // Typed: the name survives a change of template and "<None>".
  lambs.SetNewName("2025 Hoggets");
  Data.ChooseTemplate(lambs, Long("Ewes"));
  EXPECT_EQ(lambs.GetSource(), FindMob(*Second, "Ewes"));
  EXPECT_EQ(lambs.GetNewName(), "2025 Hoggets");
  Data.ChooseTemplate(lambs, "<None>");
  EXPECT_EQ(lambs.GetNewName(), "2025 Hoggets");
}

TEST_F(ExtendChoices, ABlockRowTakesTheSourcesBlockByName) {
  TExtendItem& flat = Row("Flat");
  Data.ChooseTemplate(flat, "Hill");
  EXPECT_EQ(flat.GetSource(), Second->GetPastoralBlocks().GetBlock(1));
  Data.ChooseTemplate(flat, "<None>");
  EXPECT_EQ(flat.GetSource(), nullptr);
}

TEST_F(ExtendChoices, UpdateFarmHandsTheTemplatesAndNewNamesToTheFarm) {
  Data.ChooseTemplate(Row("Flat"), "Hill");
  Row("Ewes").SetNewName("Old Ewes");
  Data.UpdateFarm(Scene.Farm);

  TPastoralBlock* hill = Second->GetPastoralBlocks().GetBlock(1);
  // The "Flat" row stands for the block of that name in both plans, so both take "Hill". The
  // second plan's "Hill" is on its own row and has itself as template from the defaults.
  EXPECT_EQ(Plan().GetPastoralBlocks().GetBlock(0)->GetExtendTemplate(), hill);
  EXPECT_EQ(Second->GetPastoralBlocks().GetBlock(0)->GetExtendTemplate(), hill);
  EXPECT_EQ(Second->GetPastoralBlocks().GetBlock(1)->GetExtendTemplate(), hill);
  for (TPlan* plan : {&Plan(), Second}) {
    TMob& ewes = *FindMob(*plan, "Ewes");
    EXPECT_EQ(ewes.GetExtendTemplateMob(), FindMob(*Second, "Ewes"));
    // The run ends in June 2025, so the new name starts in July. GetByCode reads that month's own
    // entry, while GetMostRecent for June still finds the old name.
    EXPECT_EQ(ewes.GetNames().GetByCode(202507), "Old Ewes");
    EXPECT_EQ(ewes.GetNames().GetMostRecent(202506), "Ewes");
    EXPECT_EQ(plan->GetExtendTemplate(), Second);
    EXPECT_EQ(plan->GetSupps().GetExtendTemplate(), &Second->GetSupps());
  }
  EXPECT_EQ(Scene.Farm.GetTarget().GetExtendTemplate(), &Scene.Farm.GetTarget());
}

// A year's farm extended from itself runs two years, its mobs named anew from the first new month.
TEST_F(ExtendData, AFarmExtendedFromItselfRunsAnotherYearUnderTheNewNames) {
  Data.FillFromFarm(Scene.Farm);
  Data.SetDefaultTemplates(Plan(), Scene.Farm);
  Data.FillFromSource(&Plan());
  for (int i = 0; i < Data.RowCount(); ++i)
    if (Data.GetRow(i)->GetName() == "Ewe Lambs") Data.GetRow(i)->SetNewName("Ewe Hoggets 2025");
  // UpdateFarm must come before Extend, since it writes the new names to the mobs.
  Data.UpdateFarm(Scene.Farm);
  Scene.Farm.Extend(12);

  EXPECT_EQ(Scene.Farm.GetCalendar().GetRun().GetCount(), 24);
  const TMob* lambs = nullptr;
  const TEnterpriseList& enterprises = Plan().GetEnterprises();
  // Looks the mob up by the name in force in June 2025, the last month of the old run, so that the
  // next month can be seen to carry the new one.
  for (int i = 0; i < enterprises.GetMobCount(); ++i)
    if (enterprises.GetMob(i)->GetNames().GetMostRecent(202506) == "Ewe Lambs") lambs = enterprises.GetMob(i);
  ASSERT_NE(lambs, nullptr);
  EXPECT_EQ(lambs->GetNames().GetMostRecent(202507), "Ewe Hoggets 2025");
  EXPECT_EQ(FindMob(Plan(), "Ewes")->GetNames().GetMostRecent(202606), "Ewes");
}

// The run length is rounded up to whole years: 3 months count as one and 13 as two, which gives
// the same text as 24. Four years, at 48 months, are the last with a numbered text; 49 months make
// five and get the general one.
TEST(ExtendTexts, CaptionAndHelpStripByRunLength) {
  EXPECT_EQ(ExtendWizardCaption("Hill"), "Extend Hill One Year");
  const struct {
    int Months;
    const char* Want;
  } kCases[] = {
      {12, "Events etc. for the second year will be copied from each template's first year."},
      {24, "Events etc. for the third year will be copied from each template's second year."},
      {36, "Events etc. for the fourth year will be copied from each template's third year."},
      {48, "Events etc. for the fifth year will be copied from each template's fourth year."},
      {49, "Events etc. for the additional year will be copied from each template."},
      {13, "Events etc. for the third year will be copied from each template's second year."},
      {3, "Events etc. for the second year will be copied from each template's first year."}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Months);
    EXPECT_EQ(ExtendHelpText(c.Months), c.Want);
  }
}

}  // namespace extend_data_test
