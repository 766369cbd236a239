/*
 * Checks the reading of a pasture meter's text summary into records, and the filtering and sorting
 * of those records. Rows are parted by | and fields by commas; a version given in the text can
 * have the whole of it refused.
 */
#include "import/covers/cdax_summary.h"

#include <gtest/gtest.h>

#include "common/persist/read_error.h"
#include "import/covers/cdax_record_list.h"

TEST(CDaxSummary, ReadsTheRecordRowsAndSkipsTheHeaderAndShortRows) {
  TCDAXRecordList records;
  ReadCDaxSummary("SESSION,FARM,PADDOCK,COUNT,HEIGHT,INTERCEPT,SLOPE,DOWNLOADS|1,2,5,7,80,600,200,0", records);
  ASSERT_EQ(records.GetCount(), 1);
  const TCDAXRecord& r = records.GetRecord(0);
  EXPECT_EQ(r.Session, 1);
  EXPECT_EQ(r.FarmID, 2);
  EXPECT_EQ(r.PaddockID, 5);
  EXPECT_EQ(r.RecordCount, 7);
  // Farm * 1000 + paddock: 2 * 1000 + 5 = 2005.
  EXPECT_EQ(r.GetCDaxID(), 2005);
  EXPECT_EQ(r.GetCDaxIDAsString(), "2005");
  EXPECT_EQ(r.Height, 80);
  EXPECT_EQ(r.Intercept, 600);
  // The text holds ten times the slope, 200 for 20, so the cover is 600 + 80 * 20 = 2200.
  EXPECT_EQ(r.Slope, 20);
  EXPECT_EQ(r.GetCover(), 2200);
  EXPECT_TRUE(records.GetError().empty());

  // Reading again replaces the earlier records. The six-field row is too short and is skipped,
  // seven fields are enough with downloads left at 0, and a ninth is ignored.
  ReadCDaxSummary("1,2,5,7,80,600|1,2,6,7,90,600,200,3,99|1,2,7,7,x,600,150", records);
  ASSERT_EQ(records.GetCount(), 2);
  EXPECT_EQ(records.GetRecord(0).PaddockID, 6);
  EXPECT_EQ(records.GetRecord(0).Downloads, 3);
  EXPECT_EQ(records.GetRecord(1).Height, 0);  // not an integer
  EXPECT_EQ(records.GetRecord(1).Downloads, 0);
  EXPECT_FLOAT_EQ(records.GetRecord(1).Slope, 15);
}

TEST(CDaxSummary, RefusesMajorVersion3WithAMinorVersionNotEndingInZero) {
  const struct {
    const char* name;
    const char* head;
    bool refused;
  } kCases[] = {{"3.10", "MAJOR = 03 | MINOR = 10|", false},
                {"3.01", "MAJOR = 03 | MINOR = 01|", true},
                {"3 without a minor", "MAJOR = 03|", true},
                {"4.01", "MAJOR = 04 | MINOR = 01|", false},
                {"no version", "", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCDAXRecordList records;
    ReadCDaxSummary(std::string(c.head) + "1,2,5,7,80,600,200,0", records);
    EXPECT_EQ(records.GetCount(), c.refused ? 0 : 1);
    EXPECT_EQ(records.GetError(), c.refused ? kCDaxRefusedVersion : "");
  }
  TCDAXRecordList records;
  // No text follows the last =, which raises an error instead of a refusal, even after a good row.
  EXPECT_THROW(ReadCDaxSummary("1,2,5,7,80,600,200,0|MAJOR =", records), TReadError);
}

TEST(CDaxRecordList, FiltersSortsStablyAndFillsTheSamples) {
  TCDAXRecordList records;
  // The second row has height 0 and goes as empty. The rest are 2005, 1004 and 1004;
  // RemoveOldRecords leaves one for each identifier, so 2.
  ReadCDaxSummary("1,2,5,1,80,600,200,1|1,1,9,1,0,600,200,0|1,1,4,1,70,600,200,0|2,1,4,1,60,600,200,0", records);
  records.RemoveEmptyRecords();
  ASSERT_EQ(records.GetCount(), 3);
  records.Sort();
  EXPECT_EQ(records.GetRecord(0).Session, 1);  // 1004 twice: reading order kept
  EXPECT_EQ(records.GetRecord(1).Session, 2);
  EXPECT_EQ(records.GetRecord(2).GetCDaxID(), 2005);
  records.RemoveOldRecords();
  EXPECT_EQ(records.GetCount(), 2);

  TCDAXRecordList samples;
  samples.FillWithTestData();
  ASSERT_EQ(samples.GetCount(), 8);
  EXPECT_EQ(samples.GetRecord(0).GetCDaxID(), 2110);
  EXPECT_EQ(samples.GetRecord(3).GetCDaxID(), 1003);
  EXPECT_EQ(samples.GetRecord(3).Height, 10);
  EXPECT_FLOAT_EQ(samples.GetRecord(7).Slope, 18.6f);
  EXPECT_EQ(samples.GetRecord(7).Intercept, 750);
  TCDAXRecord huge;
  huge.FarmID = 2147483647;
  huge.PaddockID = 2147483647;
  // 2147483647 * 1000 + 2147483647 needs more than 32 bits, so the sum must be made in a wider
  // type.
  EXPECT_EQ(huge.GetCDaxIDAsString(), "2149631130647");
}
