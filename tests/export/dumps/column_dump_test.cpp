/*
 * Follows a column dump from its parameter text to its output. Names are first expanded (a report
 * name becomes several columns), then the calendar's run gives the rows, then the operand and
 * farmlet supply a text for each row and column, and a writer turns these into a table, CSV, JSON
 * or chart. The early tests need no farm; the later ones share a fixture that owns a farm set
 * under a fixed clock. A name that cannot be read is no exception but a "not found" text in the
 * cells, so the tests compare or search the cell texts.
 */
#include "export/dumps/column_dump.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/comma_text.h"
#include "common/day_number.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_defaults.h"
#include "model/core/plan.h"
#include "model/land/block_display_list.h"
#include "model/land/blocks.h"
#include "model/land/undeveloped_block.h"
#include "model/land/undeveloped_block_group.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "platform/console/text_output.h"
#include "support/cover_table_lines.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/flat_farm.h"
#include "support/hill_farm.h"

namespace {

// Expansion works on the text alone: no operand, interval or rows are set before the names are
// read.
std::vector<std::string> Expanded(const std::string& AParams) {
  TColumnDump dump;
  dump.SetParams(AParams);
  dump.ReadColumnNames();
  return dump.GetColumnNames();
}

}  // namespace

TEST(ColumnDumpReports, ExpandToColumnNames) {
  using T = std::vector<std::string>;
  const T cover = {"land.area.graze",
                   "model.pasture.meancover",
                   "model.pasture.finishcover",
                   "model.pasture.startcover",
                   "land.targetcovermax.start.pergrazeha",
                   "land.targetcovermin.start.pergrazeha",
                   "model.pasture.mincover.start.pergrazeha"};
  EXPECT_EQ(Expanded("report.cover"), cover);
  // Report names match without regard to case, and the cover report ignores further words.
  EXPECT_EQ(Expanded("REPORT.Cover.anything"), cover);
  T mixed = {"land.area.total"};
  mixed.insert(mixed.end(), cover.begin(), cover.end());
  mixed.push_back("Stock.OnFarm.Number");
  // Commas and blanks both separate names, and a plain name keeps its spelling and its place among
  // the expanded ones.
  EXPECT_EQ(Expanded("land.area.total, report.cover  Stock.OnFarm.Number"), mixed);
  // A word the intake report does not know turns the expansion into the text "xyz not found",
  // which is then split at its blanks into three names.
  EXPECT_EQ(Expanded("report.intake.xyz"), (T{"xyz", "not", "found"}));
  EXPECT_EQ(Expanded("report.other"), T{"report.other"});
  EXPECT_EQ(Expanded(",,land.area.total,,"), T{"land.area.total"});

  const T intake = Expanded("report.intake");
  ASSERT_EQ(intake.size(), 7u);
  EXPECT_EQ(intake[1], "stock.onfarm.demandinclshed.total.Eaten.DM.dailyperhead");
  EXPECT_EQ(intake[2], "stock.onfarm.demandinclshed.total.Eaten.DM.daily");
  // Repeated columns are kept, so positions in a report stay fixed even where two columns have the
  // same name.
  EXPECT_EQ(intake[6], intake[2]);
  // The words may come in any order: "me" replaces DM and "removed" replaces Eaten, each in its
  // own slot of the name.
  EXPECT_EQ(Expanded("report.intake.me.removed")[1], "stock.onfarm.demandinclshed.total.removed.me.dailyperhead");
  // A later word overwrites its slot.
  EXPECT_EQ(Expanded("report.intake.dm.me")[1], "stock.onfarm.demandinclshed.total.Eaten.me.dailyperhead");

  const T supply = Expanded("report.supplydemand.me");
  ASSERT_EQ(supply.size(), 6u);
  EXPECT_EQ(supply[0], "model.pasture.growth.net2.daily");
  // The suffix ".me.daily" is nine characters long. Column 0 is left out because the growth column
  // has no energy or dry matter part to replace.
  for (size_t i = 1; i < supply.size(); ++i) EXPECT_EQ(supply[i].substr(supply[i].size() - 9), ".me.daily");

  const T pathway = Expanded("report.ghg");
  ASSERT_EQ(pathway.size(), 9u);
  EXPECT_EQ(pathway.front(), "ghg.EntericCH4.CO2E.Total");
  EXPECT_EQ(pathway.back(), "ghg.Total.CO2E.Total");
  // "bysource" changes the set of gases listed, while "raw" and "pergrazeha" replace the default
  // CO2E and Total in each name checked here.
  const T source = Expanded("report.ghg.bysource.raw.pergrazeha");
  ASSERT_EQ(source.size(), 9u);
  EXPECT_EQ(source.front(), "ghg.SheepCH4.raw.pergrazeha");
  EXPECT_EQ(source.back(), "ghg.Total.raw.pergrazeha");

  const T landUse = Expanded("report.landuse");
  ASSERT_EQ(landUse.size(), 11u);
  EXPECT_EQ(landUse[4], "land.area.undeveloped.mean");
}

