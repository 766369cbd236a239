/*
 * Checks how a dump of farm indicators is filled from a farm and written out as a text table or as
 * JSON. The tests work from the small to the large: period headers, then cell texts, then whole
 * documents built by hand with AddRow and FillJuly, and last a dump built from a model farm. Write
 * renders a dump in memory and Lines cuts such a text into lines, so expected output is compared
 * byte for byte, CRLF line ends included. The last two tests also watch the farm's display range,
 * which a successful build widens and a refused one leaves alone.
 */
#include "export/dumps/kpi_dump.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "platform/console/text_output.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/flat_farm.h"

namespace kpi_dump_test {

// Splits at CRLF only, so a lone line feed stays inside its line. Two line ends in a row give an
// empty string: "a\r\n\r\n" becomes "a" and "".
std::vector<std::string> Lines(const std::string& AText) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = AText.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(AText.substr(start, end - start));
  // Text after the last CRLF is not in the returned lines; this expectation reports it instead of
  // letting it vanish.
  EXPECT_EQ(start, AText.size()) << "the text ends in a line end";
  return lines;
}

// Returns the row inside the period, not a copy, so a test can go on changing it and see the
// effect on later output.
TKPIDumpRow& AddRow(TKPIDumpPeriod& APeriod, const std::string& ACaption, const std::string& ACode, float ATotal,
                    float ADenom, const std::string& AUnits, int ADecimals, float AStart, float AFinish,
                    bool AMeanOnly) {
  TKPIDumpRow& row = APeriod.GetRows().Add();
  row.Caption = ACaption;
  row.Code = ACode;
  row.Total = ATotal;
  row.Denom = ADenom;
  row.Units = AUnits;
  row.Decimals = ADecimals;
  row.Start = AStart;
  row.Finish = AFinish;
  row.MeanOnly = AMeanOnly;
  return row;
}

// July 2025 with "Total Area" and the mean-only "Pasture Cover".
void FillJuly(TKPIDumpPeriod& APeriod) {
  APeriod.MonthCode = 202507;
  APeriod.SubCode = 0;
  // The mean is not passed in but follows from total and denominator: 3100 / 31 gives 100 here,
  // and 62000 / 31 gives 2000 for the cover.
  AddRow(APeriod, "Total Area", "TOTALAREA", 3100, 31, "ha", 1, 100, 100, false);
  AddRow(APeriod, "Pasture Cover", "PASTURECOVER", 62000, 31, "kgDM/ha", 0, 1900, 2100, true);
}

// The format is set on the dump itself and stays set, and writing leaves the periods in place, so
// one dump can be written again in another format or with a further period.
std::string Write(TKPIDump& ADump, TKPIDumpFormat AFormat) {
  TTextOutput output{TOutputTarget("", -1)};
  ADump.SetFormat(AFormat);
  ADump.WriteTo(output);
  return output.Text();
}

// Codes are year times 100 plus month. Sub-code 0 is the whole month, 1 and 2 are fixed ten-day
// parts, and 3 runs from the 21st to the month's last day, so the cases cover months of 28, 29, 30
// and 31 days.
TEST(KPIDumpPeriod, HeadersOfMonthsAndTheirParts) {
  const struct {
    int code;
    int subCode;
    const char* header;
  } kCases[] = {{202507, 0, "Jul 2025"},        {202507, 1, "1-10 Jul 2025"},  {202507, 2, "11-20 Jul 2025"},
                {202507, 3, "21-31 Jul 2025"},  {202602, 3, "21-28 Feb 2026"}, {202402, 3, "21-29 Feb 2024"},
                {202606, 0, "Jun 2026"},        {202409, 3, "21-30 Sep 2024"}};
  for (const auto& c : kCases) {
    TKPIDumpPeriod period;
    period.MonthCode = c.code;
    period.SubCode = c.subCode;
    EXPECT_EQ(period.Header(), c.header);
  }
}

