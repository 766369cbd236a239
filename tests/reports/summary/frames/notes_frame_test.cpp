// The notes page of a farm: the sheet with its bands, adding, editing, cancelling and deleting notes through the
// editor panel, the state an edit keeps across pages, the lock and the selection; painted offscreen and probed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>

#include <string>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "common/day_number.h"
#include "common/persist/undo_date13.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/land/note.h"
#include "model/land/note_list.h"
#include "reports/stock/report_scene.h"
#include "reports/summary/frames/frame_notes.h"
#include "support/enterprise_plan.h"
#include "support/undo_last.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace notes_frame_test {

// Works the notes page through its buttons and fields and checks the farm's note list, the undo
// log and the painted sheet after it. An edit passes from the fields to the list when OK is
// clicked, or into the list's edit buffer when the page is left. That buffer belongs to the farm
// and not to the page, which is how a new page can take up a half-written note. The sheet shows
// the latest note first with three lines to a note, so a line number is not a note index. The
// clock is moved by hand to tell apart the moments of opening, saving and editing.
class NotesFrameTest : public ::testing::Test {
protected:
  // 10.0 / 24 of a day sets the time to 10 am.
  NotesFrameTest() { F.Clock.Set(EncodeDate(2024, 3, 15) + 10.0 / 24); }

  // Puts a note straight into the list without the editor, for tests that start with notes in
  // place. The list hands back its general item type, hence the cast.
  TNote& Add(const std::string& AAuthor, const std::string& AContent) {
    auto& note = *static_cast<TNote*>(Notes().AddItem());
    note.SetAuthor(AAuthor);
    note.SetContent(AContent);
    return note;
  }
  TNoteList& Notes() const { return F.Farm->GetNotes(); }
  // Joins action and element, as in "Add|Note". The log must hold at least one entry, since the
  // last one is taken by count - 1.
  std::string LastEntry() {
    const TUndoLogItem& item = *F.Env.UndoLog().GetItem(F.Env.UndoLog().GetCount() - 1);
    return item.GetAction() + "|" + item.Element();
  }
  void UndoLast() { UndoLastEntry(F.Clock, F.Env); }
  // Fills the two fields as typing would and leaves OK or Cancel to the caller. The author goes in
  // as free text, not as a choice from the combo box's list.
  static void Write(TFrameNotes& AFrame, const std::string& AAuthor, const std::string& AText) {
    AFrame.edtAuthor->setEditText(QString::fromStdString(AAuthor));
    AFrame.Memo1->setPlainText(QString::fromStdString(AText));
  }

  TEnterprisePlan F{202401, 12, true};
  TReportScene FScene;
};

TEST_F(NotesFrameTest, AFarmWithoutNotesOffersOnlyAddingAndTheFilter) {
  TFrameNotes frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Notes");
  EXPECT_EQ(frame.Title().GetHelpPage(), "notes");
  EXPECT_EQ(frame.Title().UID, 328);
  frame.SetSelObject(F.Farm);
  EXPECT_TRUE(frame.btnNewNote->GetEnabled());
  // Edit and delete need a selected note, while printing needs something to print. All three are
  // enabled once the first note has been saved and selected.
  EXPECT_FALSE(frame.btnEditNote->GetEnabled());
  EXPECT_FALSE(frame.btnDeleteNote->GetEnabled());
  EXPECT_TRUE(frame.edtFilter->isEnabled());
  EXPECT_FALSE(frame.btnPrint11->GetEnabled());
  EXPECT_EQ(frame.GetSheet().Count(), 0);
  EXPECT_EQ(frame.edtFilter->currentText().toStdString(), "All");
  EXPECT_FALSE(frame.EditorOpen());
}