TEST(ColumnDumpCols, SymbolsHeadersAndValues) {
  TColumnDumpColList list;
  std::string symbols;
  // A symbol follows from the column's position: twelve marks first, then letters from "a", so the
  // 13th and 14th columns get "a" and "b".
  for (int i = 0; i < 14; ++i) symbols += list.Add().GetSymbol();
  EXPECT_EQ(symbols, "o#~^@x-%$!&=ab");
  // The header column goes in at the front with its own symbol. The first data column moves to
  // index 1 but keeps its "o".
  EXPECT_EQ(list.AddHeader().GetSymbol(), '.');
  EXPECT_EQ(list.GetColumn(1).GetSymbol(), 'o');

  TColumnDumpCol col;
  col.SetHeader("land.area.total");
  col.SplitHeader();
  EXPECT_EQ(col.GetHeaderRows(), (std::vector<std::string>{"land", "area", "total"}));
  EXPECT_EQ(col.GetMaxWidth(), 5);
  const struct {
    const char* header;
    const char* camel;
  } kCamel[] = {{"Land.Area.Total", "land.Area.Total"}, {"_x", "_x"}, {"Émile", "Émile"}, {"", ""}};
  // Only a leading ASCII capital is lowered. An underscore, a multibyte first letter and an empty
  // header come back unchanged.
  for (const auto& c : kCamel) {
    col.SetHeader(c.header);
    EXPECT_EQ(col.GetCamelCaseHeader(), c.camel);
  }
  // Without rows both extremes are 0, so an empty column needs no special case when the axis is
  // worked out.
  EXPECT_EQ(col.GetMaxValue(), 0);
  EXPECT_EQ(col.GetMinValue(), 0);
  col.GetRows() = {"12.5", "lnad not found", "-3"};
  EXPECT_EQ(col.GetValue(0), 12.5f);
  // Text that is not a number counts as 0, which lets a "not found" cell take part in the extremes
  // and the chart.
  EXPECT_EQ(col.GetValue(1), 0);
  EXPECT_EQ(col.GetMaxValue(), 12.5f);
  EXPECT_EQ(col.GetMinValue(), -3);

  TColumnDumpColList positive;
  positive.Add().GetRows() = {"4", "9"};
  // The list's range takes in 0 even when the smallest value is 4, so the axis keeps its zero
  // line.
  EXPECT_EQ(positive.GetMinValue(), 0);
  EXPECT_EQ(positive.GetMaxValue(), 9);
}

TEST(ColumnDumpCols, AxisArithmetic) {
  // The indexes count gaps from zero, rounded outwards: 37 with a gap of 10 gives index 4 and the
  // label 40.0, and -12 gives index -2. The width is that of the widest label with a blank on both
  // sides, so "-20.0" needs 7 and the label 10.0 is padded to match.
  const struct {
    std::vector<std::string> values;
    double gap;
    int max, min;
    const char* format;
    int width;
    const char* label;
  } kCases[] = {
      {{"0", "37"}, 10, 4, 0, "0.0", 6, " 40.0 "},
      {{"-12", "5"}, 10, 1, -2, "0.0", 7, "  10.0 "},
      {{"0", "70"}, 20, 4, 0, "0.0", 6, " 80.0 "},
      {{"0", "250"}, 100, 3, 0, "0", 5, " 300 "},
      {{"0", "0.5"}, 0.1, 5, 0, "0.000", 7, " 0.500 "},
      {{"0", "0"}, 1, 0, 0, "0.00", 6, " 0.00 "},
      {{"-3", "-3"}, 1, 0, -3, "0.00", 7, "  0.00 "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.values[1]);
    TColumnDumpColList list;
    list.Add().GetRows() = c.values;
    EXPECT_DOUBLE_EQ(list.GetAxisLabelGap(), c.gap);
    EXPECT_EQ(list.GetAxisLabelMaxIndex(), c.max);
    EXPECT_EQ(list.GetAxisLabelMinIndex(), c.min);
    EXPECT_EQ(list.GetAxisLabelFormat(), c.format);
    EXPECT_EQ(list.GetAxisLabelWidth(), c.width);
    EXPECT_EQ(list.GetAxisLabel(c.max), c.label);
  }
  // All equal far from 0: the labels stay few.
  TColumnDumpColList far;
  // With the gap of 1 used for the equal values -3 above, the lowest index would be about -3e30,
  // far outside an int; the gap has to grow with the values.
  far.Add().GetRows() = {"-3e30", "-3e30"};
  EXPECT_GE(far.GetAxisLabelMinIndex(), -10);
}

