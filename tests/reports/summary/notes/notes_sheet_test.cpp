// The notes sheet: its lines newest first with their markers, the word wrap, the filter by calendar months, the
// button rules, the author clean-up and the print plan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/persist/undo_date13.h"
#include "model/core/farm.h"
#include "model/land/note.h"
#include "model/land/note_list.h"
#include "reports/summary/notes/notes_sheet.h"
#include "support/enterprise_plan.h"
#include "support/fake_text_measurer.h"

namespace {

class NotesSheetTest : public ::testing::Test {
protected:
  // Day numbers carry the time as a fraction of a day, so 10.0 / 24 sets the clock to 10 am.
  NotesSheetTest() { F.Clock.Set(EncodeDate(2024, 3, 15) + 10.0 / 24); }

  // The list hands back its items by base type, hence the cast. The reference is to the item in
  // the farm's own list, so a test can compare its address with the note a line points to.
  TNote& Add(const std::string& AAuthor, const std::string& AContent, double ADate) {
    auto& note = *static_cast<TNote*>(Notes().AddItem());
    note.SetAuthor(AAuthor);
    note.SetContent(AContent);
    note.GetNoteDate().Local().SetValue(ADate);
    return note;
  }
  TNoteList& Notes() const { return F.Farm->GetNotes(); }
  std::vector<std::string> Texts(const TNotesSheet& ASheet) const {
    std::vector<std::string> texts;
    for (const TNoteLine& line : ASheet.Lines()) texts.push_back(line.Text);
    return texts;
  }

