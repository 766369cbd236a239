/*
 * Tests the parsing of comma-separated event lines and the event object that keeps such a line
 * beside an identifier. The line is split into raw fields, which are then cleaned and assigned by
 * position, and a leading star tells the two layouts apart. The event derives its fields from the
 * line it holds, but whether it counts as set depends on the identifier alone.
 */
#include "model/links/crs_event.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_string.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"

TEST(CRSFieldsTest, ParsesTheCurrentAndTheOlderForm) {
  // The current form puts a star and two dates before the identifier and has a species after the
  // event type. The older form starts at the identifier and has no species, so later fields sit at
  // other positions.
  const struct {
    const char* name;
    const char* line;
    const char* species;
  } kCases[] = {
      {"current",
       "*2020-01-01,2020-12-31,T123,2020-06-15,SALE,SH,MA,1500.50,10,45.5,SHEEP,W01,Meat Co,prime lambs", "SH"},
      {"older", "T123,2020-06-15,SALE,MA,1500.50,10,45.5,SHEEP,W01,Meat Co,prime lambs", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCRSFields f;
    f.Parse(c.line);
    EXPECT_EQ(f.UID, "T123");
    EXPECT_EQ(f.Date, "2020-06-15");
    EXPECT_EQ(f.EventType, "SALE");
    EXPECT_EQ(f.Species, c.species);
    EXPECT_EQ(f.StockClass, "MA");
    EXPECT_EQ(f.Value, "1500.50");
    EXPECT_EQ(f.NumberAsString, "10");
    EXPECT_EQ(f.Weight, "45.5");
    EXPECT_EQ(f.Enterprise, "SHEEP");
    EXPECT_EQ(f.OtherCode, "W01");
    EXPECT_EQ(f.OtherName, "Meat Co");
    EXPECT_EQ(f.Note, "prime lambs");
  }
}

TEST(CRSFieldsTest, ShortListsQuotesUnderscoresAndNumbers) {
  TCRSFields f;
  // The list ends at the number, so the fields after it stay empty.
  f.Parse("*a,b,U1,2020-01-02,PURCHASE,SH,MA,10,-12");
  EXPECT_EQ(f.NumberAsString, "-12");
  // GetNumber drops the sign, and text that is not a whole number gives 0.
  EXPECT_EQ(f.GetNumber(), 12);
  EXPECT_EQ(f.Weight, "");
  EXPECT_EQ(f.Note, "");
  f.NumberAsString = "1x";
  EXPECT_EQ(f.GetNumber(), 0);

  // Inside quotes a space becomes an underscore, a doubled quote becomes one and a comma does not
  // split. The trailing comma yields a last empty field.
  EXPECT_EQ(TCRSFields::SplitLine("a,,\"q \"\"x\"\",\",b_c,"),
            (std::vector<std::string>{"a", "", "q_\"x\",", "b_c", ""}));
  // Cleaning turns underscores back into spaces, then drops the comma and spaces at the ends.
  EXPECT_EQ(TCRSFields::CleanField("q_\"x\","), "q \"x\"");
  EXPECT_EQ(TCRSFields::CleanField("b_c"), "b c");
  EXPECT_EQ(TCRSFields::CleanField("_pad_"), "pad");
}

TEST(CRSEventTest, FieldsFollowTheLineAndAnyTheIdentifier) {
  TCRSEvent crs(nullptr);
  crs.SetFieldList("*a,b,U1");
  EXPECT_EQ(crs.GetFields().UID, "U1");
  EXPECT_FALSE(crs.GetAny());
  // A second line must replace the fields already read from the first.
  crs.SetFieldList("*a,b,U2");
  EXPECT_EQ(crs.GetFields().UID, "U2");
  crs.GetID().SetValue("U2");
  EXPECT_TRUE(crs.GetAny());
  crs.Clear();
  EXPECT_FALSE(crs.GetAny());
  EXPECT_EQ(crs.GetFieldList(), "");
}

TEST(CRSEventTest, LegacyStreamReadsTheLineFrom6408) {
  for (const uint16_t version : {uint16_t(6407), uint16_t(6408)}) {
    SCOPED_TRACE(version);
    TLegacyBytes bytes;
    bytes.Text("U7");
    if (version > 6407) bytes.Text("*a,b,U7");
    TMemoryStream s = bytes.Stream();
    TCRSEvent crs(nullptr);
    {
      // The guard lives only in this block, so the old version applies to the read alone.
      TStreamVersionGuard v(version);
      crs.ReadStream(s);
    }
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_EQ(crs.GetID().GetValue(), "U7");
    EXPECT_EQ(crs.GetFieldList(), version > 6407 ? "*a,b,U7" : "");
  }
}

TEST(CRSEventTest, EveryFormKeepsBothChildren) {
  for (const auto& seed : kFormSeeds) {
    SCOPED_TRACE(seed.FFile);
    TCRSEvent source(nullptr);
    source.GetID().SetValue("T1");
    source.SetFieldList("*x,y,T1,2020-06-15,SALE");
    TCRSEvent copy(nullptr);
    CopyThroughForm(source, copy, seed.FForm);
    EXPECT_EQ(copy.GetID().GetValue(), "T1");
    EXPECT_EQ(copy.GetFields().EventType, "SALE");
  }
}