// The number of decimals shrinks as the value grows and is chosen before rounding: 9.999 is still
// below 10, keeps two decimals and reads 10.00, and 99.99 reads 100.0. Zero has no decimals at
// all, and 1234.5 rounds up to 1235, where rounding halves to even would give 1234.
TEST(KPIDumpRow, TextsByColumn) {
  const struct {
    float value;
    const char* text;
  } kValues[] = {{0, "0"},        {0.05f, "0.0500"}, {-0.05f, "-0.0500"}, {0.1f, "0.100"},  {5, "5.00"},
                 {9.999f, "10.00"}, {56.7f, "56.7"},   {99.99f, "100.0"},   {100, "100"},     {1234.5f, "1235"}};
  for (const auto& c : kValues) {
    SCOPED_TRACE(c.text);
    TKPIDumpRow row;
    row.Total = c.value;
    row.Denom = c.value;
    row.Start = c.value;
    row.Finish = c.value;
    EXPECT_EQ(row.GetStringByCol(2), c.text);
    EXPECT_EQ(row.GetStringByCol(3), c.text);
    EXPECT_EQ(row.GetStringByCol(7), c.text);
    EXPECT_EQ(row.GetStringByCol(8), c.text);
  }
  TKPIDumpPeriod period;
  // A mean-only row leaves the start and finish columns empty although 1900 and 2100 are set;
  // clearing the flag below brings them back.
  TKPIDumpRow& cover = AddRow(period, "Pasture Cover", "PASTURECOVER", 62000, 31, "kgDM/ha", 0, 1900, 2100, true);
  const std::vector<std::string> texts = {"Pasture Cover", "PASTURECOVER", "62000", "31.0", "2000",
                                          "kgDM/ha",       "0",            "",      "",     "true"};
  for (int c = 0; c < TKPIDumpRow::kColumns; ++c) EXPECT_EQ(cover.GetStringByCol(c), texts[static_cast<size_t>(c)]);
  cover.MeanOnly = false;
  // Decimals is only reported in its own column. It does not steer the number format: with 12 the
  // start still reads 1900.
  cover.Decimals = 12;
  EXPECT_EQ(cover.GetStringByCol(7), "1900");
  EXPECT_EQ(cover.GetStringByCol(8), "2100");
  EXPECT_EQ(cover.GetStringByCol(9), "false");
  EXPECT_EQ(cover.GetStringByCol(6), "12");
  // A zero denominator gives a mean of 0 rather than an infinity or a division error.
  cover.Denom = 0;
  EXPECT_EQ(cover.Mean(), 0);
  EXPECT_EQ(cover.GetStringByCol(4), "0");
  // Columns run from 0 to 9, so these are the nearest invalid indexes on either side.
  EXPECT_THROW(cover.GetStringByCol(10), std::out_of_range);
  EXPECT_THROW(cover.GetStringByCol(-1), std::out_of_range);
}

TEST(KPIDump, APeriodAsATextTable) {
  TKPIDump dump;
  FillJuly(dump.Add());
  // The period's header stands in as the title of the caption column. Titles are left-aligned and
  // cells right-aligned, and an empty line closes the table.
  EXPECT_EQ(Write(dump, kfText),
            "+---------------+--------------+-------+-------+------+---------+----------+-------+--------+----------+\r\n"
            "| Jul 2025      | Code         | Total | Denom | Mean | Units   | Decimals | Start | Finish | MeanOnly |\r\n"
            "+---------------+--------------+-------+-------+------+---------+----------+-------+--------+----------+\r\n"
            "|    Total Area |    TOTALAREA |  3100 |  31.0 |  100 |      ha |        1 |   100 |    100 |    false |\r\n"
            "| Pasture Cover | PASTURECOVER | 62000 |  31.0 | 2000 | kgDM/ha |        0 |       |        |     true |\r\n"
            "+---------------+--------------+-------+-------+------+---------+----------+-------+--------+----------+\r\n"
            "\r\n");

  // A header longer than the names overruns its column; the widths count characters, not bytes.
  TKPIDump parts;
  // The captions set the width: "Total Area" has 10 characters, so the rule has 12 dashes with the
  // padding, while the 14-character header sticks out. The accented caption has 9 characters in 10
  // bytes and so gets one extra space on its left; counting bytes would give none.
  TKPIDumpPeriod& period = parts.Add();
  period.MonthCode = 202507;
  period.SubCode = 3;
  AddRow(period, "Caf\xC3\xA9 Rate", "CAF\xC3\xA9RATE", 1, 1, "ha", 1, 1, 1, false);
  AddRow(period, "Total Area", "TOTALAREA", 3100, 31, "ha", 1, 100, 100, false);
  const std::vector<std::string> lines = Lines(Write(parts, kfText));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].substr(0, 15), "+------------+-");
  EXPECT_EQ(lines[1].substr(0, 21), "| 21-31 Jul 2025 | Co");
  EXPECT_EQ(lines[3].substr(0, 16), "|  Caf\xC3\xA9 Rate | ");
  EXPECT_EQ(lines[6], "");
}

