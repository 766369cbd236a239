// The metadata dump's items taken from a farm built in code.
#include <string>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "export/dumps/meta_data_dump.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "platform/console/text_output.h"
#include "platform/hash/md5.h"
#include "support/fake_clock.h"

namespace {

// 15 March 2023: a new farm's run is July 2023 to June 2024.
class MetaDataBuildTest : public ::testing::Test {
protected:
  // Built with the fixture, before a test body creates its farm, so the run and with it StartMonth
  // 202307 and EndMonth 202406 stay the same on whatever day the tests run.
  TFakeClock FClock{45000.5};

  // File name and path are both derived from AName, so two farms with different names differ in
  // all three, while the scenario name is the same for both. AFarmClass is the one argument that
  // changes the content.
  static void Fill(TFarm& AFarm, const std::string& AName, int AFarmClass) {
    AFarm.SetName(AName);
    AFarm.SetFarmClass(AFarmClass);
    AFarm.SetScenarioName("Dry");
    AFarm.SetFileName(AName + ".tvx");
    AFarm.SetFileNameWithPath("/farms/" + AName + ".tvx");
  }

  // Each call fills a farm of its own, because hashing strips the name and path from the farm it
  // is given.
  static std::string Hash(const std::string& AName, int AFarmClass) {
    TFarm farm(nullptr);
    Fill(farm, AName, AFarmClass);
    return TMetaDataDump::FileHash(farm);
  }

  static std::string Written(const TMetaDataDump& ADump) {
    TTextOutput output{TOutputTarget("unused.txt")};
    ADump.WriteTo(output);
    return output.Text();
  }
};

TEST_F(MetaDataBuildTest, SixItemsOfTheFarm) {
  TFarm farm(nullptr);
  Fill(farm, "Caf\xC3\xA9 Farm", 3);
  TMetaDataDump dump;
  dump.Build(farm);
  ASSERT_EQ(dump.GetRows().Count(), 6);
  // The digest is copied out of the rows and spliced into the expected texts below. The next check
  // ties it to a farm of another name but the same class, which must hash alike.
  const std::string hash = dump.GetRows().GetRow(5).GetValue();
  EXPECT_EQ(hash, Hash("Other", 3));
  // The value column is 32 wide, the length of the hash. The accented letter is two bytes but
  // counts as one character, so the name has 9 characters and gets 23 spaces of padding before the
  // closing space and bar.
  EXPECT_EQ(Written(dump),
            "+--------------+----------------------------------+\r\n"
            "| Name         | Caf\xC3\xA9 Farm                        |\r\n"
            "| StartMonth   | 202307                           |\r\n"
            "| EndMonth     | 202406                           |\r\n"
            "| CurrentMonth | 0                                |\r\n"
            "| FarmClass    | 3                                |\r\n"
            "| FileHash     | " + hash + " |\r\n"
            "+--------------+----------------------------------+\r\n");
  // Only the format changes here. The rows built above are written again, now with the name and
  // hash quoted and the months and class as bare numbers.
  dump.SetFormat(mfJSON);
  EXPECT_EQ(Written(dump),
            "[\r\n"
            "  { \"Name\": \"Caf\xC3\xA9 Farm\"},\r\n"
            "  { \"StartMonth\": 202307},\r\n"
            "  { \"EndMonth\": 202406},\r\n"
            "  { \"CurrentMonth\": 0},\r\n"
            "  { \"FarmClass\": 3},\r\n"
            "  { \"FileHash\": \"" + hash + "\"}\r\n"
            "]\r\n");
  // Hashing forgot the farm's identity.
  EXPECT_EQ(farm.GetName(), "");
  EXPECT_EQ(farm.GetFileNameWithPath(), "");
  // A second Build starts from empty rows.
  dump.Build(farm);
  EXPECT_EQ(dump.GetRows().Count(), 6);
}

TEST_F(MetaDataBuildTest, FileHashIsAStableDigestOfTheContentAlone) {
  const std::string hash = Hash("Hill", 4);
  // An MD5 digest is 16 bytes, written as two hex digits each. The check below also fixes the
  // digits as upper case.
  ASSERT_EQ(hash.size(), 32u);
  EXPECT_EQ(hash.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_EQ(Hash("Hill", 4), hash);
  EXPECT_EQ(Hash("Dale Station", 4), hash);  // name, file name and path differ
  EXPECT_NE(Hash("Hill", 5), hash);          // FarmClass differs
}

TEST_F(MetaDataBuildTest, FileHashIsTheDigestOfTheWholeTaggedStream) {
  // A stream of several hundred KiB: the digest takes it in pieces as it is written.
  TFarm farm(nullptr);
  Fill(farm, "Hill", 4);
  farm.SetSavedBy(std::string(700 * 1024, 'x') + "y");
  // The hash has to be taken before the farm is streamed: it leaves the farm without its name and
  // path, so WriteStream2 then writes the same content that was hashed.
  const std::string hash = TMetaDataDump::FileHash(farm);
  TMemoryStream whole;
  farm.WriteStream2(whole);
  ASSERT_GT(whole.Size(), 700 * 1024u);
  EXPECT_EQ(hash, DigestToHex(MD5Of(whole.Bytes())));
}

TEST_F(MetaDataBuildTest, CurrentMonthOfAMonitoringCalendar) {
  const struct {
    const char* name;
    int current;
    int want;
  } kCases[] = {
      {"inside the run", 202310, 202310}, {"first month", 202307, 202307}, {"last month", 202406, 202406},
      {"before the run", 202306, 0},      {"after the run", 202407, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFarm farm(nullptr);
    farm.GetCalendar().SetMonitoring(true);
    // Both ends of the run count as inside: 202307 and 202406 are reported as they are, while
    // 202306 and 202407, one month outside, give 0.
    farm.GetCalendar().SetCurrent1Code(c.current);
    TMetaDataDump dump;
    dump.Build(farm);
    EXPECT_EQ(dump.GetRows().GetRow(3).GetCaption(), "CurrentMonth");
    EXPECT_EQ(dump.GetRows().GetRow(3).GetValue(), std::to_string(c.want));
  }
}

// The hash covers the cloud link and the import record, but not the link's identity, which the dump forgets.
TEST_F(MetaDataBuildTest, TheHashCoversTheStoredLinkButNotItsIdentity) {
  const auto hashOf = [](const std::string& AJSON) {
    TFarm farm(nullptr);
    TMemoryStream stream(AJSON);
    farm.ReadJSON(stream);
    TMetaDataDump dump;
    dump.Build(farm);
    // The Name row still reads Hill although hashing clears the farm's name, so Build must take
    // the name before it hashes.
    EXPECT_EQ(dump.GetRows().GetRow(0).GetValue(), "Hill");
    return dump.GetRows().GetRow(5).GetValue();
  };
  const std::string plain = hashOf("{\"name\": \"Hill\"}");
  // Ruling out "?" gives the comparisons below their meaning, since two such values would match
  // whatever the farms held.
  EXPECT_NE(plain, "?");
  EXPECT_EQ(hashOf("{\"name\": \"Hill\", \"cloud\": {\"farmID\": 4, \"modelID\": 9, \"isCloud\": true}}"), plain);
  EXPECT_NE(hashOf("{\"name\": \"Hill\", \"cloud\": {\"paddocksUpdated\": \"2024-01-02\"}}"), plain);
  EXPECT_NE(hashOf("{\"name\": \"Hill\", \"import\": {\"lastSerial\": \"S9\"}}"), plain);
}

}  // namespace
