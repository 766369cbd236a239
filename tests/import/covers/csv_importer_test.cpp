/*
 * Checks how cover CSV text turns into columns and then into records. Loaded stops once the fields
 * exist, which is enough for the tests of captions and kind drop-downs; PaddockAndCover then
 * assigns the kinds and makes the records. The remaining tests cover the reading of single values:
 * cells, covers, paddock numbers, dates and character encodings.
 */
#include "import/covers/csv_importer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Leaves out LoadRecords because the caller must first give the fields their kinds.
TCSVImporter Loaded(const std::string& AText) {
  TCSVImporter importer;
  importer.LoadText(AText);
  importer.LoadFields();
  return importer;
}

// The first column the paddock, the last the cover, then the records.
void PaddockAndCover(TCSVImporter& AImporter) {
  TCSVFieldList& fields = AImporter.GetFields();
  fields.GetField(0).SetTovrelField(ffPaddock);
  fields.GetField(fields.GetCount() - 1).SetTovrelField(ffCover);
  AImporter.LoadRecords();
}

}  // namespace

// An underscore becomes a blank, a doubled quote inside quotes becomes one quote, and a comma at
// the end still opens an empty last cell. Blanks around a name are not trimmed.
TEST(CSVImporter, SplitsCellsAtCommasAndTabsKeepingBlanksAndQuotedCommas) {
  const struct {
    const char* line;
    std::vector<std::string> cells;
  } kCases[] = {
      {"Pdk_7\t\"1,850\"", {"Pdk 7", "1,850"}},
      {"River 3,2100", {"River 3", "2100"}},
      {" North ,1800", {" North ", "1800"}},
      {"Hill,", {"Hill", ""}},
      {"a,,b", {"a", "", "b"}},
      {"\"say \"\"hi\"\"\",1", {"say \"hi\"", "1"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(TCSVImporter::SplitCells(c.line), c.cells);
  }
}

// The first three lines have 2, 3 and 2 cells, so there are 3 fields; the five cells of the fourth
// line do not count. A caption is the cell of that line, or empty where the line is shorter.
TEST(CSVImporter, FieldsFollowTheLongestOfTheFirstThreeLines) {
  TCSVImporter importer = Loaded("Paddock,Cover\nNorth,1800,15/03/26\nHill,2000\nRiver,1,2,3,4\n");
  TCSVFieldList& fields = importer.GetFields();
  ASSERT_EQ(fields.GetCount(), 3);
  EXPECT_EQ(fields.GetField(0).GetCaption(0), "Paddock");
  EXPECT_EQ(fields.GetField(2).GetCaption(0), "");
  EXPECT_EQ(fields.GetField(2).GetCaption(1), "15/03/26");
  EXPECT_EQ(fields.GetField(1).GetCaption(2), "2000");
  EXPECT_FALSE(fields.GetField(0).GetInUse());
  // With no fields, GetCount() - 1 is -1, so code that takes the last field needs text with at
  // least one line.
  EXPECT_TRUE(Loaded("").GetFields().GetCount() == 0);
}

// Blanks, units and thousands commas are passed over, the fraction is lost and so is a minus sign.
// 99999999999 is beyond a 32-bit int and counts as no cover, just like 0.
TEST(CSVImporter, CoverTextsGiveWholeKilogramsAndLinesOfNoCoverDropOut) {
  const struct {
    const char* cover;
    int want;  // kg DM/ha; 0: the line is dropped
  } kCases[] = {{"1850", 1850}, {"\"1,850\"", 1850}, {"1 850 kg", 1850}, {"2100.5", 2100}, {"-300", 300},
                {"n/a", 0},     {"0", 0},            {"99999999999", 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.cover);
    TCSVImporter importer = Loaded(std::string("North,") + c.cover + "\n");
    PaddockAndCover(importer);
    const TCSVRecordList& records = importer.GetRecords();
    if (c.want == 0) {
      EXPECT_EQ(records.GetCount(), 0);
      continue;
    }
    ASSERT_EQ(records.GetCount(), 1);
    EXPECT_EQ(records.GetRecord(0).GetCoverAsInt(), c.want);
  }
}

// No line is skipped for being first. "Cover" holds no number and gives 0, which drops the line,
// but "Cover 2019" gives 2019, and the heading becomes a record for a paddock called "Paddock".
TEST(CSVImporter, AHeaderLineDropsOutOnlyWhenItsCoverReadsAsNothing) {
  TCSVImporter plain = Loaded("Paddock,Cover\nNorth,1800\n");
  PaddockAndCover(plain);
  ASSERT_EQ(plain.GetRecords().GetCount(), 1);
  EXPECT_EQ(plain.GetRecords().GetRecord(0).PaddockName, "North");

  TCSVImporter dated = Loaded("Paddock,Cover 2019\nNorth,1800\n");
  PaddockAndCover(dated);
  ASSERT_EQ(dated.GetRecords().GetCount(), 2);
  EXPECT_EQ(dated.GetRecords().GetRecord(0).PaddockName, "Paddock");
  EXPECT_EQ(dated.GetRecords().GetRecord(0).GetCoverAsInt(), 2019);
}

// Zero means no number: the digits of "7 Acre" are not at the end, and 99999999999 does not fit an
// int.
TEST(CSVImporter, PaddockNumbersAreTheTrailingDigitsThatFit) {
  const struct {
    const char* name;
    int want;
  } kCases[] = {{"Pdk 7", 7}, {"River 3", 3}, {"7 Acre", 0}, {"North", 0}, {"P 99999999999", 0}, {"", 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCSVRecord record;
    record.PaddockName = c.name;
    EXPECT_EQ(record.GetPaddockNumber(), c.want);
  }
  TCSVRecord dated;
  dated.Date = "2026-03-15";
  // Days counted from 30 December 1899. The day-first text below is not accepted and gives 0.
  EXPECT_EQ(dated.GetDateAsInt(), 46096);
  dated.Date = "15/03/26";
  EXPECT_EQ(dated.GetDateAsInt(), 0);
}

// The flag true leaves Date out of the choices, and then a paddock and a cover are enough to be
// ready; with false the same two are not.
TEST(CSVFieldList, KindDropDownsOfferWhatNoOtherFieldHoldsAndReadyNeedsBoth) {
  TCSVImporter importer = Loaded("a,b,c\n");
  TCSVFieldList& fields = importer.GetFields();
  using TItems = std::vector<std::string>;
  EXPECT_EQ(fields.KindItems(0, true), (TItems{"Ignore", "Paddock Name", "Cover"}));
  EXPECT_EQ(fields.KindItems(0, false), (TItems{"Ignore", "Paddock Name", "Date", "Cover"}));
  fields.SetKindByCaption(2, "Cover");
  EXPECT_FALSE(fields.Ready(true));
  EXPECT_EQ(fields.KindItems(0, true), (TItems{"Ignore", "Paddock Name"}));
  // A field still offers the kind it holds itself, otherwise its own drop-down could not show the
  // current choice.
  EXPECT_EQ(fields.KindItems(2, true), (TItems{"Ignore", "Paddock Name", "Cover"}));
  fields.SetKindByCaption(0, "Paddock Name");
  EXPECT_TRUE(fields.Ready(true));
  EXPECT_FALSE(fields.Ready(false));
  EXPECT_EQ(fields.KindItems(1, true), (TItems{"Ignore"}));
  // An unknown caption leaves the field's kind as it was.
  fields.SetKindByCaption(0, "no such kind");
  EXPECT_EQ(fields.GetField(0).GetTovrelField(), ffPaddock);
  fields.SetKindByCaption(0, "Ignore");
  EXPECT_FALSE(fields.Ready(true));
}

// Without a mark the single byte E9 is taken as Windows-1252 and held as the UTF-8 pair C3 A9.
TEST(CSVImporter, AFileWithAByteOrderMarkIsReadAsUnicodeAndOneWithoutAsWindows1252) {
  TCSVImporter utf8 = Loaded("\xEF\xBB\xBF" "M\xC4\x81nuka,1800\n");
  EXPECT_EQ(utf8.GetFields().GetField(0).GetCaption(0), "M\xC4\x81nuka");
  TCSVImporter ansi = Loaded("Caf\xE9,1800\n");
  EXPECT_EQ(ansi.GetFields().GetField(0).GetCaption(0), "Caf\xC3\xA9");
  TCSVImporter missing;
  EXPECT_THROW(missing.LoadFile("/nonexistent/covers.csv"), std::exception);
}
