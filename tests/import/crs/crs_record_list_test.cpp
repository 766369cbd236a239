/*
 * Checks the reading of a CRS export and what its record list does with it. Loading decodes the
 * bytes, makes records, works out the date range and sorts; the tests look at each of these
 * results and at what is left after an error. The later tests re-sort a loaded list, build the
 * range and status texts from values set by hand, and try the conversions of single numbers and
 * dates.
 */
#include "import/crs/crs_record_list.h"

#include <gtest/gtest.h>

#include "common/persist/read_error.h"
#include "support/crs_import_fixture.h"

namespace {

// The export's three lines, the second party name written in Windows-1252 ("Sam Smith é").
std::vector<std::string> CRSThreeLines() {
  // The last line has seven cells and gives no record, which is why the tests expect three from
  // four lines. E9 is a lone Windows-1252 byte.
  return {crs_farm::kLine1, std::string(crs_farm::kLine2) + " \xE9", crs_farm::kLine3, "x,y,z,1,2,3,4"};
}

}  // namespace

using CRSReaderTest = CRSFixture;

TEST_F(CRSReaderTest, ReadsRecordsRangeAndFields) {
  TCRSRecordList& list = Import.Records;
  list.LoadFromFile(WriteFile(CRSThreeLines()));
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.StartDate, CRSDay(2025, 7, 1));
  EXPECT_EQ(list.EndDate, CRSDay(2025, 12, 31));
  const TCRSRecord& t1 = Record(list, "T1");
  // The raw line is kept behind an asterisk.
  EXPECT_EQ(t1.Fields, std::string("*") + crs_farm::kLine1);
  EXPECT_EQ(t1.OtherName.AsString, "Meat Co");
  EXPECT_EQ(t1.Note.AsString, "prime lambs");
  EXPECT_EQ(t1.GetDateAsString1(), "15-09-2025");
  const TCRSRecord& t2 = Record(list, "T2");
  EXPECT_EQ(t2.Note.AsString, "");
  EXPECT_EQ(t2.OtherName.AsString, "Sam Smith \xC3\xA9");  // read as Windows-1252, held as UTF-8
  const TCRSRecord& t3 = Record(list, "T3");
  EXPECT_EQ(t3.OtherCode.AsString, "");
  EXPECT_EQ(t3.OtherName.AsString, "");
  EXPECT_EQ(t3.GetDate(), CRSDay(2025, 11, 20));
}

// Record dates are year first, so the day-first date of T4 raises an error. The lines before it
// have been added by then and must remain in the list.
TEST_F(CRSReaderTest, ARecordDateThatIsNoDateFailsKeepingWhatWasRead) {
  TCRSRecordList& list = Import.Records;
  std::vector<std::string> lines = CRSThreeLines();
  lines.push_back(",,T4,15/11/2025,SALE,SH,MA,1,1,1,SHEEP");
  try {
    list.LoadFromFile(WriteFile(lines));
    // Reached only when loading did not throw; without it the test would pass unnoticed.
    FAIL() << "no error";
  } catch (const TConvertError& e) {
    EXPECT_STREQ(e.what(), "\"15/11/2025\" is not a valid date.");
  }
  EXPECT_TRUE(list.FindByID("T1") && list.FindByID("T2") && list.FindByID("T3"));
}

// With the year at 2026, two-digit years fall in the hundred years from 1976 to 2075: 76 becomes
// 1976 and 75 becomes 2075. A date without a year takes the current one.
TEST_F(CRSReaderTest, RangeDatesTwoDigitYearsAndEmptyFiles) {
  const struct {
    const char* start;
    int want;
  } kCases[] = {{"1/6/20", CRSDay(2020, 6, 1)}, {"1/6/76", CRSDay(1976, 6, 1)}, {"1/6/75", CRSDay(2075, 6, 1)},
                {"1/6", CRSDay(2026, 6, 1)}, {"01/06/2026", CRSDay(2026, 6, 1)}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.start);
    TCRSImport import;
    import.Farm = &Farm;
    import.Records.LoadFromFile(WriteFile({std::string(c.start) + ",31/12/2099,T1,2025-09-15,SALE,SH,MA,1,1,1"}));
    EXPECT_EQ(import.Records.StartDate, c.want);
  }
  // Not dates: the range comes from the records.
  TCRSImport computed;
  computed.Farm = &Farm;
  computed.Records.LoadFromFile(WriteFile({"a,32/1/2025,T1,2025-09-15,SALE,SH,MA,1,1,1", crs_farm::kLine3}));
  // The range widens to whole months: the earliest record, 15 September, gives 1 September, and
  // the latest, 20 November, gives 30 November.
  EXPECT_EQ(computed.Records.StartDate, CRSDay(2025, 9, 1));
  EXPECT_EQ(computed.Records.EndDate, CRSDay(2025, 11, 30));
  // Only a heading: no records, this month.
  TCRSImport empty;
  empty.Farm = &Farm;
  empty.Records.LoadFromFile(WriteFile({}));
  EXPECT_EQ(empty.Records.Count(), 0);
  EXPECT_EQ(empty.Records.StartDate, CRSDay(2026, 3, 1));
  EXPECT_EQ(empty.Records.EndDate, CRSDay(2026, 3, 31));
}