// ---- On farms of the set of open farms.

namespace {

// Members are initialised in the order they are declared: the clock exists before the farm set,
// and the set before the farm it creates. FFarm is only a reference into that set and starts out
// unbuilt, so a test has to build a farm in it before reading values.
class ColumnDumpFarm : public ::testing::Test {
protected:
  TFakeClock FClock{EncodeDate(2025, 3, 1) + 0.5};
  TFarmSetEnv FEnv;
  TFarm& FFarm = FEnv.Set().AddFarm();

  // Every name the column catalogue lists (report lines unexpanded), as a farm with the defaults answers it.
  std::vector<std::string> CatalogueNames() {
    // The defaults go into a second farm of the same set, which leaves FFarm as the test has it.
    TFarm& defaults = FEnv.Set().AddFarm();
    FillFarmDefaults(defaults);
    TColumnDump catalogue;
    catalogue.SetOperand(&defaults);
    TTextOutput output{TOutputTarget("", -1)};
    catalogue.WriteAvailableColumnList(output, "", false);
    return OutputLines(output);
  }
  // The value texts of one column.
  std::vector<std::string> Values(TStoreObject& AOperand, int AFarmlet, const std::string& AName,
                                  TColumnDumpInterval AInterval = ciMonthly) {
    TColumnDump dump;
    dump.SetOperand(&AOperand);
    dump.SetFarmlet(AFarmlet);
    dump.SetInterval(AInterval);
    dump.SetParams(AName);
    // FillColumns is called here directly, so the rows must be built first. They come from FFarm's
    // calendar even when the operand is a block, an enterprise or a mob.
    dump.GetRows().Build(FFarm.GetCalendar(), AInterval);
    dump.FillColumns();
    // Only column 0 is returned, so AName must be a single plain name and not a report that
    // expands to several.
    EXPECT_EQ(dump.GetCols().Count(), 1);
    return dump.GetCols().GetColumn(0).GetRows();
  }
  // The first monthly row is July 2025 on the farms used here; at(0) throws if no rows were built,
  // where operator[] would be undefined.
  std::string July(TStoreObject& AOperand, int AFarmlet, const std::string& AName) {
    return Values(AOperand, AFarmlet, AName).at(0);
  }
  TTextOutput Write(TStoreObject& AOperand, const std::string& AParams, TColumnDumpFormat AFormat,
                    TColumnDumpInterval AInterval = ciMonthly) {
    TTextOutput output{TOutputTarget("", -1)};
    TColumnDump dump;
    dump.SetOperand(&AOperand);
    dump.SetParams(AParams);
    dump.SetFormat(AFormat);
    dump.SetInterval(AInterval);
    dump.SetOpCode("F1");
    // Unlike Values, nothing is built or filled beforehand: WriteTo makes the rows and columns
    // from the settings above, so these have to be complete by now.
    dump.WriteTo(output, true, true);
    return output;
  }
  TStoreObject& Block(int AIndex) { return *FFarm.GetPlan()->GetBlocks().GetDisplay().GetBlock(AIndex); }
};

class ColumnDumpRows : public ColumnDumpFarm {};

}  // namespace

