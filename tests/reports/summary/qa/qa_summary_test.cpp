// The QA summary's groups and rows for a farm, their values, which of them edit and what an edit writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/persist/read_error.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "reports/summary/qa/qa_summary.h"
#include "reports/summary/qa/qa_fixture.h"

namespace {

class QASummaryTest : public ::testing::Test {
protected:
  // Each test calls this after preparing the farm, since groups, rows and captions are laid out
  // here. Values are read from the plan later, on request.
  void Build() { Summary.Build(&F.Farm(), F.Farm().GetContext()); }
  // The first row of the group with the caption (and tag), which must exist.
  const TQARow& Row(int AGroup, const std::string& ACaption, const std::string& ATag = "") {
    // Captions repeat between sections, such as "Area (ha)" under both blocks, so the tag picks
    // the section. An empty tag takes the first match.
    const TQAGroup& group = Summary.GetGroup(AGroup);
    for (int i = 0; i < group.RowCount(); ++i)
      if (group.GetRow(i).Caption() == ACaption && (ATag.empty() || group.GetRow(i).Tag() == ATag))
        return group.GetRow(i);
    ADD_FAILURE() << "no row " << ACaption << " " << ATag;
    // Static, so the reference returned after a failure stays valid.
    static const TQARow kNone(qaHeader, "");
    return kNone;
  }
  std::vector<std::string> Captions(int AGroup) {
    std::vector<std::string> captions;
    for (int i = 0; i < Summary.GetGroup(AGroup).RowCount(); ++i)
      captions.push_back(Summary.GetGroup(AGroup).GetRow(i).Caption());
    return captions;
  }
  std::string Value(int AGroup, const std::string& ACaption, const std::string& ATag = "") {
    // Reads through the row from the plan at the time of the call, so an edit shows without
    // another Build.
    return Row(AGroup, ACaption, ATag).GetValue(F.Plan());
  }

