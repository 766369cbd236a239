/*
 * Checks a land note and the list that holds notes: wrapping text into lines, editing through the
 * list's edit buffer, and storage in the legacy, tagged and JSON forms. The fixture puts a fake
 * clock, time zone and cloud status in place, and new notes take their date and author from these
 * without being handed them. An edit runs in a fixed order: choose the note or none, load the
 * buffer, change the buffer, save it back. A storage test writes to a memory stream, sets its
 * position back to 0 and reads into a fresh object, because reading goes on from where writing
 * stopped.
 */
#include "model/land/note.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_date13.h"
#include "model/land/note_list.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_status.h"
#include "support/fake_text_measurer.h"
#include "support/fake_time_zone.h"
#include "support/legacy_bytes.h"

namespace {

using TLines = std::vector<std::string>;

// Dates are doubles counted in days, so an hour is 1/24, about 0.0417.
constexpr double kHour = 1.0 / 24;
// days: the time zones' offsets are 32-bit floats of days, a fraction of a millisecond off the exact hour
constexpr double kExact = 6e-8;

// 15 March 2023, 10:30 on a machine in New Zealand (daylight time: local is the stored zone).
class NoteTest : public ::testing::Test {
protected:
  // The body runs after the members are built, so the global pointer is set to a finished FCloud.
  // The destructor's body likewise withdraws it before FCloud is destroyed.
  NoteTest() { SetCloudStatus(&FCloud); }
  ~NoteTest() override { SetCloudStatus(nullptr); }

  // Declared before FNotes, so the clock and the zone exist before the list and its edit buffer
  // are built.
  TFakeClock FClock{EncodeDate(2023, 3, 15) + EncodeTime(10, 30, 0)};
  TFakeTimeZone FZone{"New Zealand Standard Time", 780};
  TFakeCloudStatus FCloud;
  TNoteList FNotes{nullptr};

  // The list owns the note. The reference is good only until the note leaves the list.
  TNote& Add(const std::string& AAuthor, const std::string& AContent) {
    auto& note = *static_cast<TNote*>(FNotes.AddItem());
    note.SetAuthor(AAuthor);
    note.SetContent(AContent);
    return note;
  }
};

// Wraps text on a note outside any list. The lines are returned by value because the note dies
// with this call.
TLines Lines(const std::string& AContent, int AWidth) {
  TNote note(nullptr);
  note.SetContent(AContent);
  note.BuildLines(TFakeTextMeasurer(), AWidth);
  return note.GetLines();
}

}  // namespace

