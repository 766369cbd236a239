/*
 * Checks how a metadata dump turns its rows into text, using rows set by hand so that no farm is
 * needed. Fill appends rows to a dump, and Written sends the dump to a text output and returns the
 * collected text, which is compared byte for byte, CRLF line ends included. A dump writes a ruled
 * table unless its format is set to JSON, where each row becomes an object and decides itself how
 * its value is quoted and escaped. The row list is also tested alone for order and bounds.
 */
#include "export/dumps/meta_data_dump.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/console/text_output.h"

namespace {

// The isString flag matters for JSON alone, where it puts quotes around the value; the table shows
// both kinds the same way.
struct TRowText {
  const char* caption;
  const char* value;
  bool isString;
};

void Fill(TMetaDataDump& ADump, std::initializer_list<TRowText> ARows) {
  for (const TRowText& r : ARows) {
    // Add returns the row held by the list, so it must be bound by reference for the setters to
    // reach the dump.
    TMetaDataRow& row = ADump.GetRows().Add();
    row.SetCaption(r.caption);
    row.SetValue(r.value);
    row.SetIsString(r.isString);
  }
}

std::string Written(const TMetaDataDump& ADump) {
  TTextOutput output{TOutputTarget("unused.txt")};
  ADump.WriteTo(output);
  return output.Text();
}

const std::initializer_list<TRowText> kFarmRows = {
    {"Name", "Caf\xC3\xA9 Farm", true},   {"StartMonth", "202407", false}, {"EndMonth", "202506", false},
    {"CurrentMonth", "0", false},         {"FarmClass", "3", false},
    {"FileHash", "D41D8CD98F00B204E9800998ECF8427E", true}};

// Each rule is two dashes wider than its column's longest text: CurrentMonth has 12 characters and
// gives 14 dashes, the hash has 32 and gives 34.
TEST(MetaDataDump, TextTableColumnsFollowTheLongestCaptionAndValue) {
  TMetaDataDump dump;
  Fill(dump, kFarmRows);
  EXPECT_EQ(Written(dump),
            "+--------------+----------------------------------+\r\n"
            "| Name         | Caf\xC3\xA9 Farm                        |\r\n"
            "| StartMonth   | 202407                           |\r\n"
            "| EndMonth     | 202506                           |\r\n"
            "| CurrentMonth | 0                                |\r\n"
            "| FarmClass    | 3                                |\r\n"
            "| FileHash     | D41D8CD98F00B204E9800998ECF8427E |\r\n"
            "+--------------+----------------------------------+\r\n");
}

TEST(MetaDataDump, TextTableWidensForALongName) {
  TMetaDataDump dump;
  // The name has 35 characters, so the value rule grows to 37 dashes, while FileHash, with 8, sets
  // the caption rule at 10.
  Fill(dump, {{"Name", "A name longer than the hash, by far", true}, {"FileHash", "?", true}});
  EXPECT_EQ(Written(dump),
            "+----------+-------------------------------------+\r\n"
            "| Name     | A name longer than the hash, by far |\r\n"
            "| FileHash | ?                                   |\r\n"
            "+----------+-------------------------------------+\r\n");
}

TEST(MetaDataDump, TextTableOfNoRowsIsTwoRules) {
  TMetaDataDump dump;
  // With no rows both column widths are 0, which leaves just the two padding dashes per column.
  EXPECT_EQ(Written(dump), "+--+--+\r\n+--+--+\r\n");
}

TEST(MetaDataDump, JSONArrayOfOneObjectPerRow) {
  TMetaDataDump dump;
  dump.SetFormat(mfJSON);
  Fill(dump, kFarmRows);
  EXPECT_EQ(Written(dump),
            "[\r\n"
            "  { \"Name\": \"Caf\xC3\xA9 Farm\"},\r\n"
            "  { \"StartMonth\": 202407},\r\n"
            "  { \"EndMonth\": 202506},\r\n"
            "  { \"CurrentMonth\": 0},\r\n"
            "  { \"FarmClass\": 3},\r\n"
            "  { \"FileHash\": \"D41D8CD98F00B204E9800998ECF8427E\"}\r\n"
            "]\r\n");
  TMetaDataDump empty;
  empty.SetFormat(mfJSON);
  // Without rows the brackets still stand on lines of their own, with no comma or blank line
  // between them.
  EXPECT_EQ(Written(empty), "[\r\n]\r\n");
}

TEST(MetaDataDump, JSONValuesDropQuotesAndEscapeBackslashesAndControlCharacters) {
  const struct {
    const char* value;
    bool isString;
    const char* want;
  } kCases[] = {
      {"Say \"Hi\" \\ Farm", true, "\"Say Hi \\\\ Farm\""},
      {"Tab\there\r\nnext", true, "\"Tab\\there\\r\\nnext\""},
      {"bell\x07 and \x1F", true, "\"bell\\u0007 and \\u001f\""},
      {"\b\f", true, "\"\\b\\f\""},
      {"Caf\xC3\xA9", true, "\"Caf\xC3\xA9\""},
      {"", true, "\"\""},
      {"12\"3", false, "123"},
      {"0", false, "0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    TMetaDataRow row;
    row.SetValue(c.value);
    row.SetIsString(c.isString);
    EXPECT_EQ(row.GetJSONValue(), c.want);
  }
  TMetaDataDump dump;
  dump.SetFormat(mfJSON);
  Fill(dump, {{"Name", "Say \"Hi\" \\ Farm", true}, {"FarmClass", "0", false}});
  EXPECT_EQ(Written(dump), "[\r\n  { \"Name\": \"Say Hi \\\\ Farm\"},\r\n  { \"FarmClass\": 0}\r\n]\r\n");
}

TEST(MetaDataRowList, OwnsRowsInOrder) {
  TMetaDataRowList list;
  list.Add().SetCaption("a");
  list.Add().SetCaption("b");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetRow(1).GetCaption(), "b");
  // Valid indexes run from 0 to Count() - 1, so with two rows both 2 and -1 must throw.
  EXPECT_THROW(list.GetRow(2), std::out_of_range);
  EXPECT_THROW(list.GetRow(-1), std::out_of_range);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
