/*
 * Checks management events: the withholding period after a treatment, the caption and date texts,
 * and reading and writing. Events are added to a fixture's list, and the withholding checks ask
 * the list, not the event. The storage test reads hand-built old records under a set stream
 * version, then copies a list through three stored forms.
 */
#include "model/events/mgt_event.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/missing_integer.h"
#include "support/event_fixture.h"
#include "support/event_list_copy.h"
#include "support/legacy_bytes.h"

namespace {

// The list creates the event and hands back a base pointer; the cast relies on etMgte producing a
// TMgtEvent.
TMgtEvent& AddTreatment(TEventFixture& AFixture, double ADate) {
  auto* event = static_cast<TMgtEvent*>(AFixture.Events().AddByType(etMgte));
  event->SetEventDate(ADate);
  return *event;
}

}  // namespace

TEST(MgtEventTest, WithholdingAndCaptions) {
  TEventFixture f;
  TMgtEvent& m = AddTreatment(f, EncodeDate(2024, 3, 1));
  EXPECT_EQ(m.GetCaption(), "Management");
  EXPECT_EQ(m.SafeDateAsString(), "");
  EXPECT_EQ(m.ExpiryDateAsString(), "");
  EXPECT_FALSE(f.Events().WithholdOn(EncodeDate(2024, 3, 2)));
  m.SetWithholdingDays(10);
  m.SetTreatment("Drench");
  m.SetNumberTreated(120);
  m.GetExpiryDate().SetAsDate(EncodeDate(2025, 6, 30));
  // Ten days after 1 March end on 11 March, so the safe date is the day after, 12 March. The
  // treatment day isn't withheld, as the table below shows.
  EXPECT_EQ(m.GetSafeDate(), EncodeDate(2024, 3, 12));
  EXPECT_EQ(m.SafeDateAsString(), "12 Mar 24");
  EXPECT_EQ(m.ExpiryDateAsString(), "30 Jun 25");
  EXPECT_EQ(m.GetCaption(), "Drench 120");
  EXPECT_EQ(m.GetSortOrder(), 51);
  const struct {
    int day;
    bool withheld;
  } kDays[] = {{1, false}, {2, true}, {11, true}, {12, false}};
  for (const auto& d : kDays) {
    SCOPED_TRACE(d.day);
    EXPECT_EQ(f.Events().WithholdOn(EncodeDate(2024, 3, d.day)), d.withheld);
  }
  // 5 March is inside the period, so only the null flag can turn the answer to false.
  m.SetIsNull(true);
  EXPECT_FALSE(f.Events().WithholdOn(EncodeDate(2024, 3, 5)));
}

TEST(MgtEventTest, LegacyRecordsByVersionAndStoredForms) {
  for (const int version : {6311, 6312}) {
    SCOPED_TRACE(version);
    TLegacyBytes bytes;
    // Fields must be written in the order the reader takes them. The batch at the end exists only
    // after version 6311, so the two versions sit on either side of that change.
    if (version > 6302) bytes.Int(0);
    bytes.Text("").Double(EncodeDate(2024, 3, 1)).Bool(false).Int(0).Text("");
    bytes.Int(50).Text("Drench").Text("Matrix").Single(2.5f).Single(100).Single(0).Int(14);
    if (version > 6311) bytes.Text("B7");
    TEventFixture f;
    TMgtEvent& m = AddTreatment(f, 0);
    TMemoryStream stream = bytes.Stream();
    {
      TStreamVersionGuard guard(static_cast<uint16_t>(version));
      m.ReadStream(stream);
    }
    // Nothing may be left over: a field read wrongly or skipped would shift the rest of the
    // record.
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(m.GetNumberTreated(), 50);
    EXPECT_EQ(m.GetProduct(), "Matrix");
    EXPECT_FLOAT_EQ(m.GetRate(), 2.5f);
    EXPECT_EQ(m.GetWithholdingDays(), 14);
    EXPECT_EQ(m.GetBatch(), version > 6311 ? "B7" : "");
  }
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form);
    TEventFixture f;
    TMgtEvent& m = AddTreatment(f, EncodeDate(2024, 3, 1));
    m.SetBatch("B7");
    m.SetTreatment("Vaccinate");
    m.SetWithholdingDays(7);
    m.GetExpiryDate().SetValue(46000);
    TEventFixture g;
    CopyEventListThroughForm(f.Events(), g.Events(), form);
    // These two checks stop the test on failure, because the cast below needs an event of this
    // type at index 0.
    ASSERT_EQ(g.Events().GetCount(), 1);
    ASSERT_TRUE(g.Events().GetEvent(0)->InheritsFrom(TMgtEvent::ClassInfo()));
    const auto& read = static_cast<const TMgtEvent&>(*g.Events().GetEvent(0));
    EXPECT_EQ(read.GetBatch(), "B7");
    // With no number treated, the caption is the treatment alone.
    EXPECT_EQ(read.GetCaption(), "Vaccinate");
    EXPECT_EQ(read.GetWithholdingDays(), 7);
    EXPECT_TRUE(read.GetExpiryDate().GetExists());
    EXPECT_EQ(read.GetExpiryDate().GetValue(), 46000);
  }
}
