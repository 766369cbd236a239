/*
 * Lists a farm's notes as wrapped lines in a one-column grid and edits one note at a time in a
 * panel above it. BuildNoteLines turns the note list into FSheet, and the grid's cell handler
 * reads its rows from there. The editing state and the edit buffer belong to the farm's note list,
 * not to the page, so Refresh can open or close the editor to match. Add and Edit load the buffer,
 * and OK writes it to the note after a snapshot; Cancel leaves the note as it was. Printing
 * borrows the same sheet block by block and then restores it for the screen.
 */
#include "reports/summary/frames/frame_notes.h"

#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/persist/undo_date13.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/small/panel_frame.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/panel_registry.h"
#include "frames/printing/print_info.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/land/note.h"
#include "model/land/note_list.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "platform/canvas/system_colors.h"
#include "platform/clock/clock.h"
#include "reports/summary/frames/plan_summ_frame_setup.h"

namespace {

constexpr TColour kEditorColor = 0x8080FF;  // RGB (255, 128, 128)
// Colours hold blue, green and red from the high byte to the low one: the low byte 0xDE is red
// 222, and the two 0xDF bytes are green and blue 223.
constexpr TColour kBandA = 0xDFDFDE;        // RGB (222, 223, 223)
constexpr TColour kBandB = 0xF7F7F7;        // RGB (247, 247, 247)
constexpr int kButtonWidth = 80;            // pixels, "Add Note", "Edit" and "Delete"
constexpr int kShowWidth = 170;             // pixels, the "Show: " label and list
constexpr int kEditorBorder = 5;            // pixels
constexpr int kAuthorWidth = 150;           // pixels
constexpr int kWrapMargin = 40;             // pixels the sheet's text keeps off the grid's width
constexpr const char* kFilterKey = "NoteFilter";

// The sheet's tab, shared by every notes page for the program run.
int gNotesSelGroup = 0;

// The stored value is a number of months, not a position in the combo box; note_filter::ItemOf and
// MonthsOf convert between the two. Without a persist store it is 0.
int StoredNoteFilter() {
  TTovrelPersist* persist = FindPersist();
  return persist ? persist->GetAsInt(kFilterKey) : 0;
}

// The screen sheet and the print plan both measure with this font, so a width means the same to
// both.
TQtTextMeasurer SheetMeasurer() { return TQtTextMeasurer(TFont{"Arial", TFrameDisplay::ScreenTextSize()}, 96); }

}  // namespace