TEST_F(ColumnDumpRows, EachIntervalOverTheRun) {
  flat_farm::Build(FFarm);
  TColumnDumpRowList rows;
  rows.Build(FFarm.GetCalendar(), ciMonthly);
  ASSERT_EQ(rows.Count(), 12);
  EXPECT_EQ(rows.GetRow(0).GetCaption(), "Jul 2025");
  EXPECT_EQ(rows.GetRow(0).GetStartDate(), static_cast<int>(EncodeDate(2025, 7, 1)));
  // The end date belongs to the row, so July runs from the 1st to the 31st and has 31 days.
  EXPECT_EQ(rows.GetRow(0).GetEndDate(), static_cast<int>(EncodeDate(2025, 7, 31)));
  EXPECT_EQ(rows.GetRow(0).GetDays(), 31);

  // A month has three rows, and the third takes whatever is left: 11 days in July, 8 in February
  // 2026. Row 23 is that February row, after seven months of three rows (0 to 20) and two more.
  // Building again replaces the earlier rows.
  rows.Build(FFarm.GetCalendar(), ciTenDaily);
  ASSERT_EQ(rows.Count(), 36);
  const struct {
    int row;
    const char* caption;
    int days;
  } kTen[] = {{0, "1-10 Jul 2025", 10}, {1, "11-20 Jul 2025", 10}, {2, "21-31 Jul 2025", 11}, {23, "21-28 Feb 2026", 8}};
  for (const auto& c : kTen) {
    EXPECT_EQ(rows.GetRow(c.row).GetCaption(), c.caption);
    EXPECT_EQ(rows.GetRow(c.row).GetDays(), c.days);
  }

  rows.Build(FFarm.GetCalendar(), ciDaily);
  ASSERT_EQ(rows.Count(), 365);
  EXPECT_EQ(rows.GetRow(0).GetCaption(), "01 Jul 2025");
  EXPECT_EQ(rows.GetRow(364).GetCaption(), "30 Jun 2026");

  rows.Build(FFarm.GetCalendar(), ciAnnually);
  ASSERT_EQ(rows.Count(), 1);
  EXPECT_EQ(rows.GetRow(0).GetCaption(), "Jul 2025 - Jun 2026");
  EXPECT_EQ(rows.GetRow(0).GetDays(), 365);

  FFarm.GetCalendar().GetRun().SetCount(36);
  rows.Build(FFarm.GetCalendar(), ciAnnually);
  EXPECT_EQ(rows.Count(), 3);
  // A run that is no whole number of years ends in a short row: 30 months give two full years and
  // the six months from July to December 2027.
  FFarm.GetCalendar().GetRun().SetCount(30);
  rows.Build(FFarm.GetCalendar(), ciAnnually);
  ASSERT_EQ(rows.Count(), 3);
  EXPECT_EQ(rows.GetRow(2).GetCaption(), "Jul 2027 - Dec 2027");
  EXPECT_EQ(rows.GetRow(2).GetEndDate(), static_cast<int>(EncodeDate(2027, 12, 31)));
}

