/*
 * Checks a set of event identifiers kept with a source, a status and a data text: which
 * identifiers are stored, what the storage forms carry, and which text and colours a source gives.
 * The round trip goes through CopyThroughForm for each entry of kFormSeeds, while the version test
 * hands built bytes to ReadStream under a version guard. The colour test changes two shared
 * palette values and puts them back at its end.
 */
#include "model/links/import_event_id.h"

#include <gtest/gtest.h>

#include "common/palette.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"

TEST(ImportEventIDTest, KeepsEachIdentifierOnceComparedExactly) {
  TImportEventID id(nullptr);
  id.AddID("A1");
  id.AddID("A1");
  id.AddID("a1");
  EXPECT_EQ(id.GetIDs(), (std::vector<std::string>{"A1", "a1"}));
  EXPECT_TRUE(id.ContainsID("a1"));
  EXPECT_FALSE(id.ContainsID("A"));
}

TEST(ImportEventIDTest, IdentifiersWithCommasAndBlanksSurviveEveryForm) {
  for (const auto& seed : kFormSeeds) {
    SCOPED_TRACE(seed.FFile);
    TImportEventID source(nullptr);
    source.SetSource(esFarmIQ);
    source.SetStatus(esUpdated);
    source.SetData("from the \"group\" list");
    source.AddID("a,b");
    source.AddID("c d");
    source.AddID("plain");
    TImportEventID copy(nullptr);
    CopyThroughForm(source, copy, seed.FForm);
    EXPECT_EQ(copy.GetIDs(), source.GetIDs());
    EXPECT_EQ(copy.GetSource(), esFarmIQ);
    EXPECT_EQ(copy.GetStatus(), esUpdated);
    EXPECT_EQ(copy.GetData(), "from the \"group\" list");
  }
}

TEST(ImportEventIDTest, StreamsUpTo7003HoldNoStatus) {
  const TLegacyBytes bytes = TLegacyBytes().Byte(esCRS).Text("X9").Text("");
  TMemoryStream s = bytes.Stream();
  TImportEventID id(nullptr);
  // The bytes hold a source and two texts but no status, so the value set here has to outlive the
  // read.
  id.SetStatus(esNew);
  {
    TStreamVersionGuard v(7003);
    id.ReadStream(s);
  }
  EXPECT_EQ(s.Remaining(), 0u);
  EXPECT_EQ(id.GetSource(), esCRS);
  EXPECT_EQ(id.GetStatus(), esNew);
  EXPECT_TRUE(id.ContainsID("X9"));
}

TEST(ImportEventIDTest, ResetKeepsIdentifiersStatusAndData) {
  TImportEventID id(nullptr);
  id.SetSource(esFarmIQ);
  id.SetStatus(esDeleted);
  id.AddID("77");
  id.Reset();
  EXPECT_EQ(id.GetSource(), esTovrel);
  EXPECT_EQ(id.GetStatus(), esDeleted);
  EXPECT_TRUE(id.ContainsID("77"));
}

TEST(ImportEventIDTest, AsStringHasFourLinesWithoutDataAndFiveWith) {
  TImportEventID id(nullptr);
  id.AddID("1");
  id.AddID("two 2");
  // The lines are parted by a carriage return alone, and an identifier is quoted only where it
  // holds a blank.
  EXPECT_EQ(id.GetAsString(), "ID:\rSource:Tovrel\rStatus:Normal\rIDs:1,\"two 2\"");
  id.SetData("d");
  id.SetSource(esFarmIQ);
  id.SetStatus(esReinstated);
  EXPECT_EQ(id.GetAsString(), "ID:\rSource:Farm IQ\rStatus:Reinstated\rData:d\rIDs:1,\"two 2\"");
  // Values 3 and 9 have no text of their own, so each prints as a question mark.
  id.SetSource(static_cast<TEventSource>(3));
  id.SetStatus(static_cast<TEventStatus>(9));
  EXPECT_EQ(id.GetAsString(), "ID:\rSource:?\rStatus:?\rData:d\rIDs:1,\"two 2\"");
}

TEST(ImportEventIDTest, ColoursBySource) {
  // Neither colour occurs among the fixed ones below, so 0x123456 or 0x654321 in a result can only
  // have come from the palette.
  SetListViewFaceColor(0x123456);
  SetButtonFaceColor(0x654321);
  const struct {
    uint8_t source;
    int32_t face, text, list;
  } kCases[] = {
      {esTovrel, 0xE0E0E0, 0, 0x123456},
      {esCRS, 0x92C9C9, 0, 0x92C9C9},
      {esFarmIQ, 0xA18401, 0xDDDDDD, 0xECE6CC},  // 204, 230, 236
      {3, 0x654321, 0, 0xF0FBFF},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    EXPECT_EQ(TImportEventID::ColorBySource(c.source), c.face);
    EXPECT_EQ(TImportEventID::TextColorBySource(c.source), c.text);
    EXPECT_EQ(TImportEventID::ListColorBySource(c.source), c.list);
  }
  // The palette outlives the test. The checks above are EXPECTs, which do not leave the test, so
  // the defaults go back even after a mismatch.
  SetListViewFaceColor(kDefaultListViewFaceColor);
  SetButtonFaceColor(kDefaultButtonFaceColor);
}