  TQAFarm F;
  TQASummary Summary;
};

TEST_F(QASummaryTest, ThePricesGroup) {
  Build();
  // Asserted because the loop below and the rest of the test index the groups.
  ASSERT_EQ(Summary.GroupCount(), 4);
  const char* const kGroups[] = {"Prices", "Feeds", "Land", "Animals"};
  for (int g = 0; g < 4; ++g) EXPECT_EQ(Summary.GetGroup(g).Caption(), kGroups[g]);
  const std::vector<std::string> captions = Captions(0);
  ASSERT_GE(captions.size(), 12u);
  // "Schedule" appears twice, first as the heading and then as the row with the value. Row finds
  // the heading first, so the value row is reached by its index, 1.
  EXPECT_EQ(std::vector<std::string>(captions.begin(), captions.begin() + 8),
            (std::vector<std::string>{"Schedule", "Schedule", "Indicators", "Sheep ($/kg)", "Bull ($/kg)",
                                      "Prime ($/kg)", "Deer ($/kg)", "Miscellaneous"}));
  EXPECT_TRUE(Summary.GetGroup(0).GetRow(0).IsHeader());
  EXPECT_EQ(std::count(captions.begin(), captions.end(), "Contracts"), 0);
  EXPECT_EQ(Value(0, "Schedule").size(), 0u);  // the heading has no value
  EXPECT_EQ(Summary.GetGroup(0).GetRow(1).GetValue(F.Plan()), "Base Prices");
  std::vector<std::string> schedules;
  Summary.GetGroup(0).GetRow(1).FillList(F.Plan(), schedules);
  EXPECT_EQ(schedules, std::vector<std::string>{"Base Prices"});
  EXPECT_EQ(Value(0, "Sheep ($/kg)"), "");
  EXPECT_FALSE(Row(0, "Sheep ($/kg)").GetEditable(F.Plan()));
  // The model holds a price per kg of nitrogen and the row shows one per tonne of urea, which is
  // 46 % nitrogen: 1.50 × 460 = 690.
  EXPECT_EQ(Value(0, "Nitrogen ($/t Urea)"), "690");
  EXPECT_EQ(Value(0, "Regrassing ($/ha)"), "450");
  EXPECT_EQ(Value(0, "Interest Rate (%)"), "7.25");
  EXPECT_EQ(Value(0, "Crossbred Adult ($/kg)"), "4.80");
  EXPECT_EQ(Captions(0).back(), "Velveting Cost ($/hd)");
  // The prices group is the longest of the four, so it sets the maximum.
  EXPECT_EQ(Summary.MaxRowCount(), Summary.GetGroup(0).RowCount());

  // The region affects headings and the currency in captions, which are made by Build, so the
  // summary has to be built again.
  F.Farm().GetContext().SetRegion(TFarmContext::kRegionUK);
  Build();
  EXPECT_EQ(Summary.GetGroup(0).GetRow(0).Caption(), "Beef & Lamb Price");
  EXPECT_EQ(Captions(0)[3], "Sheep (£/kg)");
}

TEST_F(QASummaryTest, TheLandGroupCarriesTheCropsOnFromBlockToBlock) {
  Build();
  // Only Flats grows turnips, yet Hill has a "Turnips (ha)" row too: a crop met on one block keeps
  // its row on the blocks after it. Hill's value is then empty, not 0.
  EXPECT_EQ(Captions(2), (std::vector<std::string>{"Cover", "Start (kg DM/ha)", "End (kg DM/ha)", "Flats", "Area (ha)",
                                                   "Pasture Type", "Growth (kgDM/ha)", "Turnips (ha)",
                                                   "Nitrogen (kg N/ha)", "Hill", "Area (ha)", "Pasture Type",
                                                   "Growth (kgDM/ha)", "Turnips (ha)", "Nitrogen (kg N/ha)"}));
  EXPECT_EQ(Value(2, "Area (ha)", "Flats"), "40.0");
  EXPECT_EQ(Value(2, "Pasture Type", "Hill"), "Medium Quality");
  std::vector<std::string> types;
  Row(2, "Pasture Type", "Hill").FillList(F.Plan(), types);
  EXPECT_EQ(types, (std::vector<std::string>{"Low Quality", "Medium Quality", "High Quality"}));
  // The text chosen is one of those FillList offers, and the row finds the pasture type by that
  // name.
  Row(2, "Pasture Type", "Hill").SetValue(F.Plan(), "High Quality");
  EXPECT_EQ(Value(2, "Pasture Type", "Hill"), "High Quality");
  EXPECT_EQ(Value(2, "Turnips (ha)", "Flats"), "5.0");
  EXPECT_EQ(Value(2, "Turnips (ha)", "Hill"), "");
  EXPECT_TRUE(Row(2, "Area (ha)", "Hill").GetEditable(F.Plan()));
  EXPECT_FALSE(Row(2, "Growth (kgDM/ha)", "Hill").GetEditable(F.Plan()));
}

TEST_F(QASummaryTest, TheFeedAndAnimalSections) {
  Build();
  const std::vector<std::string> feeds = Captions(1);
  ASSERT_FALSE(feeds.empty());
  const auto turnips = std::find(feeds.begin(), feeds.end(), "Turnips");
  ASSERT_NE(turnips, feeds.end());
  // The cost stands five rows below the feed's heading, so a row added between them moves this
  // offset.
  EXPECT_EQ(*(turnips + 5), "Cost ($/tonne DM)");
  // Rows under a feed carry the feed's name as their tag, which keeps the same caption apart from
  // feed to feed.
  EXPECT_EQ(Row(1, "Energy (MJ ME/kg DM)", "Turnips").Tag(), "Turnips");
  EXPECT_EQ(Value(1, "Energy (MJ ME/kg DM)", "Turnips"), "12.0");

  const std::vector<std::string> animals = Captions(3);
  std::vector<std::string> sections;
  for (int i = 0; i < Summary.GetGroup(3).RowCount(); ++i)
    if (Summary.GetGroup(3).GetRow(i).IsHeader()) sections.push_back(Summary.GetGroup(3).GetRow(i).Caption());
  // The first mob of an enterprise is headed by both names and later mobs by their own alone. The
  // headings also serve as tags, so the two mobs called "Ewes" can be told apart.
  EXPECT_EQ(sections, (std::vector<std::string>{"Romney: Ewes", "Hoggets", "Perendale: Ewes"}));
  // Index 0 is the heading of the first mob, so the rows compared start at 1.
  EXPECT_EQ(std::vector<std::string>(animals.begin() + 1, animals.begin() + 9),
            (std::vector<std::string>{"Sire Breed", "Dam Breed", "Start Lwt (kg)", "End Lwt (kg)", "Lamb/Wean Date",
                                      "Preg/Lamb/Wean %", "Start-End Number", "Shearing"}));
  EXPECT_EQ(Value(3, "Dam Breed", "Perendale: Ewes"), "Romney");
  std::vector<std::string> breeds;
  Row(3, "Dam Breed", "Hoggets").FillList(F.Plan(), breeds);
  EXPECT_NE(std::find(breeds.begin(), breeds.end(), "Perendale"), breeds.end());
}

TEST_F(QASummaryTest, EditsWriteTheModelUnderAnUndoEntry) {
  Build();
  const TQARow& nitrogen = Row(0, "Nitrogen ($/t Urea)");
  EXPECT_EQ(nitrogen.UndoString(), "Edit Nitrogen ($/t Urea)");
  F.F.Clock.AdvanceSeconds(10);
  nitrogen.SetValue(F.Plan(), "920");
  // The edit is turned back into the model's unit: 920 / 460 = 2.0 per kg of nitrogen.
  EXPECT_FLOAT_EQ(F.Expenses().GetNitrogen(), 2.0f);
  // The entry is action, element and operand; the row's undo text is the element and the operand
  // is empty.
  EXPECT_EQ(F.LastEntry(), "Edit|Edit Nitrogen ($/t Urea)|");
  F.UndoLast();
  EXPECT_FLOAT_EQ(F.Expenses().GetNitrogen(), 1.5f);

  const TQARow& area = Row(2, "Area (ha)", "Flats");
  // A row with a tag adds it in brackets, so the undo text names the block. The untagged nitrogen
  // row above has no brackets.
  EXPECT_EQ(area.UndoString(), "Edit Area (ha) (Flats)");
  area.SetValue(F.Plan(), "45");
  EXPECT_FLOAT_EQ(F.Flats->GetArea(), 45);

  // A schedule the farm lacks changes nothing; text that is no number writes nothing.
  Summary.GetGroup(0).GetRow(1).SetValue(F.Plan(), "No Such Prices");
  EXPECT_EQ(Summary.GetGroup(0).GetRow(1).GetValue(F.Plan()), "Base Prices");
  std::vector<std::string> schedules;
  // Filling the list again shows that the unknown name was not added to the farm as a new
  // schedule.
  Summary.GetGroup(0).GetRow(1).FillList(F.Plan(), schedules);
  EXPECT_EQ(schedules, std::vector<std::string>{"Base Prices"});
  // Caught by hand because the message is checked as well as the type; reaching the line after
  // SetValue is itself a failure.
  try {
    area.SetValue(F.Plan(), "abc");
    ADD_FAILURE() << "no error";
  } catch (const TConvertError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid number.");
  }
  // Still the 45 of the earlier edit, so the text is converted before anything is written.
  EXPECT_FLOAT_EQ(F.Flats->GetArea(), 45);

  const TQARow& breed = Row(3, "Dam Breed", "Hoggets");
  breed.SetValue(F.Plan(), "Perendale");
  EXPECT_EQ(breed.GetValue(F.Plan()), "Perendale");
}

TEST_F(QASummaryTest, WithoutAnExpenseYearTheExpenseRowsAreEmptyAndLocked) {
  // The expense plan stays but has no years. The fixture's Expenses() reads year 0, so this test
  // goes through the rows instead.
  F.Plan().GetExpensePlan()->GetYears().Clear();
  Build();
  for (const char* caption : {"Nitrogen ($/t Urea)", "Regrassing ($/ha)", "Interest Rate (%)"}) {
    SCOPED_TRACE(caption);
    EXPECT_EQ(Value(0, caption), "");
    EXPECT_FALSE(Row(0, caption).GetEditable(F.Plan()));
    // A write to a locked row is ignored without an error and must not create a year, which the
    // count below confirms.
    Row(0, caption).SetValue(F.Plan(), "10");
  }
  EXPECT_EQ(F.Plan().GetExpensePlan()->GetYears().GetCount(), 0);
  // The comparison across the set must also cope with a plan that has no expense year.
  EXPECT_TRUE(Row(0, "Nitrogen ($/t Urea)").Identical(F.F.Env.Set()));
}

// The row is open only when the mob has opening adults and the display starts where the run does.
// Both are checked at each call, so the row taken here answers anew after each change without
// another Build.
TEST_F(QASummaryTest, StartLiveWeightEditsOnlyAtTheRunStart) {
  Build();
  const TQARow& start = Row(3, "Start Lwt (kg)", "Hoggets");
  EXPECT_FALSE(start.GetEditable(F.Plan()));  // no opening adults
  // "Hoggets" names a single mob, while "Ewes" would match one in each enterprise.
  TMob* hoggets = F.Plan().GetEnterprises().FindMobByName("Hoggets");
  ASSERT_NE(hoggets, nullptr);
  hoggets->GetEvents().GetInitialEvent().GetAdult().SetNumber(100);
  EXPECT_TRUE(start.GetEditable(F.Plan()));
  start.SetValue(F.Plan(), "38.5");
  EXPECT_FLOAT_EQ(hoggets->GetEvents().GetInitialEvent().GetAdult().GetLiveWt(), 38.5f);
  // The run still starts in January 2024; moving only the display to February locks the row again.
  F.F.Farm->GetCalendar().GetDisplay().SetStart1Code(202402);
  EXPECT_FALSE(start.GetEditable(F.Plan()));
}

TEST(QARow, KindsAndUndoTexts) {
  // The count is tied to the last kind, so a kind added after qaShear3 has to move it.
  EXPECT_EQ(kQARowTypeCount, qaShear3 + 1);
  // Whether a row drops down or is a heading follows from its kind alone, so no farm is needed
  // here.
  EXPECT_TRUE(TQARow(qaSchedule, "Schedule").DropDown());
  EXPECT_TRUE(TQARow(qaDairyBreed, "Breed").DropDown());
  EXPECT_FALSE(TQARow(qaArea, "Area (ha)").DropDown());
  EXPECT_TRUE(TQARow(qaHeader, "Cover").IsHeader());
  EXPECT_EQ(TQARow(qaInterest, "Interest Rate (%)").UndoString(), "Edit Interest Rate (%)");
}

}  // namespace