// The fake measurer gives 10 pixels a byte; a line must stay strictly narrower than the width.
TEST_F(NoteTest, BuildLinesWrapsWordsWithinTheWidth) {
  // At width 80 "one two" measures 7 x 10 = 70 and fits, while "one two three" measures 130 and
  // breaks before the third word. At width 70 the same 70 pixels are not strictly narrower, so the
  // two words part. A single word of 120 pixels still gets its own line at width 50, uncut. Blank
  // paragraphs count only between paragraphs with text, so text made of nothing but blanks and
  // breaks gives no lines.
  const struct {
    const char* name;
    std::string content;
    int width;
    TLines want;
  } kCases[] = {
      {"blanks and line breaks only", " \r\n \r\r\n\t ", 1000, {}},
      {"empty paragraph between two", "a\r\n\rb", 1000, {"a", "", "b"}},
      {"two words fit, three do not", "one two three", 80, {"one two", "three"}},
      {"exactly the width does not fit", "one two", 70, {"one", "two"}},
      {"a word wider than the width", "a enormousword b", 50, {"a", "enormousword", "b"}},
      {"runs of blanks give no empty words", "  one    two  ", 1000, {"one two"}},
      {"paragraphs are trimmed", "  one \r\n  two", 1000, {"one", "two"}},
      {"a line feed alone is no break", "one\ntwo", 1000, {"one\ntwo"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Lines(c.content, c.width), c.want);
  }
}

// The first build gives two lines and the second one, on the same note. A build that appended
// would leave three. Blank text must also empty the lines left from the build before.
TEST_F(NoteTest, RebuildingReplacesTheLines) {
  TNote note(nullptr);
  note.SetContent("one two three");
  TFakeTextMeasurer measurer;
  note.BuildLines(measurer, 80);
  note.BuildLines(measurer, 1000);
  EXPECT_EQ(note.GetLines(), TLines{"one two three"});
  note.SetContent("   ");
  note.BuildLines(measurer, 1000);
  EXPECT_EQ(note.GetLines(), TLines{});
}

TEST_F(NoteTest, EmptyNotesAndTheNoteItself) {
  TNote note(nullptr);
  EXPECT_TRUE(note.GetIsEmpty());
  note.SetContent(" \r\n\r ");
  EXPECT_TRUE(note.GetIsEmpty());
  note.SetContent(" x ");
  EXPECT_FALSE(note.GetIsEmpty());
  note.SetAuthor("Ann");
  // Clearing empties the texts but sets the date to the current time, not to zero, as the check
  // against the clock below shows.
  note.Clear();
  EXPECT_EQ(note.GetContent(), "");
  EXPECT_EQ(note.GetAuthor(), "");
  EXPECT_EQ(note.GetCode(), 84);
  EXPECT_FALSE(note.GetCanDelete());
  // The clock runs in local time, so the stored date is converted before comparing. kExact is 6e-8
  // of a day, about 5 milliseconds, enough for the float offset in the conversion.
  EXPECT_NEAR(note.GetNoteDate().Local().GetValue(), FClock.Now(), kExact);
  EXPECT_EQ(note.GetChildCount(), 4);
  EXPECT_EQ(note.GetChildName(3), "NoteDate");
  // Looking up a child ignores case: "noteDate" finds the child named "NoteDate", and it is the
  // note's own date object rather than a copy.
  EXPECT_EQ(note.GetChildByName("noteDate"), &note.GetNoteDate());
}

TEST_F(NoteTest, LastNoteOfTheList) {
  // An empty list answers with empty texts and a zero date, so callers need not test the count
  // first.
  EXPECT_EQ(FNotes.LastNote(), "");
  EXPECT_EQ(FNotes.LastHdr(), "");
  EXPECT_EQ(FNotes.LastDateUTC13(), 0);
  Add("Ann", "first");
  // A day between the two notes makes their dates differ, so the date check below can tell the
  // last note from the first.
  FClock.AdvanceDays(1);
  TNote& last = Add("  Bob \r\n", "second");
  EXPECT_EQ(FNotes.LastNote(), "second");
  // The header is the author without the blanks and the line break around it.
  EXPECT_EQ(FNotes.LastHdr(), "Bob");
  EXPECT_EQ(FNotes.LastDateUTC13(), last.GetNoteDate().GetValue());
  EXPECT_NEAR(FNotes.LastDateUTC13(), FClock.Now(), kExact);
}

TEST_F(NoteTest, NewNoteThroughTheEditBuffer) {
  FCloud.SetUserName("ann@farm.nz");
  // Leftover text makes the empty content below prove that loading resets the buffer when no note
  // is being edited.
  FNotes.GetEditBuffer().SetContent("left over");
  FNotes.SetEditing(true);
  FNotes.LoadEditBuffer();
  TNote& buffer = FNotes.GetEditBuffer();
  EXPECT_EQ(buffer.GetContent(), "");
  EXPECT_EQ(buffer.GetAuthor(), "ann@farm.nz");
  EXPECT_NEAR(buffer.GetNoteDate().Local().GetValue(), FClock.Now(), kExact);
  // Loading fills only the buffer; the list gets its note when the buffer is saved.
  EXPECT_EQ(FNotes.GetCount(), 0);

  buffer.SetContent("Drenched the ewes");
  FClock.AdvanceDays(2);
  FNotes.SaveEditBuffer();
  ASSERT_EQ(FNotes.GetCount(), 1);
  TNote* saved = FNotes.GetNote(0);
  // The first save appends a note and makes it the one being edited. That reference is how the
  // second save below finds the same note instead of appending another.
  EXPECT_EQ(FNotes.GetBeingEdited(), saved);
  EXPECT_EQ(saved->GetContent(), "Drenched the ewes");
  EXPECT_EQ(saved->GetAuthor(), "ann@farm.nz");
  // Dated when it was appended, not when the buffer was loaded.
  EXPECT_NEAR(saved->GetNoteDate().Local().GetValue(), FClock.Now(), kExact);

  // Saving again saves into the same note.
  buffer.SetContent("Drenched the ewes and lambs");
  FNotes.SaveEditBuffer();
  EXPECT_EQ(FNotes.GetCount(), 1);
  EXPECT_EQ(saved->GetContent(), "Drenched the ewes and lambs");
}

TEST_F(NoteTest, WithoutACloudConnectionTheAuthorIsEmpty) {
  SetCloudStatus(nullptr);
  // The author is set beforehand so that an empty one afterwards shows it was overwritten, not
  // merely never filled.
  FNotes.GetEditBuffer().SetAuthor("someone");
  FNotes.LoadEditBuffer();
  EXPECT_EQ(FNotes.GetEditBuffer().GetAuthor(), "");
}

TEST_F(NoteTest, EditingANoteChangesItsTextAndAuthorButNotItsDate) {
  TNote& note = Add("Ann", "Rain");
  // Kept as the raw stored value and compared exactly, since an edit must not touch the date even
  // by a rounding.
  const double date = note.GetNoteDate().GetValue();
  FClock.AdvanceDays(5);
  FNotes.SetBeingEdited(&note);
  FNotes.LoadEditBuffer();
  TNote& buffer = FNotes.GetEditBuffer();
  EXPECT_EQ(buffer.GetContent(), "Rain");
  EXPECT_EQ(buffer.GetAuthor(), "Ann");
  EXPECT_EQ(buffer.GetNoteDate().GetValue(), date);
  buffer.SetContent("Heavy rain");
  buffer.SetAuthor("Bob");
  // Gives the buffer a date five days later than the note's. Saving copies content and author
  // only, so this date must not arrive in the note.
  buffer.GetNoteDate().SetToNow();
  FNotes.SaveEditBuffer();
  EXPECT_EQ(FNotes.GetCount(), 1);
  EXPECT_EQ(note.GetContent(), "Heavy rain");
  EXPECT_EQ(note.GetAuthor(), "Bob");
  EXPECT_EQ(note.GetNoteDate().GetValue(), date);
}

TEST_F(NoteTest, TheNoteBeingEditedIsForgottenWhenItLeavesTheList) {
  TNote& first = Add("Ann", "one");
  TNote& second = Add("Ann", "two");
  TNote outsider(nullptr);
  // Only a note held by this list can be edited through it; one from elsewhere is refused with an
  // exception.
  EXPECT_THROW(FNotes.SetBeingEdited(&outsider), std::invalid_argument);

  FNotes.SetBeingEdited(&second);
  // Removes the first note, so the second moves to position 0 and must still be the one being
  // edited. The next call with the same index then removes the second.
  FNotes.DeleteItem(0);
  EXPECT_EQ(FNotes.GetBeingEdited(), &second);
  FNotes.DeleteItem(0);
  EXPECT_EQ(FNotes.GetBeingEdited(), nullptr);

  // Undone back past its making: the note goes and so does the reference.
  TNoteList notes(nullptr);
  const double before = FClock.Now();
  notes.SaveSnapshot();
  // Moves the clock past the snapshot, so the note is made after the moment that the undo goes
  // back to.
  FClock.AdvanceSeconds(10);
  auto* note = static_cast<TNote*>(notes.AddItem());
  notes.SetBeingEdited(note);
  notes.Undo(before);
  EXPECT_EQ(notes.GetCount(), 0);
  EXPECT_EQ(notes.GetBeingEdited(), nullptr);
  // Saving now makes a new note rather than writing into a freed one.
  notes.GetEditBuffer().SetContent("again");
  notes.SaveEditBuffer();
  ASSERT_EQ(notes.GetCount(), 1);
  EXPECT_EQ(notes.GetNote(0)->GetContent(), "again");

  // The unary plus turns each lambda into a plain function pointer. Without it the three have
  // different types and the braced list could not be deduced.
  for (auto clear : {+[](TNoteList& l) { l.Clear(); }, +[](TNoteList& l) { l.ClearWithoutUndo(); },
                     +[](TNoteList& l) { l.CloseItem(0); }}) {
    TNoteList list(nullptr);
    list.SetBeingEdited(static_cast<TNote*>(list.AddItem()));
    clear(list);
    EXPECT_EQ(list.GetBeingEdited(), nullptr);
  }
  (void)first;
}

TEST_F(NoteTest, LegacyWriteWhileEditingSavesTheNoteBeingWritten) {
  Add("Ann", "old");
  FNotes.SetEditing(true);
  FNotes.LoadEditBuffer();
  FNotes.GetEditBuffer().SetContent("being written");
  TMemoryStream stream;
  // The legacy writer changes the list: while editing is on it first saves the buffer, so the
  // count goes from 1 to 2 and the text being written is in the stream.
  FNotes.WriteStream(stream);
  ASSERT_EQ(FNotes.GetCount(), 2);
  EXPECT_EQ(FNotes.LastNote(), "being written");
  TNoteList copy(nullptr);
  stream.SetPosition(0);
  copy.ReadStream(stream);
  ASSERT_EQ(copy.GetCount(), 2);
  EXPECT_EQ(copy.LastNote(), "being written");

  // Written again, the same note is updated, not appended twice.
  FNotes.GetEditBuffer().SetContent("written");
  // Emptied so that the second record does not follow the first in the same stream.
  stream.Clear();
  FNotes.WriteStream(stream);
  EXPECT_EQ(FNotes.GetCount(), 2);
  EXPECT_EQ(FNotes.LastNote(), "written");

  // The tagged writer leaves the list alone.
  FNotes.GetEditBuffer().SetContent("not yet");
  // With no note being edited, saving the buffer would append a third note. The count staying at 2
  // therefore shows that the tagged writer does not save the buffer.
  FNotes.SetBeingEdited(nullptr);
  stream.Clear();
  FNotes.WriteStream2(stream);
  EXPECT_EQ(FNotes.GetCount(), 2);
}

TEST_F(NoteTest, LegacyRecord) {
  const double date = EncodeDate(2023, 7, 4) + EncodeTime(16, 5, 30, 125);
  TNote& note = Add("Ann", "Line one\r\nLine two");
  note.SetName("N1");
  note.GetNoteDate().SetValue(date);
  TMemoryStream stream;
  note.WriteStream(stream);
  // The legacy record holds name, author, content and date, in that order, and the date is the raw
  // double without any zone conversion. That is why the copy's date can be compared exactly.
  EXPECT_EQ(stream.AsString(),
            TLegacyBytes().Text("N1").Text("Ann").Text("Line one\r\nLine two").Double(date).Stream().AsString());
  TNote copy(nullptr);
  stream.SetPosition(0);
  copy.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(copy.GetName(), "N1");
  EXPECT_EQ(copy.GetAuthor(), "Ann");
  EXPECT_EQ(copy.GetContent(), "Line one\r\nLine two");
  EXPECT_EQ(copy.GetNoteDate().GetValue(), date);
}

// Tagged files before 7102 held the dates in local time: New Zealand standard time is an hour behind the stored zone.
TEST_F(NoteTest, TaggedReadConvertsTheDatesOfOlderFilesFromLocalTime) {
  const double winter = EncodeDate(2023, 7, 4) + EncodeTime(9, 0, 0);
  TNote& note = Add("Ann", "Frost");
  note.GetNoteDate().SetValue(winter);
  TMemoryStream stream;
  note.WriteStream2(stream);
  // The same bytes are read under each version, so only the version decides the conversion. At
  // 7101 the stored 9:00 counts as local standard time and becomes 10:00 in the stored zone; from
  // 7102 on it stays 9:00.
  const struct {
    uint16_t version;
    double want;
  } kCases[] = {{7101, winter + kHour}, {7102, winter}, {ProgramVersion, winter}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TStreamVersionGuard version(c.version);
    TNote copy(nullptr);
    stream.SetPosition(0);
    copy.ReadStream2(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(copy.GetContent(), "Frost");
    EXPECT_NEAR(copy.GetNoteDate().GetValue(), c.want, kExact);
  }
  // No date stays no date.
  note.GetNoteDate().SetToZero();
  stream.Clear();
  note.WriteStream2(stream);
  TStreamVersionGuard version(7101);
  TNote copy(nullptr);
  stream.SetPosition(0);
  copy.ReadStream2(stream);
  EXPECT_EQ(copy.GetNoteDate().GetValue(), 0);
}

TEST_F(NoteTest, JSONRoundTripKeepsEveryValueWithTheTimeOfDay) {
  const double date = EncodeDate(2023, 7, 4) + EncodeTime(16, 5, 30, 125);
  // Quotes and a line break have to be escaped in JSON, so both texts show that writing and
  // reading agree on it.
  TNote& note = Add("Ann \"the vet\"", "One\r\nTwo");
  note.GetNoteDate().SetValue(date);
  // An empty text and a missing date must also come back, as empty and as zero.
  Add("Bob", "").GetNoteDate().SetToZero();
  TMemoryStream stream;
  FNotes.WriteJSON(stream, "", "", "", "");
  const std::string text = stream.AsString();
  EXPECT_NE(text.find("\"noteDate\": \"2023-07-04T16:05:30.125\""), std::string::npos) << text;
  EXPECT_EQ(text.find("\"name\""), std::string::npos) << text;  // empty names are left out

  TNoteList copy(nullptr);
  stream.SetPosition(0);
  copy.ReadJSON(stream);
  ASSERT_EQ(copy.GetCount(), 2);
  EXPECT_EQ(copy.GetNote(0)->GetAuthor(), "Ann \"the vet\"");
  EXPECT_EQ(copy.GetNote(0)->GetContent(), "One\r\nTwo");
  EXPECT_NEAR(copy.GetNote(0)->GetNoteDate().GetValue(), date, kExact);
  EXPECT_EQ(copy.GetNote(1)->GetNoteDate().GetValue(), 0);
}

TEST_F(NoteTest, TaggedRoundTripOfTheList) {
  Add("Ann", "one").SetName("first");
  Add("Bob", "two");
  TMemoryStream stream;
  FNotes.WriteStream2(stream);
  TNoteList copy(nullptr);
  stream.SetPosition(0);
  copy.ReadStream2(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  ASSERT_EQ(copy.GetCount(), 2);
  EXPECT_EQ(copy.GetNote(0)->GetName(), "first");
  EXPECT_EQ(copy.GetNote(1)->GetAuthor(), "Bob");
  // Exact equality holds here because the tagged form at the current version keeps the date
  // without converting it.
  EXPECT_EQ(copy.GetNote(1)->GetNoteDate().GetValue(), FNotes.GetNote(1)->GetNoteDate().GetValue());
}