TEST_F(CRSReaderTest, ByteOrderMarksReadTheSameRecords) {
  // Mixes both kinds of line end; the check of Fields shows that no carriage return stays on the
  // line.
  std::string text = std::string(crs_farm::kHeading) + "\r\n" + crs_farm::kLine1 + "\r\n" + crs_farm::kLine3 + "\n";
  std::string utf16 = "\xFF\xFE";
  // A zero after each byte makes UTF-16 little-endian, which works because the text is plain
  // ASCII.
  for (const char c : text) utf16 += std::string{c, '\0'};
  for (const std::string& bytes : {"\xEF\xBB\xBF" + text, utf16}) {
    TCRSImport import;
    import.Farm = &Farm;
    import.Records.LoadFromFile(WriteBytes(bytes));
    ASSERT_EQ(import.Records.Count(), 2);
    EXPECT_EQ(Record(import.Records, "T1").Fields, std::string("*") + crs_farm::kLine1);
    EXPECT_EQ(import.Records.StartDate, CRSDay(2025, 7, 1));
  }
}

TEST_F(CRSReaderTest, AFileThatCannotBeReadRaisesTheReadError) {
  EXPECT_THROW(Import.Records.LoadFromFile(Env.Root() + "/missing.csv"), TReadError);
}

TEST_F(CRSReaderTest, SortsStablyByAnyColumnBothWays) {
  TCRSRecordList& list = Import.Records;
  list.LoadFromFile(WriteFile({",,A,2025-09-01,SALE,SH,B,1,5,30", ",,B,2025-09-02,SALE,SH,A,1,3,30",
                               ",,C,2025-09-03,SALE,SH,A,1,5,20", ",,D,2025-09-04,SALE,SH,B,1,3,40"}));
  // Reads the list afresh at each call, so it shows the order of that moment.
  const auto order = [&list] {
    std::string ids;
    for (int i = 0; i < list.Count(); ++i) ids += list.GetRecord(i)->UID;
    return ids;
  };
  EXPECT_EQ(order(), "BCAD");  // all new: by stock class, then date
  // Choosing the same column again reverses it. Ascending by weight gives CBAD (20, 30, 30, 40),
  // descending DBAC, with B still ahead of A.
  list.SetSortField(6);
  list.SetSortField(6);
  EXPECT_TRUE(list.GetSortReverse());
  EXPECT_EQ(order(), "DBAC");  // weight descending, 30s in their order
  // Another column starts ascending again. The numbers are 3 for D and B, 5 for A and C, so the
  // order stays as it was.
  list.SetSortField(5);
  EXPECT_FALSE(list.GetSortReverse());
  EXPECT_EQ(order(), "DBAC");  // number ascending, equal numbers in their order
  // A number that is no number fails before anything moves.
  list.GetRecord(0)->Weight.AsString = "abc";
  // The weights must be converted before the sort moves any record, or a bad number would leave
  // the list half sorted.
  EXPECT_THROW(list.SetSortField(6), TConvertError);
  EXPECT_EQ(order(), "DBAC");
}

// The range text leaves out what both ends share: the month and year, the year alone, or nothing.
TEST_F(CRSReaderTest, TextsForTheWizard) {
  TCRSRecordList& list = Import.Records;
  const struct {
    int start, end;
    const char* want;
  } kRanges[] = {{CRSDay(2020, 6, 1), CRSDay(2020, 6, 30), "1-30 Jun 2020"},
                 {CRSDay(2020, 5, 1), CRSDay(2020, 6, 30), "1 May - 30 Jun 2020"},
                 {CRSDay(2019, 5, 1), CRSDay(2020, 6, 30), "1 May 2019 - 30 Jun 2020"}};
  for (const auto& c : kRanges) {
    list.StartDate = c.start;
    list.EndDate = c.end;
    EXPECT_EQ(list.DateRangeAsString(), c.want);
  }
  EXPECT_EQ(list.AddedString(), "retained");
  list.Add()->Status = crsNew;
  EXPECT_EQ(list.AddedString(), "added");
  list.Add()->Status = crsUpdate;
  EXPECT_EQ(list.AddedString(), "added\\updated");
  list.Clear();
  list.Add()->Status = crsUpdate;
  EXPECT_EQ(list.AddedString(), "updated");
}

// Signs are dropped. The lowest 32-bit value has no positive counterpart, so it becomes
// 2147483647, one less than its true size. Empty text is 0, but text that is not a number throws.
TEST(CRSFieldTest, NumbersAndTheirErrors) {
  const struct {
    const char* text;
    int32_t integer;
  } kCases[] = {{"", 0}, {"12", 12}, {"-12", 12}, {"-2147483648", 2147483647}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TCRSField{c.text}.AsInteger(), c.integer);
  }
  EXPECT_DOUBLE_EQ(TCRSField{"1500.50"}.AsFloat(), 1500.5);
  EXPECT_DOUBLE_EQ(TCRSField{""}.AsFloat(), 0);
  EXPECT_THROW(TCRSField{"abc"}.AsFloat(), TConvertError);
  EXPECT_THROW(TCRSField{"1.5"}.AsInteger(), TConvertError);
  EXPECT_EQ(TCRSField({"1", true}).Color(), 0x0000B0);
}

// Year, month and day are taken from fixed places, so slashes serve as well as dashes and a time
// after the tenth character is ignored. A one-digit day makes the text too short, and month 13 is
// refused.
TEST(CRSDateTest, RecordDatesByPosition) {
  int day = 0;
  ASSERT_TRUE(crs_text::TryReadRecordDate("2020/06/15T10:30", day));
  EXPECT_EQ(day, CRSDay(2020, 6, 15));
  EXPECT_FALSE(crs_text::TryReadRecordDate("15/06/2020", day));
  EXPECT_FALSE(crs_text::TryReadRecordDate("2020-13-01", day));
  EXPECT_FALSE(crs_text::TryReadRecordDate("2020-06-1", day));
}