  TEnterprisePlan F{202401, 12, true};
  TFakeTextMeasurer Measurer;
};

// All three notes have the same date, so this also fixes the order of ties: the one later in the
// list comes first. The band follows the index in the list, B for 0 and 2 and A for 1.
TEST_F(NotesSheetTest, NotesAreListedNewestFirstBandedByTheirPlaceInTheList) {
  const double day = EncodeDate(2024, 3, 1) + 9.0 / 24;
  TNote& ann = Add("Ann", "one two three four five six seven", day);
  TNote& bob = Add("Bob", "hello", day);
  TNote& empty = Add("Cy", "", day);
  TNotesSheet sheet;
  sheet.Build(Notes(), Measurer, 120, 0, F.Clock.Now());
  const std::string heading = " Fri 01 Mar 2024 9:00 am / ";
  // Each text opens with three marker characters: the band, then T on a heading line, then B on a
  // closing line, with blanks where a marker does not apply. An empty note still gets its heading
  // and closing line.
  EXPECT_EQ(Texts(sheet), (std::vector<std::string>{
                              "BT" + heading + "Cy", "B B",                       // the empty note, index 2
                              "AT" + heading + "Bob", "A  hello", "A B",          // index 1
                              "BT" + heading + "Ann", "B  one two", "B  three four", "B  five six", "B  seven",
                              "B B"}));
  EXPECT_EQ(sheet.Line(0)->Note, &empty);
  EXPECT_EQ(sheet.Line(2)->Note, &bob);
  EXPECT_EQ(sheet.Line(10)->Note, &ann);
  EXPECT_TRUE(sheet.Line(0)->IsHeading());
  EXPECT_TRUE(sheet.Line(1)->IsClosing());
  EXPECT_EQ(sheet.Line(1)->Band(), 'B');
  // Shown drops the three marker characters.
  EXPECT_EQ(sheet.Line(3)->Shown(), "hello");
  EXPECT_EQ(sheet.Line(11), nullptr);
  // The scratch lines are given back once the sheet has them.
  EXPECT_TRUE(ann.GetLines().empty());

  // The last argument limits the sheet to the note at that index. Bob's heading, text and closing
  // line make 3, and they replace the 11 lines of the first build.
  sheet.Build(Notes(), Measurer, 120, 0, F.Clock.Now(), 1);
  EXPECT_EQ(sheet.Count(), 3);
}

// The cut-off is now moved back by whole months with the time of day kept, and a note exactly on
// it still shows. Two months back from 15 March 10 am is 15 January 10 am, so noon that day is in
// and midnight is out. 0 months means no limit.
TEST_F(NotesSheetTest, TheFilterKeepsNotesByCalendarMonths) {
  const double now = EncodeDate(2024, 3, 15) + 10.0 / 24;
  const struct {
    const char* name;
    double date;
    int months;
    bool shown;
  } kCases[] = {
      {"a month to the minute", EncodeDate(2024, 2, 15) + 10.0 / 24, 1, true},
      {"a day older", EncodeDate(2024, 2, 14) + 10.0 / 24, 1, false},
      {"two months", EncodeDate(2024, 1, 15) + 0.5, 2, true},
      {"two months, hours before", EncodeDate(2024, 1, 15), 2, false},
      {"a year and a day", EncodeDate(2023, 3, 14), 12, false},
      {"all", EncodeDate(2001, 1, 1), 0, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TNotesSheet::IsShown(c.date, c.months, now), c.shown);
  }
  Add("Ann", "in", EncodeDate(2024, 2, 15) + 10.0 / 24);
  Add("Bob", "out", EncodeDate(2024, 2, 14) + 10.0 / 24);
  TNotesSheet sheet;
  sheet.Build(Notes(), Measurer, 120, 1, now);
  // Only Ann's note remains, as heading, text and closing line. The count is asserted because the
  // next line dereferences Line(1).
  ASSERT_EQ(sheet.Count(), 3);
  EXPECT_EQ(sheet.Line(1)->Shown(), "in");
}

TEST_F(NotesSheetTest, TheFilterItemsKeepTheirMonths) {
  EXPECT_EQ(note_filter::Items(),
            (std::vector<std::string>{"Last month", "Last 2 months", "Last 6 months", "Last 12 months", "All"}));
  // These months stand in the order of the captions above; both lookups depend on that order, with
  // 0 for "All".
  const int months[] = {1, 2, 6, 12, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(note_filter::MonthsOf(i), months[i]);
    EXPECT_EQ(note_filter::ItemOf(months[i]), i);
  }
  // A number of months that no item offers falls back to "All", the item at index 4.
  EXPECT_EQ(note_filter::ItemOf(3), 4);
}

TEST(NoteButtons, WhatTheLockTheEditAndTheSelectionAllow) {
  // Editing blocks every button, and a lock leaves only printing. Edit needs a selected note, and
  // print needs at least one note.
  const struct {
    bool locked, editing, selected;
    int notes;
    bool add, edit, filter, print;
  } kCases[] = {
      {false, false, false, 0, true, false, true, false},
      {false, false, true, 2, true, true, true, true},
      {false, true, true, 2, false, false, false, false},
      {true, false, true, 2, false, false, false, true},
  };
  for (const auto& c : kCases) {
    const TNoteButtons b = NoteButtons(c.locked, c.editing, c.selected, c.notes);
    EXPECT_EQ(b.Add, c.add);
    EXPECT_EQ(b.Edit, c.edit);
    // Delete follows the same rule as Edit, so both are checked against one column.
    EXPECT_EQ(b.Delete, c.edit);
    EXPECT_EQ(b.Filter, c.filter);
    EXPECT_EQ(b.Print, c.print);
  }
}

// Only a plain lower case first letter with more text after it is raised; a single letter and an
// accented first letter stay as they are.
TEST_F(NotesSheetTest, AuthorsAreCapitalisedAndListedOnce) {
  EXPECT_EQ(StoredAuthor("sam"), "Sam");
  EXPECT_EQ(StoredAuthor("s"), "s");
  EXPECT_EQ(StoredAuthor("Sam"), "Sam");
  EXPECT_EQ(StoredAuthor("élan"), "élan");
  // " Ann " and "Ann" are one choice once trimmed, and the empty author is left out. The name
  // passed in is added only when no note has it, so "Cy" joins the list and "Bob" is not repeated.
  Add(" Ann ", "", 0);
  Add("Bob", "", 0);
  Add("Ann", "", 0);
  Add("", "", 0);
  EXPECT_EQ(AuthorChoices(Notes(), "Cy"), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
  EXPECT_EQ(AuthorChoices(Notes(), "Bob"), (std::vector<std::string>{"Ann", "Bob"}));
}

TEST_F(NotesSheetTest, ThePrintPlanGivesEveryShownNoteABlock) {
  const double recent = EncodeDate(2024, 3, 10);
  Add("Ann", "a", recent);
  Add("Bob", "b", EncodeDate(2023, 1, 1));
  Add("Cy", "c", recent);
  Add("Di", "d", recent);
  EXPECT_EQ(NotesPrintWidth(Measurer), 933);  // 100 × 8 × 7/6
  const std::vector<TNotePrintBlock> blocks = NotesPrintPlan(Notes(), Measurer, 933, 1, F.Clock.Now());
  ASSERT_EQ(blocks.size(), 3u);
  // Index is the note's place in the list, not among the blocks: Bob's note is over a month old,
  // so the indices go 0, 2, 3.
  EXPECT_EQ(blocks[0].Index, 0);
  EXPECT_EQ(blocks[1].Index, 2);
  EXPECT_EQ(blocks[2].Index, 3);
  // The first shown block carries the header and top margin and the last the bottom margin, so the
  // flags must follow the filtered blocks and not the list.
  EXPECT_TRUE(blocks[0].NewItem && blocks[0].Header && blocks[0].TopMargin && !blocks[0].BottomMargin);
  EXPECT_TRUE(!blocks[1].NewItem && !blocks[1].Header && !blocks[1].TopMargin && !blocks[1].BottomMargin);
  EXPECT_TRUE(!blocks[2].NewItem && !blocks[2].Header && !blocks[2].TopMargin && blocks[2].BottomMargin);
  // When the filter leaves no note, the plan has no blocks, not even one for the header.
  EXPECT_TRUE(NotesPrintPlan(Notes(), Measurer, 933, 1, EncodeDate(2030, 1, 1)).empty());
}

}  // namespace