TFrameNotes::TFrameNotes(QWidget* AOwner) : TFrameReport(AOwner) {
  Title().SetPageName("Notes");
  Title().SetHelpPage("notes");
  Title().UID = 328;

  btnNewNote = plan_summ_frame::AddToolBarButton(*this, kButtonWidth);
  btnNewNote->SetCaption("Add Note");
  btnNewNote->setToolTip("Add Note");
  btnNewNote->SetOnClick([this](QWidget&) { btnNewNoteClick(); });
  btnEditNote = plan_summ_frame::AddToolBarButton(*this, kButtonWidth);
  btnEditNote->SetCaption("Edit");
  btnEditNote->setToolTip("Edit Note");
  btnEditNote->SetOnClick([this](QWidget&) { btnEditNoteClick(); });
  btnDeleteNote = plan_summ_frame::AddToolBarButton(*this, kButtonWidth);
  btnDeleteNote->SetCaption("Delete");
  btnDeleteNote->setToolTip("Delete Note");
  btnDeleteNote->SetOnClick([this](QWidget&) { btnDeleteNoteClick(); });

  // Qt's right() is left plus width minus 1, so adding 2 leaves one pixel free. A Delete button at
  // 160 ends at 239, the panel starts at 241, and the tool bar becomes 241 + 170 + 2 = 413 wide.
  const int showLeft = btnDeleteNote->geometry().right() + 2;
  pnlButtons11->resize(showLeft + kShowWidth + 2, pnlButtons11->height());
  pnlShow = new TCustomPanel(pnlButtons11);
  pnlShow->SetBevelOuter(bvNone);
  pnlShow->SetAlign(alLeft);
  pnlShow->setGeometry(showLeft, 1, kShowWidth, btnDeleteNote->height());
  lblShow = new QLabel("Show: ", pnlShow);
  lblShow->setGeometry(4, 6, 40, 16);
  edtFilter = new QComboBox(pnlShow);
  for (const std::string& item : note_filter::Items()) edtFilter->addItem(QString::fromStdString(item));
  edtFilter->setGeometry(44, 3, kShowWidth - 48, 22);
  edtFilter->setCurrentIndex(note_filter::ItemOf(StoredNoteFilter()));
  // Qt emits activated only when the user picks an item, so setting the index from code never
  // rewrites the stored filter.
  connect(edtFilter, &QComboBox::activated, this, [this](int) { edtFilterChange(); });

  pnlEditNote = new TCustomPanel(PanelFrame);
  pnlEditNote->SetBevelOuter(bvNone);
  pnlEditNote->SetAlign(alTop);
  pnlEditNote->SetColor(kEditorColor);
  pnlEditNote->SetBorderWidth(kEditorBorder);
  pnlEditNote->resize(pnlEditNote->width(), 0);
  lblAuthor = new QLabel("Written by:", pnlEditNote);
  edtAuthor = new QComboBox(pnlEditNote);
  edtAuthor->setEditable(true);
  lblDate = new QLabel(pnlEditNote);
  Memo1 = new QPlainTextEdit(pnlEditNote);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  btnOK = new TPanelButton(pnlEditNote);
  btnOK->SetCaption("OK");
  btnOK->resize(75, 25);
  btnOK->SetOnClick([this](QWidget&) { btnOKClick(); });
  btnCancel = new TPanelButton(pnlEditNote);
  btnCancel->SetCaption("Cancel");
  btnCancel->resize(75, 25);
  btnCancel->SetOnClick([this](QWidget&) { btnCancelClick(); });
  pnlEditNote->setVisible(false);

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(gNotesSelGroup);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.Total().SetRowCount(0);
  TQuorReportBand& data = group.Data();
  data.SetColCount(1);
  data.SetRowCount(1);
  data.SetRowHeight(10);
  data.Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetNoteCell(ACell); };
  data.Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) { NoteClick(ACell.Row()); };
  data.Events().OnDblClick = [this](TQuorReport&, TReportCellID& ACell) { NoteDblClick(ACell.Row()); };
  // Installed last, because a resize of the editor panel leads to PlaceEditorControls, which moves
  // controls that must all exist by then.
  QuorReport->installEventFilter(this);
  pnlEditNote->installEventFilter(this);
  Loaded();
}

// The filters come off first, so that no resize during the teardown reaches this page. The grid is
// still alive here, and its tab is kept for the next notes page.
TFrameNotes::~TFrameNotes() {
  QuorReport->removeEventFilter(this);
  pnlEditNote->removeEventFilter(this);
  gNotesSelGroup = QuorReport->SelGroup();
}

// Resizes are only observed: every event goes on to the base class, so the widgets still handle it
// themselves.
bool TFrameNotes::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AEvent->type() == QEvent::Resize) {
    if (AWatched == QuorReport) BuildNoteLines(ScreenWrapWidth(), -1);
    if (AWatched == pnlEditNote) PlaceEditorControls();
  }
  return TFrameReport::eventFilter(AWatched, AEvent);
}