TEST_F(NotesFrameTest, AddingEditingCancellingAndDeletingNotes) {
  TFrameNotes frame;
  frame.SetSelObject(F.Farm);
  GrabWidget(frame, 1000, 700, "notes_empty");
  frame.btnNewNoteClick();
  EXPECT_TRUE(frame.EditorOpen());
  // The editing state is kept in the farm's list, so it outlives this page.
  EXPECT_TRUE(Notes().GetEditing());
  EXPECT_FALSE(frame.btnNewNote->GetEnabled());
  const QImage open = GrabWidget(frame, 1000, 700, "notes_editor");
  // Two pixels in from the left and two below the panel's top edge, mapped to the page, so the
  // panel's own background is probed and not a field.
  EXPECT_EQ(PixelAt(open, 2, frame.pnlEditNote->mapTo(&frame, QPoint(0, 0)).y() + 2), QColor(255, 128, 128));

  Write(frame, "sam", "Moved the ewes to the hill.");
  // A minute passes between opening the editor and clicking OK, so the date check can tell which
  // of the two moments was stored.
  F.Clock.AdvanceSeconds(60);
  const double ok = F.Clock.Now();
  frame.btnOKClick();
  EXPECT_FALSE(frame.EditorOpen());
  EXPECT_FALSE(Notes().GetEditing());
  ASSERT_EQ(Notes().GetCount(), 1);
  TNote& note = *Notes().GetNote(0);
  // "sam" was typed: the first letter is raised on saving.
  EXPECT_EQ(note.GetAuthor(), "Sam");
  EXPECT_EQ(note.GetContent(), "Moved the ewes to the hill.");
  // The note carries the time of the OK click, to within a second, 1 / 86400 of a day.
  EXPECT_NEAR(note.GetNoteDate().Local().GetValue(), ok, 1.0 / 86400);
  EXPECT_EQ(LastEntry(), "Add|Note");
  // A saved note becomes the selected one, which enables the edit button below.
  EXPECT_EQ(frame.GetSelNote(), &note);
  EXPECT_TRUE(frame.btnEditNote->GetEnabled());
  EXPECT_TRUE(frame.btnPrint11->GetEnabled());
  // One note takes three lines of the sheet, the first two being its heading and its text.
  ASSERT_EQ(frame.GetSheet().Count(), 3);

  // Editing keeps the date; cancelling saves nothing.
  const double date = note.GetNoteDate().GetValue();
  // Time moves on again, so an edit that stamped a new date would fail the exact comparison below.
  F.Clock.AdvanceSeconds(60);
  frame.btnEditNoteClick();
  EXPECT_EQ(frame.Memo1->toPlainText().toStdString(), "Moved the ewes to the hill.");
  Write(frame, "Sam", "Moved the ewes.");
  frame.btnOKClick();
  EXPECT_EQ(note.GetContent(), "Moved the ewes.");
  EXPECT_EQ(note.GetNoteDate().GetValue(), date);
  EXPECT_EQ(LastEntry(), "Edit|Note");
  frame.btnEditNoteClick();
  Write(frame, "Sam", "Not kept");
  frame.btnCancelClick();
  EXPECT_EQ(note.GetContent(), "Moved the ewes.");
  EXPECT_FALSE(Notes().GetEditing());

  // Deleting asks nothing and is undone.
  F.Clock.AdvanceSeconds(60);
  // Acts on the selected note and clears the selection. The reference taken above isn't used after
  // this, as its note has left the list.
  frame.btnDeleteNoteClick();
  EXPECT_EQ(Notes().GetCount(), 0);
  EXPECT_EQ(LastEntry(), "Delete|Note");
  EXPECT_EQ(frame.GetSelNote(), nullptr);
  UndoLast();
  EXPECT_EQ(Notes().GetCount(), 1);
}

TEST_F(NotesFrameTest, AOneLetterAuthorStaysAndAnEditSurvivesLeavingThePage) {
  {
    TFrameNotes frame;
    frame.SetSelObject(F.Farm);
    frame.btnNewNoteClick();
    Write(frame, "j", "half written");
    // Leaving the page puts the unfinished text into the list's edit buffer; no note is added yet.
    frame.TidyUp();
  }
  EXPECT_TRUE(Notes().GetEditing());
  EXPECT_EQ(Notes().GetEditBuffer().GetContent(), "half written");
  // The buffer holds the author just as typed.
  EXPECT_EQ(Notes().GetEditBuffer().GetAuthor(), "j");
  TFrameNotes again;
  again.SetSelObject(F.Farm);
  // The new page finds the list still in editing and opens the editor by itself, with the buffered
  // text.
  EXPECT_TRUE(again.EditorOpen());
  EXPECT_EQ(again.Memo1->toPlainText().toStdString(), "half written");
  again.btnOKClick();
  ASSERT_EQ(Notes().GetCount(), 1);
  // A single letter is kept as it is, where "sam" became "Sam".
  EXPECT_EQ(Notes().GetNote(0)->GetAuthor(), "j");
}