TEST(KPIDump, PeriodsAsOneJSONDocument) {
  TKPIDump dump;
  FillJuly(dump.Add());
  // Numbers use the same texts as the table, hence 31.0 for the denominator. Unlike the table,
  // JSON keeps start and finish for a mean-only row.
  const std::string july =
      "    { \"caption\": \"Jul 2025\",\r\n"
      "      \"monthCode\": 202507,\r\n"
      "      \"subCode\": 0,\r\n"
      "      \"startDate\": \"2025-07-01\",\r\n"
      "      \"endDate\": \"2025-07-31\",\r\n"
      "      \"days\": 31,\r\n"
      "      \"kpis\": [\r\n"
      "        { \"kpicaption\": \"Total Area\",\r\n"
      "          \"code\": \"TOTALAREA\",\r\n"
      "          \"total\": 3100,\r\n"
      "          \"denom\": 31.0,\r\n"
      "          \"mean\": 100,\r\n"
      "          \"units\": \"ha\",\r\n"
      "          \"decimals\": 1,\r\n"
      "          \"start\": 100,\r\n"
      "          \"finish\": 100,\r\n"
      "          \"meanonly\": false },\r\n"
      "        { \"kpicaption\": \"Pasture Cover\",\r\n"
      "          \"code\": \"PASTURECOVER\",\r\n"
      "          \"total\": 62000,\r\n"
      "          \"denom\": 31.0,\r\n"
      "          \"mean\": 2000,\r\n"
      "          \"units\": \"kgDM/ha\",\r\n"
      "          \"decimals\": 0,\r\n"
      "          \"start\": 1900,\r\n"
      "          \"finish\": 2100,\r\n"
      "          \"meanonly\": true }\r\n"
      "      ] }\r\n";
  const std::string head = "{ \"periods\":\r\n  [\r\n";
  // The period's block already ends its line, so the CRLF in front of the closing bracket makes an
  // empty line.
  EXPECT_EQ(Write(dump, kfJSON), head + july + "\r\n  ]\r\n}\r\n");

  // Two periods: a line of "," between them, the empty line after the last only.
  TKPIDumpPeriod& parts = dump.Add();
  parts.MonthCode = 202508;
  parts.SubCode = 2;
  AddRow(parts, "Total Area", "TOTALAREA", 1000, 10, "ha", 1, 100, 100, false);
  // The first period must come out unchanged when another follows, so the sizes of head and block
  // give the exact offset at which the separator starts.
  const std::string two = Write(dump, kfJSON);
  EXPECT_EQ(two.substr(0, head.size() + july.size()), head + july);
  const std::string between = ",\r\n    { \"caption\": \"11-20 Aug 2025\",\r\n";
  EXPECT_EQ(two.substr(head.size() + july.size(), between.size()), between);
  const std::string end = "\"meanonly\": false }\r\n      ] }\r\n\r\n  ]\r\n}\r\n";
  EXPECT_EQ(two.substr(two.size() - end.size()), end);
  // The text comparisons cover only the joints of the document; parsing proves that the whole is
  // well-formed, and gives access to the second period's dates and its mean of 1000 / 10.
  const nlohmann::json json = nlohmann::json::parse(two);
  ASSERT_EQ(json["periods"].size(), 2u);
  EXPECT_EQ(json["periods"][1]["startDate"], "2025-08-11");
  EXPECT_EQ(json["periods"][1]["endDate"], "2025-08-20");
  EXPECT_EQ(json["periods"][1]["days"], 10);
  EXPECT_EQ(json["periods"][1]["kpis"][0]["mean"], 100);
}

// JSON has no notation for NaN or infinity, so such values become null. The NaN total carries over
// into the mean, while the finite finish of the same row stays a number.
TEST(KPIDump, JSONTextsAreEscapedAndOddNumbersNull) {
  TKPIDump dump;
  TKPIDumpPeriod& period = dump.Add();
  period.MonthCode = 202507;
  const std::string name = "Say \"Hi\" \\ Rate";
  AddRow(period, name, "SAY\"HI\"\\RATE", std::numeric_limits<float>::quiet_NaN(), 1, "kg\"/ha",
         0, std::numeric_limits<float>::infinity(), 1, false);
  const nlohmann::json json = nlohmann::json::parse(Write(dump, kfJSON));
  const nlohmann::json& kpi = json["periods"][0]["kpis"][0];
  EXPECT_EQ(kpi["kpicaption"], name);
  EXPECT_EQ(kpi["code"], "SAY\"HI\"\\RATE");
  EXPECT_EQ(kpi["units"], "kg\"/ha");
  EXPECT_TRUE(kpi["total"].is_null());
  EXPECT_TRUE(kpi["mean"].is_null());
  EXPECT_TRUE(kpi["start"].is_null());
  EXPECT_EQ(kpi["finish"], 1);
}

// Text output has no frame of its own and is empty without periods. An empty string would not
// parse as JSON, so that format must still write its document.
TEST(KPIDump, NoPeriodsWriteNothingOrAnEmptyArray) {
  TKPIDump dump;
  EXPECT_EQ(Write(dump, kfText), "");
  EXPECT_EQ(nlohmann::json::parse(Write(dump, kfJSON))["periods"].size(), 0u);
}