TEST_F(ColumnDumpFarm, ValuesOnHillFarm) {
  hill_farm::Build(FFarm);
  TPlan& plan = *FFarm.GetPlan();
  TStoreObject& mob = *plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  TStoreObject& ent = *plan.GetEnterprises().GetEnterprise(0);
  // Without ".mean" a pastoral area is summed over the days of the row: 100 ha for the 31 days of
  // July give 3100. The farmlets' totals, 65.0 and 40.0, add up to the farm's 105. On failure the
  // cell names the part that could not be resolved: the first word if the operand has no such
  // tree, or a later one such as "foo".
  const struct {
    TStoreObject* operand;
    int farmlet;
    const char* name;
    const char* want;
  } kCases[] = {
      {&FFarm, -1, "land.area.total", "105"},
      {&FFarm, -1, "land.area.farm", "100"},
      {&FFarm, -1, "land.Area.Pastoral", "3100"},
      {&FFarm, -1, "land.area.pastoral.mean", "100"},
      {&FFarm, 0, "land.area.total", "65.0"},
      {&FFarm, 1, "land.area.total", "40.0"},
      {&FFarm, -1, "land.area.undeveloped.mean", "0"},
      {&Block(0), -1, "land.area.farm", "60.0"},
      {&Block(2), -1, "land.area.total", "land not found"},
      {&Block(2), -1, "ghg.total.raw", "ghg not found"},
      {&mob, -1, "land.area.total", "land not found"},
      {&ent, -1, "model.pasture.meancover", "model not found"},
      {&Block(1), -1, "production.number.final", "production not found"},
      {&FFarm, -1, "lnad.area.total", "lnad not found"},
      {&FFarm, -1, "land.area.foo", "foo not found"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(July(*c.operand, c.farmlet, c.name), c.want);
  }
  const std::vector<std::string> ten = Values(FFarm, -1, "land.area.pastoral", ciTenDaily);
  ASSERT_EQ(ten.size(), 36u);
  // The same 100 ha summed over 10, 10 and 11 days.
  EXPECT_EQ(std::vector<std::string>(ten.begin(), ten.begin() + 3), (std::vector<std::string>{"1000", "1000", "1100"}));
  const std::vector<std::string> daily = Values(FFarm, -1, "land.area.total", ciDaily);
  ASSERT_EQ(daily.size(), 365u);
  EXPECT_EQ(daily[0], "105");
  // Daily rows have no emissions to read, so even a well-formed ghg name ends as "not found" at
  // this interval.
  EXPECT_EQ(Values(FFarm, -1, "ghg.Total.Raw", ciDaily)[0], "ghg not found");
  EXPECT_EQ(Values(FFarm, -1, "land.area.pastoral", ciAnnually), std::vector<std::string>{"36500"});

  // "model" reads the whole farm's list for the whole farm and the block-average list for a farmlet; "modelf" the
  // farmlet's own list.
  TModelPeriodListSet& models = *plan.GetModelPeriods();
  // The expected text is read straight from a model list, past the dump, so the checks below show
  // which list the dump chose and do not depend on a fixed figure.
  const auto cover = [](TModelPeriodList* AList) {
    std::string text;
    AList->GetMonthByCode(202507, 0)->GetData().StringByName("pasture.meancover", text);
    return text;
  };
  EXPECT_EQ(July(FFarm, -1, "model.pasture.meancover"), cover(models.GetByUnit(-1)));
  EXPECT_EQ(July(FFarm, 0, "model.pasture.meancover"), cover(models.GetAllUnitsAvg()));
  EXPECT_EQ(July(FFarm, 0, "modelf.pasture.meancover"), cover(models.GetByUnit(0)));
  // Equal texts would prove little if they were all zero or an error; one digit from 1 to 9 shows
  // that a real cover was read.
  EXPECT_NE(July(FFarm, -1, "model.pasture.meancover").find_first_of("123456789"), std::string::npos);
}

TEST_F(ColumnDumpFarm, UndevelopedAreaIsReadable) {
  flat_farm::Build(FFarm);
  auto& bush = static_cast<TUndevelopedBlock&>(*FFarm.GetPlan()->GetBlocks().GetUndeveloped().GetList().AddItem());
  bush.SetArea(7);
  bush.SetInitialUnit(0);
  // Fewer decimals are written as values grow: 7.00 here, 65.0 and 105 on the hill farm.
  EXPECT_EQ(July(FFarm, -1, "land.area.undeveloped.mean"), "7.00");
  // "Other" reads the same area as "undeveloped", whatever its capital.
  EXPECT_EQ(July(FFarm, -1, "land.area.Other.mean"), "7.00");
}

TEST_F(ColumnDumpFarm, AnnualRowsLeaveTheDisplayOnTheLastYear) {
  flat_farm::Build(FFarm, "Flat Farm", 36);
  const std::vector<std::string> values = Values(FFarm, -1, "land.area.pastoral.mean", ciAnnually);
  EXPECT_EQ(values, (std::vector<std::string>{"10.0", "10.0", "10.0"}));
  // Filling annual rows moves the calendar's display range and does not put it back: after three
  // years it covers the twelve months from July 2027. Code that relies on the display range must
  // set it again after such a dump.
  EXPECT_EQ(FFarm.GetCalendar().GetDisplay().GetStart1Code(), 202707);
  EXPECT_EQ(FFarm.GetCalendar().GetDisplay().GetCount(), 12);
}

TEST_F(ColumnDumpFarm, AnEmptyColumnList) {
  flat_farm::Build(FFarm);
  const std::vector<std::string> text = OutputLines(Write(FFarm, "", cfText));
  // A blank line, three rules, the title and twelve months make 17 lines. Without columns, the
  // text and CSV forms still list the row captions, JSON has no rows and the chart writes nothing.
  ASSERT_EQ(text.size(), 17u);
  EXPECT_EQ(text[0], "");
  EXPECT_EQ(text[1], "+-----------+");
  EXPECT_EQ(text[2], "| Flat Farm |");
  EXPECT_EQ(text[4], "|  Jul 2025 |");
  EXPECT_EQ(text[16], text[1]);
  const std::vector<std::string> csv = OutputLines(Write(FFarm, "", cfCSV));
  ASSERT_EQ(csv.size(), 13u);
  EXPECT_EQ(csv[0], "\"Flat Farm\"");
  EXPECT_EQ(csv[1], "\"Jul 2025\"");
  const nlohmann::json json = nlohmann::json::parse(Write(FFarm, "", cfJSON).Text());
  EXPECT_TRUE(json["objects"][0]["rows"].empty());
  EXPECT_EQ(Write(FFarm, "", cfGraph).Text(), "");
}

TEST_F(ColumnDumpFarm, ChartOfTwoColumns) {
  flat_farm::Build(FFarm);
  TColumnDump dump;
  dump.SetOperand(&FFarm);
  dump.SetFormat(cfGraph);
  // Columns filled before the dump is written stay ahead of its own.
  std::vector<std::string> first(12, "0"), second(12, "0");
  // Both columns hold 37 in the first month, so their marks fall on one spot and are drawn as "*";
  // in the second month only the first column has a value to draw.
  first[0] = "37";
  second[0] = "37";
  first[1] = "20";
  dump.GetCols().Add().GetRows() = first;
  dump.GetCols().GetColumn(0).SetHeader("one");
  dump.GetCols().Add().GetRows() = second;
  dump.GetCols().GetColumn(1).SetHeader("two");
  TTextOutput output{TOutputTarget("", -1)};
  dump.WriteTo(output, true, true);
  const std::vector<std::string> lines = OutputLines(output);
  // A blank line, the top label line, 23 lines between, the bottom label line and the month
  // letters. Four label steps of six lines span 24 lines from 40 down to 0.
  ASSERT_EQ(lines.size(), 1u + 1 + 23 + 1 + 1);
  // Six plot lines per label step.
  EXPECT_EQ(lines[1].substr(0, 7), " 40.0 +");
  EXPECT_EQ(lines[7].substr(0, 7), " 30.0 +");
  EXPECT_EQ(lines[13].substr(0, 7), " 20.0 +");
  EXPECT_EQ(lines[19].substr(0, 7), " 10.0 +");
  EXPECT_EQ(lines[25].substr(0, 7), "  0.0 +");
  // Twelve monthly points with a blank between neighbours take 12 + 11 = 23 places.
  const std::string empty(23, ' ');
  EXPECT_EQ(lines[2], "      | " + empty + " | Flat Farm");
  EXPECT_EQ(lines[4], "      | " + empty + " | o one");
  EXPECT_EQ(lines[5], "      | " + empty + " | # two");
  // 37 lies in the band from 36.67 to 38.33, for both columns; 20 on the label line of 20; zeros are not drawn.
  EXPECT_EQ(lines[3], "      | *" + std::string(22, ' ') + " |");
  // After the margin blank come the first month's empty place and a gap, then the second month's
  // mark.
  EXPECT_EQ(lines[13], " 20.0 +   o" + std::string(20, ' ') + " |");
  for (size_t i = 14; i < 25; ++i) EXPECT_EQ(lines[i].find_first_of("o#*"), std::string::npos) << lines[i];
}

TEST_F(ColumnDumpFarm, TenDailyChart) {
  flat_farm::Build(FFarm);
  // Ten-day points stand side by side, so 36 rows take 36 places, three to a month, with the tick
  // and the letter under the middle one.
  const std::vector<std::string> lines = OutputLines(Write(FFarm, "land.area.pastoral.mean", cfGraph, ciTenDaily));
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[1], " 10.0 +-" + std::string(36, '-') + "-+");
  // The value equals the top label, yet its marks come on the first line below, as the top line
  // holds only the frame.
  EXPECT_EQ(lines[2], "      | " + std::string(36, 'o') + " | Flat Farm");
  EXPECT_EQ(lines[25], "  0.0 +-" + [] {
    std::string axis;
    for (int i = 0; i < 12; ++i) axis += "-+-";
    return axis;
  }() + "-+");
  EXPECT_EQ(lines[26], std::string(8, ' ') + " J  A  S  O  N  D  J  F  M  A  M  J  ");
}