TEST_F(NotesFrameTest, TheSheetIsBandedAndTheSelectionToggles) {
  Add("Ann", "one two three four five six seven");
  Add("Bob", "second");
  TFrameNotes frame;
  frame.SetSelObject(F.Farm);
  const QImage image = GrabWidget(frame, 1000, 700, "notes_sheet");
  ASSERT_EQ(frame.GetSheet().Count(), 6);
  EXPECT_EQ(frame.GetSheet().Line(0)->Band(), 'A');  // Bob, index 1
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btData, 0, 1)), QColor(222, 223, 223));
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btData, 0, 4)), QColor(247, 247, 247));

  frame.NoteClick(1);
  EXPECT_EQ(frame.GetSelNote(), Notes().GetNote(1));
  EXPECT_TRUE(frame.btnDeleteNote->GetEnabled());
  frame.NoteClick(2);
  EXPECT_EQ(frame.GetSelNote(), nullptr);
  EXPECT_FALSE(frame.btnEditNote->GetEnabled());
  EXPECT_FALSE(frame.btnDeleteNote->GetEnabled());

  // The filter stores its months.
  frame.edtFilter->setCurrentIndex(0);
  // The handler is called by hand after the index is set. The first entry is stored as 1 and the
  // fifth as 0, so the stored number isn't the index.
  frame.edtFilterChange();
  EXPECT_EQ(GetPersist().GetAsInt("NoteFilter"), 1);
  frame.edtFilter->setCurrentIndex(4);
  frame.edtFilterChange();
  EXPECT_EQ(GetPersist().GetAsInt("NoteFilter"), 0);
}

TEST_F(NotesFrameTest, ALockedPageEditsNothing) {
  Add("Ann", "kept");
  TFrameNotes frame;
  // Locked before the farm is given, so the page is already locked when it first sets its buttons.
  frame.SetLocked(true);
  frame.SetSelObject(F.Farm);
  EXPECT_FALSE(frame.btnNewNote->GetEnabled());
  EXPECT_FALSE(frame.edtFilter->isEnabled());
  frame.NoteClick(0);
  EXPECT_FALSE(frame.btnEditNote->GetEnabled());
  // The handlers are called directly, past the disabled buttons, so they must refuse by
  // themselves. The double click is another way into the editor and is held to the same rule.
  frame.btnNewNoteClick();
  frame.NoteDblClick(0);
  frame.btnDeleteNoteClick();
  EXPECT_FALSE(Notes().GetEditing());
  EXPECT_EQ(Notes().GetCount(), 1);
}

// A note added through the page to the demo farm is kept with the farm: saved and opened again it shows with its
// author, date and text.
TEST(NotesFrameDemo, ANoteAddedToTheDemoFarmIsSavedWithIt) {
  TFakeClock clock(EncodeDate(2025, 9, 1) + 0.5);
  TFarmSetEnv env;
  TReportScene scene;
  TFarm& farm = env.Set().AddFarm();
  farm.LoadFromFile(std::string(TOVREL_TEST_DATA) + "/../../data/demo-farm.tvx");
  // The demo farm may bring notes of its own. A new one is appended, so this count is also its
  // index after loading.
  const int before = farm.GetNotes().GetCount();
  {
    TFrameNotes frame;
    frame.SetSelObject(&farm);
    frame.btnNewNoteClick();
    frame.edtAuthor->setEditText("kim");
    frame.Memo1->setPlainText("Drenched the hoggets.");
    frame.btnOKClick();
  }
  // Saved to the scratch folder, so the demo file itself stays as it was.
  const std::string path = TestScratchFolder() + "/demo-notes.tvx";
  farm.SaveToFile(path);
  // A second farm reads the file, so what is checked below came from disk and not from the farm
  // still in memory.
  TFarm& again = env.Set().AddFarm();
  again.LoadFromFile(path);
  ASSERT_EQ(again.GetNotes().GetCount(), before + 1);
  TNote& note = *again.GetNotes().GetNote(before);
  EXPECT_EQ(note.GetAuthor(), "Kim");
  EXPECT_EQ(note.GetContent(), "Drenched the hoggets.");
  // Within a minute, 1 / 1440 of a day.
  EXPECT_NEAR(note.GetNoteDate().Local().GetValue(), EncodeDate(2025, 9, 1) + 0.5, 1.0 / 1440);
  TFrameNotes frame;
  frame.SetSelObject(&again);
  GrabWidget(frame, 1000, 700, "notes_demo");
  ASSERT_GE(frame.GetSheet().Count(), 3);
  // The newest note heads the sheet, whatever notes the demo farm had. "Today" and noon come from
  // the fake clock, set to half past a day's start in day fractions, 0.5.
  EXPECT_EQ(frame.GetSheet().Line(0)->Shown(), "Today 12:00 pm / Kim");
  EXPECT_EQ(frame.GetSheet().Line(1)->Shown(), "Drenched the hoggets.");
}

}  // namespace notes_frame_test