const TViewFrameClass& TFrameNotes::FrameNotesClass() {
  static const TViewFrameClass kClass{"TFrameNotes", [](QWidget* AOwner) { return new TFrameNotes(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameNotes::GetFrameClass() const { return FrameNotesClass(); }

// FSelNote may point to a note that has since been removed, so it is compared with the notes in
// the list and returned only if found there. Use this instead of the field wherever the note is
// going to be read.
TNote* TFrameNotes::GetSelNote() const {
  if (!FNotes || !FSelNote) return nullptr;
  for (int i = 0; i < FNotes->GetCount(); ++i)
    if (FNotes->GetNote(i) == FSelNote) return FSelNote;
  return nullptr;
}

// isHidden tells whether the panel itself was hidden; isVisible would also be false while the page
// around it is not shown, and an open editor would then count as closed.
bool TFrameNotes::EditorOpen() const { return !pnlEditNote->isHidden() && pnlEditNote->height() > 0; }

int TFrameNotes::ScreenWrapWidth() const { return QuorReport->width() - kWrapMargin; }

void TFrameNotes::Refresh() {
  TFrameReport::Refresh();
  if (parentWidget()) setVisible(true);
  auto* farm = dynamic_cast<TFarm*>(GetSelObject());
  FNotes = farm ? &farm->GetNotes() : nullptr;
  if (!GetSelNote()) FSelNote = nullptr;
  UpdateButtons();
  // Another page may have started or ended the editing, as the flag belongs to the note list. The
  // EditorOpen tests keep an ordinary refresh from reloading the fields over text being typed.
  const bool editing = FNotes && FNotes->GetEditing();
  if (editing && !EditorOpen()) OpenEditor();
  if (!editing && EditorOpen()) CloseEditor();
  BuildNoteLines(ScreenWrapWidth(), -1);
}

void TFrameNotes::TidyUp() {
  // Also the first note of a farm: what is being written stays in the buffer for the page's return.
  if (FNotes && GetSelObject() && FNotes->GetEditing()) StoreEditor();
}

// Rebuilds the sheet and the grid's row count. ANote −1 takes the whole list and repaints; an
// index of 0 or more takes one print block and leaves the screen alone. A resize of the grid
// during the rebuild would come back here through eventFilter, and FRepaginating drops that inner
// call.
void TFrameNotes::BuildNoteLines(int AWidth, int ANote) {
  if (FRepaginating) return;
  FRepaginating = true;
  if (FNotes) {
    FSheet.Build(*FNotes, SheetMeasurer(), AWidth, StoredNoteFilter(), GetClock().Now(), ANote);
  } else {
    FSheet.Clear();
  }
  QuorReport->GetGroups(0).Data().SetRowCount(FSheet.Count());
  if (ANote < 0) {
    QuorReport->Invalidate();
    QuorReport->update();
  }
  FRepaginating = false;
}

void TFrameNotes::GetNoteCell(TReportCell& ACell) {
  const TNoteLine* line = FSheet.Line(ACell.Row());
  if (!line) return;
  InitBasicCell(ACell);
  ACell.SetAlignment(caLeft);
  ACell.SetShrinkText(false);
  ACell.Frame().Top().Hide();
  ACell.Frame().Bottom().Hide();
  ACell.SetHighlight(false);
  ACell.SetState(csSelectable);
  ACell.SetColor(line->Band() == 'A' ? kBandA : kBandB);
  // The last test is needed because a line without a note would equal the null returned when
  // nothing is selected, and would be highlighted.
  if (ACell.Preview() && line->Note == GetSelNote() && line->Note) {
    ACell.SetColor(clHighlight);
    ACell.SetTextColor(clHighlightText);
  }
  if (line->IsHeading()) {
    ACell.Frame().Top().Show();
    ACell.SetItalic(true);
  }
  if (line->IsClosing()) ACell.Frame().Bottom().Show();
  ACell.SetText(line->Shown());
}

void TFrameNotes::NoteClick(int ARow) {
  const TNoteLine* line = FSheet.Line(ARow);
  TNote* note = line ? line->Note : nullptr;
  // A click on the selected note clears the selection, as does a click on a row without a note.
  FSelNote = note && note != GetSelNote() ? note : nullptr;
  QuorReport->Invalidate();
  QuorReport->update();
  UpdateButtons();
}

void TFrameNotes::NoteDblClick(int ARow) {
  if (GetLocked()) return;
  // Sets the note outright instead of toggling it, so the note under the pointer is edited
  // whatever the preceding click did to the selection.
  if (const TNoteLine* line = FSheet.Line(ARow)) FSelNote = line->Note;
  btnEditNoteClick();
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameNotes::UpdateButtons() {
  const TNoteButtons buttons = NoteButtons(GetLocked(), FNotes && FNotes->GetEditing(), GetSelNote() != nullptr,
                                           FNotes ? FNotes->GetCount() : 0);
  // Add also needs a note list, since with no farm there is nowhere to put the note.
  btnNewNote->SetEnabled(buttons.Add && FNotes);
  btnEditNote->SetEnabled(buttons.Edit);
  btnDeleteNote->SetEnabled(buttons.Delete);
  lblShow->setEnabled(buttons.Filter);
  edtFilter->setEnabled(buttons.Filter);
  btnPrint11->SetEnabled(buttons.Print);
}

void TFrameNotes::btnNewNoteClick() {
  if (!FNotes || GetLocked() || FNotes->GetEditing()) return;
  // A null note being edited marks a new note, which btnOKClick tests later. It is set before
  // LoadEditBuffer, which takes no argument and relies on the state of the list.
  FNotes->SetBeingEdited(nullptr);
  FNotes->SetEditing(true);
  FNotes->LoadEditBuffer();
  OpenEditor();
  UpdateButtons();
}

void TFrameNotes::btnEditNoteClick() {
  TNote* note = GetSelNote();
  if (!FNotes || GetLocked() || FNotes->GetEditing() || !note) return;
  FNotes->SetBeingEdited(note);
  FNotes->SetEditing(true);
  FNotes->LoadEditBuffer();
  OpenEditor();
  UpdateButtons();
}

void TFrameNotes::btnDeleteNoteClick() {
  if (!FNotes || GetLocked() || FNotes->GetEditing()) return;
  if (TNote* note = GetSelNote()) {
    if (TUndoLog* log = FindUndoLog()) log->Add("Delete", "Note", "");
    // The snapshot must be taken before the deletion to hold the list with the note still in it.
    FNotes->SaveSnapshot();
    // DeleteItem wants an index, so the note is searched for. The loop stops at once, because the
    // count and the later positions change with the deletion.
    for (int i = 0; i < FNotes->GetCount(); ++i)
      if (FNotes->GetNote(i) == note) {
        FNotes->DeleteItem(i);
        break;
      }
    FSelNote = nullptr;
  }
  Refresh();
}

void TFrameNotes::edtFilterChange() {
  // Stored before the rebuild, because BuildNoteLines reads the filter back from the persist store
  // and not from the combo box.
  if (TTovrelPersist* persist = FindPersist())
    persist->SetAsInt(kFilterKey, note_filter::MonthsOf(edtFilter->currentIndex()));
  BuildNoteLines(ScreenWrapWidth(), -1);
  printing::GetPrintInfo().Ready = true;
}

void TFrameNotes::OpenEditor() {
  if (!FNotes) return;
  TNote& buffer = FNotes->GetEditBuffer();
  edtAuthor->clear();
  for (const std::string& author : AuthorChoices(*FNotes, buffer.GetAuthor()))
    edtAuthor->addItem(QString::fromStdString(author));
  // Filling the combo box selects its first entry, so the buffer's author is put in afterwards.
  edtAuthor->setEditText(QString::fromStdString(buffer.GetAuthor()));
  lblDate->setText(QString::fromStdString(buffer.GetNoteDate().Local().DateTimeAsString(dsFormal)));
  lblDate->adjustSize();
  Memo1->setPlainText(QString::fromStdString(buffer.GetContent()));
  pnlEditNote->setVisible(true);
  pnlEditNote->resize(pnlEditNote->width(), height() / 2);
  // Forces the pending layout now, so that the panel has its final width when PlaceEditorControls
  // aligns the date and buttons to its right edge.
  if (QLayout* layout = PanelFrame->layout()) layout->activate();
  PlaceEditorControls();
  if (!edtAuthor->currentText().isEmpty())
    Memo1->setFocus();
  else
    edtAuthor->setFocus();
}

void TFrameNotes::StoreEditor() {
  if (!FNotes) return;
  TNote& buffer = FNotes->GetEditBuffer();
  buffer.SetAuthor(StoredAuthor(edtAuthor->currentText().toStdString()));
  buffer.SetContent(Memo1->toPlainText().toStdString());
}

void TFrameNotes::CloseEditor() {
  // Cancel comes through here too; that is harmless to the note, since the fields go only to the
  // edit buffer.
  StoreEditor();
  pnlEditNote->resize(pnlEditNote->width(), 0);
  pnlEditNote->setVisible(false);
}

// The order matters. Whether the note is new is read while the being-edited pointer is untouched,
// the snapshot precedes the change, and CloseEditor moves the typed text into the buffer before
// SaveEditBuffer uses it. The saved note becomes the selection before the pointer is cleared.
void TFrameNotes::btnOKClick() {
  if (!FNotes || !FNotes->GetEditing()) return;
  const bool isNew = FNotes->GetBeingEdited() == nullptr;
  if (TUndoLog* log = FindUndoLog()) log->Add(isNew ? "Add" : "", "Note", "");
  FNotes->SaveSnapshot();
  CloseEditor();
  FNotes->SaveEditBuffer();
  FSelNote = FNotes->GetBeingEdited();
  FNotes->SetEditing(false);
  FNotes->SetBeingEdited(nullptr);
  UpdateButtons();
  RefreshOtherViews();
  BuildNoteLines(ScreenWrapWidth(), -1);
}

void TFrameNotes::btnCancelClick() {
  if (!FNotes) return;
  CloseEditor();
  // Switched off before the other views refresh, because a notes page that refreshes while editing
  // is on opens its editor.
  FNotes->SetEditing(false);
  FNotes->SetBeingEdited(nullptr);
  UpdateButtons();
  RefreshOtherViews();
}

void TFrameNotes::RefreshOtherViews() {
  if (TFormRegistry* forms = FindFormRegistry()) forms->Refresh();
  if (TPanelRegistry* panels = FindPanelRegistry()) panels->Refresh();
}

void TFrameNotes::AddToPrintQueue(bool /*ANewItem*/) {
  if (!FNotes) return;
  const TQtTextMeasurer measurer = SheetMeasurer();
  const int width = NotesPrintWidth(measurer);
  const int filter = StoredNoteFilter();
  const double now = GetClock().Now();
  // Each block rebuilds the sheet at the print width for its own note and is queued with its own
  // margin and header flags. Afterwards the flags return to true and the sheet to the screen's
  // width, so the page must not be painted from the sheet in between.
  for (const TNotePrintBlock& block : NotesPrintPlan(*FNotes, measurer, width, filter, now)) {
    BuildNoteLines(width, block.Index);
    FPrintWithTopMargin = block.TopMargin;
    FPrintWithHeader = block.Header;
    FPrintWithBottomMargin = block.BottomMargin;
    TFrameReport::AddToPrintQueue(block.NewItem);
  }
  FPrintWithTopMargin = true;
  FPrintWithHeader = true;
  FPrintWithBottomMargin = true;
  BuildNoteLines(ScreenWrapWidth(), -1);
}

void TFrameNotes::RefreshScale() {
  TFrameReport::RefreshScale();
  FrameResize();
  pnlButtons11->resize(pnlShow->geometry().right() + 2, pnlButtons11->height());
}

void TFrameNotes::FrameResize() {
  TFrameReport::FrameResize();
  BuildNoteLines(ScreenWrapWidth(), -1);
  // An open editor keeps half the page's height: 500 pixels give 250. A closed one must stay at 0,
  // which EditorOpen tests.
  if (EditorOpen()) pnlEditNote->resize(pnlEditNote->width(), height() / 2);
  PlaceEditorControls();
}

// Places the controls by hand from the panel's size. At 600 by 300, OK starts at 600 − 75 − 75 −
// 37 = 413 and Cancel at 504, both at 300 − 5 − 25 = 270 from the top; the text runs from 31 and
// is 270 − 31 − 4 = 235 high. A closed panel of height 0 would give −65, which the lower limit
// turns into 0.
void TFrameNotes::PlaceEditorControls() {
  const int w = pnlEditNote->width();
  const int h = pnlEditNote->height();
  lblAuthor->setGeometry(kEditorBorder, kEditorBorder + 4, 70, 16);
  edtAuthor->setGeometry(kEditorBorder + 72, kEditorBorder, kAuthorWidth, 22);
  lblDate->move(w - lblDate->width() - 15, kEditorBorder + 4);
  const int buttonsTop = h - kEditorBorder - btnOK->height();
  btnOK->move(w - btnOK->width() - btnCancel->width() - 37, buttonsTop);
  btnCancel->move(w - btnCancel->width() - 21, buttonsTop);
  const int memoTop = kEditorBorder + 26;
  Memo1->setGeometry(kEditorBorder, memoTop, std::max(0, w - 2 * kEditorBorder),
                     std::max(0, buttonsTop - memoTop - 4));
}