// ---- Built from a farm (the Flat Farm, run July 2025 to June 2026).

class KPIDumpBuild : public ::testing::Test {
protected:
  // Members are initialised in the order of declaration: the clock stands at noon on 1 March 2025
  // before the environment is set up, and the farm reference needs the environment's set to exist.
  TFakeClock FClock{EncodeDate(2025, 3, 1) + 0.5};
  TFarmSetEnv FEnv;
  TFarm& FFarm = FEnv.Set().AddFarm();
};

TEST_F(KPIDumpBuild, PeriodsOfTheRunWithTheIndicatorsInTheirOrder) {
  flat_farm::Build(FFarm);
  // The display is made shorter than the run, so that the 12 months found after the build can only
  // come from the build itself.
  FFarm.GetCalendar().GetDisplay().SetCount(3);
  const struct {
    TKPIInterval interval;
    // A run of 12 months gives 12 monthly periods or 12 x 3 = 36 ten-day parts, whose sub-codes
    // repeat 1, 2, 3.
    int periods;
    std::vector<int> subCodes;
    const char* first;
    const char* last;
  } kCases[] = {{kpTenDay, 36, {1, 2, 3}, "1-10 Jul 2025", "21-30 Jun 2026"},
                {kpMonth, 12, {0}, "Jul 2025", "Jun 2026"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.periods);
    TKPIDump dump;
    dump.SetInterval(c.interval);
    dump.Build(FFarm);
    ASSERT_EQ(dump.Count(), c.periods);
    EXPECT_EQ(dump.GetPeriod(0).Header(), c.first);
    EXPECT_EQ(dump.GetPeriod(c.periods - 1).Header(), c.last);
    for (int p = 0; p < dump.Count(); ++p) {
      const TKPIDumpPeriod& period = dump.GetPeriod(p);
      EXPECT_EQ(period.SubCode, c.subCodes[static_cast<size_t>(p) % c.subCodes.size()]);
      EXPECT_EQ(period.GetRows().Count(), dump.GetPeriod(0).GetRows().Count());
    }
    // The fill shows the whole run.
    EXPECT_EQ(FFarm.GetCalendar().GetDisplay().GetCount(), 12);
    const TKPIDumpPeriod& first = dump.GetPeriod(0);
    // Stops the test on a short list before rows are fetched by index.
    ASSERT_GE(first.GetRows().Count(), 95);
    const TKPIDumpRow& area = first.GetRows().Get(0);
    EXPECT_EQ(area.Caption, "Total Area");
    EXPECT_EQ(area.Code, "TOTALAREA");
    EXPECT_EQ(area.Units, "ha");
    EXPECT_EQ(area.Decimals, 1);
    EXPECT_FALSE(area.MeanOnly);
    EXPECT_FLOAT_EQ(area.Mean(), 10);
    EXPECT_EQ(first.GetRows().Get(first.GetRows().Count() - 1).Code, "ZVNUT%");
    // The build has widened the display to 12 months; it is cut back so that the next interval
    // starts from the same state.
    FFarm.GetCalendar().GetDisplay().SetCount(3);
  }
  // February of ten-day parts ends on the 28th.
  TKPIDump dump;
  // No interval is set here, so this relies on ten-day parts being the default. February is the
  // eighth month of the run, which puts its third part at index 7 x 3 + 2 = 23. It has 8 days, and
  // 10 ha on each of them total 80.
  dump.Build(FFarm);
  EXPECT_EQ(dump.GetPeriod(23).Header(), "21-28 Feb 2026");
  EXPECT_FLOAT_EQ(dump.GetPeriod(23).GetRows().Get(0).Denom, 8);
  EXPECT_FLOAT_EQ(dump.GetPeriod(23).GetRows().Get(0).Total, 80);
}

TEST_F(KPIDumpBuild, YearsAreRefusedBeforeAnythingChanges) {
  flat_farm::Build(FFarm);
  FFarm.GetCalendar().GetDisplay().SetCount(3);
  TKPIDump dump;
  // The period added by hand and the three-month display serve as witnesses: both must be found as
  // they were after the throw, so the interval has to be checked before the dump or the farm is
  // touched.
  FillJuly(dump.Add());
  dump.SetInterval(kpYear);
  EXPECT_THROW(dump.Build(FFarm), std::logic_error);
  EXPECT_EQ(dump.Count(), 1);
  EXPECT_EQ(FFarm.GetCalendar().GetDisplay().GetCount(), 3);
}

}  // namespace kpi_dump_test
