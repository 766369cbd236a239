// The ZELK card model: figures of a worked calculation and their texts, links, views, cards and the position
// look-ups of the card grid.
#include <gtest/gtest.h>

#include <string>

#include "analysis/calc_equation.h"
#include "analysis/calc_field.h"
#include "analysis/calc_row.h"
#include "analysis/link_list.h"
#include "analysis/zelk_data.h"
#include "analysis/zelk_group.h"
#include "analysis/zelk_kpi.h"
#include "analysis/zk_report.h"
#include "analysis/zk_report_list.h"
#include "common/app/tovrel_persist.h"
#include "platform/canvas/system_colors.h"
#include "support/temp_settings_store.h"

namespace {

// A nonzero colour, so that it can be told from the 0 that a field without a value reads.
constexpr TColour kRed = RGBColor(255, 0, 0);

TEST(ZelkCalcField, UnitsAndColourReadNothingUntilThereIsAValue) {
  TCalcField field;
  EXPECT_EQ(field.GetUnits(), "");
  field.SetUnits("kg");
  // The units come back with their leading space as soon as they are set, even while Value is
  // still empty; the colour does wait for a value.
  EXPECT_EQ(field.GetUnits(), " kg");
  field.SetColor(kRed);
  EXPECT_EQ(field.GetColor(), 0u);
  // The colour set earlier was kept, not dropped: giving the field a value is enough to make it
  // readable.
  field.Value = "12";
  EXPECT_EQ(field.GetColor(), kRed);
}

TEST(ZelkCalcField, ApplyDividesInDoubleAndLeavesNoValueWithoutAPositiveDenominator) {
  const struct {
    const char* name;
    const char* format;
    float value;
    float denom;
    const char* want;
  } kCases[] = {{"thousands", "0,", 1000, 1, "1,000"},         {"quotient", "0.00,", 1234, 3, "411.33"},
                {"percent", "0%,", 95.2f, 1, "95%"},            {"no separators", "0.00", 12345.6f, 10, "1234.56"},
                {"currency", "$0,", 412345, 1000, "$412"},      {"zero denominator", "0,", 100, 0, ""},
                {"negative denominator", "0,", 100, -2, ""},    {"negative value", "0,", -2500, 1, "-2,500"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCalcField field;
    // The old text shows that Apply clears the field when the denominator is zero or negative
    // instead of leaving the last figure standing.
    field.Value = "stale";
    field.SetColor(kRed);
    field.Apply(c.format, "kg", c.value, c.denom);
    EXPECT_EQ(field.Value, c.want);
    EXPECT_EQ(field.GetUnits(), " kg");
    // Apply keeps the colour set before it; the colour reads 0 just where the expected text is
    // empty.
    EXPECT_EQ(field.GetColor(), *c.want ? kRed : 0u);
  }
}

TEST(ZelkCalcRow, TheThreeTextsJoinSymbolCaptionFigureAndUnits) {
  const struct {
    const char* name;
    const char* symbol;
    const char* caption;
    const char* operand;
    const char* units;
    const char* solution;
    const char* solutionUnits;
    const char* want1;
    const char* want2;
    const char* want3;
  } kCases[] = {
      {"times without caption", "x", "", "100", "", "", "", "", "x 100", ""},
      {"no symbol, no units", "", "Calves Weaned", "1,234", "", "", "", "Calves Weaned", "1,234", ""},
      {"no symbol, kg", "", "Carcass Wt Gain", "1,234", "kg", "", "", "Carcass Wt Gain", "1,234 kg", ""},
      {"divided, with solution", "÷", "Farm Area", "1,250", "ha", "412", "/ha", "÷ Farm Area", "÷ 1,250 ha",
       "= 412 /ha"},
      {"empty operand", "÷", "Farm Area", "", "ha", "", "/ha", "÷ Farm Area", "÷ ha", ""},
      {"nothing at all", "", "", "", "kg", "", "", "", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCalcRow row;
    row.Symbol = c.symbol;
    row.Caption = c.caption;
    row.Operand.Value = c.operand;
    row.Operand.SetUnits(c.units);
    row.Solution.Value = c.solution;
    row.Solution.SetUnits(c.solutionUnits);
    // The first text needs a caption: a symbol alone, as in the first case, leaves it empty.
    EXPECT_EQ(row.AsString1(), c.want1);
    // With a symbol, the second text appears even without an operand, as "÷ ha"; units with
    // neither symbol nor operand give nothing.
    EXPECT_EQ(row.AsString2(), c.want2);
    // The equals sign depends on the solution having a value, so "/ha" on its own leaves the third
    // text empty.
    EXPECT_EQ(row.AsString3(), c.want3);
  }
}

TEST(ZelkCalcEquation, RowsAreAddedInOrderWithEmptyFigures) {
  TCalcEquation equation;
  // Last on an empty equation gives null, so callers have to check before using it.
  EXPECT_EQ(equation.Last(), nullptr);
  equation.Add("", "EFS");
  TCalcRow& last = equation.Add("-", "Management Wage");
  ASSERT_EQ(equation.Count(), 2);
  EXPECT_EQ(equation.Last(), &last);
  EXPECT_EQ(equation.GetRow(0).Caption, "EFS");
  EXPECT_EQ(last.Symbol, "-");
  EXPECT_EQ(last.Group, 0);
  EXPECT_TRUE(last.Operand.Value.empty());
  EXPECT_TRUE(last.Solution.Value.empty());
  equation.Clear();
  EXPECT_EQ(equation.Count(), 0);
}

TEST(ZelkLinks, ACaptionFallsBackToTheAddressAndAddressesComeFromTheSettings) {
  TLinkRow bare;
  bare.URL = "example.org/page";
  EXPECT_EQ(bare.GetCaption(), "example.org/page");
  bare.SetCaption("Example");
  EXPECT_EQ(bare.GetCaption(), "Example");

  // The temporary store is set up before the first settings access, so the addresses below start
  // out unset.
  TTempSettingsStore store;
  // One address is stored and the other four are not. Those rows still get their own captions,
  // with an empty URL.
  GetPersist().SetAsString("FeedSmart", "feedsmart.example.org");
  TLinkList links;
  links.AddKnowledgeHub();
  links.AddEconomic();
  links.AddFeedSmart();
  links.AddDeerHub();
  links.AddWeaningToMatingSheep();
  const struct {
    const char* caption;
    const char* url;
  } kWant[] = {{"BLNZ Knowledge Hub", ""},
               {"BLNZ Economic Reports", ""},
               {"FeedSmart", "feedsmart.example.org"},
               {"Deer Industry New Zealand Deer Hub", ""},
               {"BLNZ From Weaning to Mating", ""}};
  ASSERT_EQ(links.Count(), 5);
  for (int i = 0; i < links.Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(links.GetRow(i).GetCaption(), kWant[i].caption);
    EXPECT_EQ(links.GetRow(i).URL, kWant[i].url);
  }
  // The setting is read when the row is added, its key in any case.
  GetPersist().SetAsString("blnz knowledge hub", "hub.example.org/knowledge");
  EXPECT_EQ(links.AddKnowledgeHub().URL, "hub.example.org/knowledge");
  // The first row was added before the setting existed and keeps its empty address; a later change
  // of the settings does not reach rows already in the list.
  EXPECT_EQ(links.GetRow(0).URL, "");
  links.Clear();
  EXPECT_EQ(links.Count(), 0);
}

TEST(ZelkReports, ASpeciesTakesTheViewOffTheWholeFarm) {
  TZkReportList reports;
  TZkReport& farm = reports.Add();
  EXPECT_TRUE(farm.WholeFarm);
  EXPECT_EQ(farm.GetSpecies(), spSheep);
  EXPECT_FALSE(farm.IsRepro);
  TZkReport& sheep = reports.Add();
  // The species set is the one the report already has, and the whole-farm flag must still go off.
  // A setter that returned early on an unchanged value would break this.
  sheep.SetSpecies(spSheep);
  EXPECT_FALSE(sheep.WholeFarm);
  EXPECT_EQ(reports.Count(), 2);
  EXPECT_EQ(&reports.GetReport(1), &sheep);
}

TEST(ZelkKpi, CaptionAndValueText) {
  TZelkKpi kpi;
  EXPECT_EQ(kpi.Format, ",0");
  // A new card has no place in the grid, marked by -1 for both row and column.
  EXPECT_EQ(kpi.Row, -1);
  EXPECT_EQ(kpi.Col, -1);
  kpi.Caption1 = "Lambing";
  EXPECT_EQ(kpi.Caption(), "Lambing");
  kpi.Caption2 = "%";
  EXPECT_EQ(kpi.Caption(), "Lambing %");
  const struct {
    const char* format;
    // Here halves round up: 412.5 gives $413, where rounding halves to even would give $412. The
    // last case has a value but is marked missing, and missing wins with an empty text.
    float value;
    bool missing;
    const char* want;
  } kCases[] = {{",0", 1234.4f, false, "1,234"},  {"$0,", 412.5f, false, "$413"},
                {"£0,", 98765, false, "£98,765"}, {"0.00,", 1234.567f, false, "1,234.57"},
                {"0.00,", 0.5f, false, "0.50"},   {",0", 1234, true, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    kpi.Format = c.format;
    kpi.Value = c.value;
    kpi.Missing = c.missing;
    EXPECT_EQ(kpi.AsString(), c.want);
  }
}

// Three groups over rows 0-13, 14-20 and 21-34 with cards at their top-left cells.
class ZelkLookUps : public ::testing::Test {
protected:
  void SetUp() override {
    const struct {
      int min, max;
    } kGroups[] = {{0, 13}, {14, 20}, {21, 34}};
    for (const auto& g : kGroups) {
      TZelkGroup& group = Data.AddGroup();
      group.MinRow = g.min;
      group.MaxRow = g.max;
      TZelkKpi& kpi = group.Add();
      // The cards sit one row below the group's first row, so their top rows are 1, 15 and 22, in
      // columns 2 and 8.
      kpi.Row = g.min + 1;
      kpi.Col = 2;
      TZelkKpi& second = group.Add();
      second.Row = g.min + 1;
      second.Col = 8;
    }
  }
  // Declared ahead of Data so that the settings store exists before groups are added and outlives
  // them; a new group takes its colour from a setting.
  TTempSettingsStore Store;
  TZelkData Data;
};

TEST_F(ZelkLookUps, GroupByRow) {
  const struct {
    int row;
    // Both ends of a group belong to it. A row above the first group, such as -5, still finds
    // group 0, while a row past the last one finds none.
    int want;  // group index, -1 none
  } kCases[] = {{-5, 0}, {0, 0}, {13, 0}, {14, 1}, {20, 1}, {21, 2}, {34, 2}, {35, -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Data.GetGroupByRow(c.row), c.want < 0 ? nullptr : &Data.GetGroup(c.want));
  }
  // Rows are counted with both ends included: 20 - 14 + 1 = 7.
  EXPECT_EQ(Data.GetGroup(1).RowCount(), 7);
}

TEST_F(ZelkLookUps, OnlyACardsTopLeftCellInACardColumnFindsIt) {
  // The column comes first and the row second. Group 1 starts at row 14, so its cards are found at
  // row 15.
  EXPECT_EQ(Data.GetByPos(2, 15), &Data.GetGroup(1).GetKPI(0));
  EXPECT_EQ(Data.GetByPos(8, 22), &Data.GetGroup(2).GetKPI(1));
  // A card placed off the card columns is never found.
  Data.GetGroup(0).GetKPI(0).Col = 3;
  const struct {
    const char* name;
    // The misses cover a card's other cells, columns outside the grid, a card column with no card
    // in it and a row past the last group.
    int col, row;
  } kNone[] = {{"column 3", 3, 1},        {"column -1", -1, 1},    {"below the top row", 2, 16},
               {"right of the left", 3, 15}, {"column 16", 16, 15}, {"no card there", 5, 15},
               {"beyond the groups", 2, 36}};
  for (const auto& c : kNone) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Data.GetByPos(c.col, c.row), nullptr);
  }
}

TEST(ZelkGroups, ANewGroupIsShadedAsTheScreensReportRows) {
  const struct {
    const char* name;
    int level;  // -1: none stored
    TColour want;
  } kCases[] = {{"none stored", -1, RGBColor(244, 244, 244)},
                {"white", 0, RGBColor(255, 255, 255)},
                {"lightest", 1, RGBColor(248, 248, 248)},
                {"darkest", 3, RGBColor(238, 238, 238)}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new store for each case keeps one case's shading level out of the next.
    TTempSettingsStore store;
    // The level has to be stored before AddGroup, which sets the group's colour. Level -1 stores
    // nothing and so tests the default shade.
    if (c.level >= 0) GetPersist().SetAsInt("RowShading", c.level);
    TZelkData data;
    TZelkGroup& group = data.AddGroup();
    EXPECT_EQ(group.Color, c.want);
    EXPECT_EQ(group.Count(), 0);
    EXPECT_EQ(data.Count(), 1);
    data.Clear();
    EXPECT_EQ(data.Count(), 0);
  }
}

}  // namespace