// Every name the expanded catalogue lists, and every name its report lines expand to, reads a value on the demo
// farm for the whole farm.
TEST_F(ColumnDumpFarm, TheCatalogueRoundTripsOnTheDemoFarm) {
  // Report lines are expanded by the dump itself.
  const std::vector<std::string> names = CatalogueNames();
  // An empty or cut-off catalogue would let the loop below pass without checking much.
  ASSERT_GT(names.size(), 1000u);

  BuildDemoFarm(FFarm);
  TColumnDump dump;
  dump.SetOperand(&FFarm);
  dump.SetParams(JoinCommaText(names));
  dump.GetRows().Build(FFarm.GetCalendar(), ciMonthly);
  dump.FillColumns();
  // Report names expand to several columns each, so there must be more columns than names.
  ASSERT_GT(dump.GetCols().Count(), static_cast<int>(names.size()));
  for (int i = 0; i < dump.GetCols().Count(); ++i) {
    const TColumnDumpCol& col = dump.GetCols().GetColumn(i);
    for (const std::string& value : col.GetRows())
      ASSERT_EQ(value.find("not found"), std::string::npos) << col.GetHeader() << ": " << value;
  }
}

// Every group of per-grazed-hectare columns the catalogue lists reads the grazed area of its own tree: on the demo
// farm, whose 300 ha are all grazed, each year's value per grazed hectare is the total over 300 ha (the report's
// groups list their columns per grazed and per total hectare alike).
TEST_F(ColumnDumpFarm, EveryGroupPerGrazedHectareDividesByTheGrazedArea) {
  // The two lists stay parallel: a name is added to one only together with its counterpart in the
  // other. "PerGrazeHa" is paired with the plain total, "perGrazeHa" with the value per total
  // hectare; names with other endings are skipped.
  std::vector<std::string> perGrazeHa, total;
  for (const std::string& name : CatalogueNames()) {
    const size_t last = name.rfind('.');
    const std::string word = name.substr(last + 1);
    if (word == "PerGrazeHa") {
      perGrazeHa.push_back(name);
      total.push_back(name.substr(0, last) + ".Total");
    } else if (word == "perGrazeHa") {
      perGrazeHa.push_back(name);
      total.push_back(name.substr(0, last) + ".perTotalHa");
    }
  }

  BuildDemoFarm(FFarm);
  const auto annual = [&](const std::vector<std::string>& ANames) {
    TColumnDump dump;
    dump.SetOperand(&FFarm);
    dump.SetInterval(ciAnnually);
    dump.SetParams(JoinCommaText(ANames));
    dump.GetRows().Build(FFarm.GetCalendar(), ciAnnually);
    dump.FillColumns();
    std::vector<std::pair<std::string, std::vector<std::string>>> columns;
    for (int i = 0; i < dump.GetCols().Count(); ++i)
      columns.emplace_back(dump.GetCols().GetColumn(i).GetHeader(), dump.GetCols().GetColumn(i).GetRows());
    // Headers are returned with the values because a report name yields several columns, so a
    // position here no longer matches one in ANames.
    return columns;
  };
  const auto perHa = annual(perGrazeHa);
  const auto totals = annual(total);
  // Columns are paired by position, which holds only if both lists expand to the same number of
  // columns in the same order.
  ASSERT_EQ(perHa.size(), totals.size());
  std::set<std::string> groups;
  for (size_t i = 0; i < perHa.size(); ++i) {
    const std::string& name = perHa[i].first;
    SCOPED_TRACE(name);
    // The search minds case: expanded report columns contain ".pergrazeha" in small letters, while
    // the catalogue's own names keep their capitals.
    const bool report = name.find(".pergrazeha") != std::string::npos;
    groups.insert(report ? "report" : name.substr(0, name.find('.')));
    ASSERT_EQ(perHa[i].second.size(), 2u);
    for (size_t year = 0; year < 2; ++year) {
      // An empty cell counts as 0; std::stod would throw on it.
      const auto number = [](const std::string& AText) { return AText.empty() ? 0.0 : std::stod(AText); };
      const double got = number(perHa[i].second[year]);
      // A total is divided by the 300 grazed hectares. A report column is already per total
      // hectare, and as the whole area is grazed, the two figures must agree without dividing.
      const double want = number(totals[i].second[year]) / (report ? 1 : 300);
      // The tolerance allows for the rounding of printed values: 1 % of the expected figure, but
      // at least 0.6. An expected 10 may be off by 0.6, an expected 200 by 2.
      EXPECT_NEAR(got, want, std::max(0.01 * std::fabs(want), 0.6)) << totals[i].first;
    }
  }
  // Shows that all five groups were really compared, so a group that drops out of the catalogue
  // fails here.
  EXPECT_EQ(groups, (std::set<std::string>{"ghg", "land", "model", "report", "stock"}));
}

