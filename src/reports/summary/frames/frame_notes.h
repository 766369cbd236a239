#pragma once

#include "frames/base/frame_report.h"
#include "reports/summary/notes/notes_sheet.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class TNote;
class TNoteList;

// The notes of a farm ("Notes"): one printable sheet of its dated notes, newest first, each with its date, author
// and word-wrapped text, limited by the "Show: " list to the last 1, 2, 6 or 12 months ("NoteFilter"; all by
// default). "Add Note" and "Edit" open the editor panel above the sheet (author, text, "OK", "Cancel"); "Delete"
// removes the selected note at once (Undo brings it back). The state of an edit lives in the farm's note list, so
// leaving the page keeps the text being written and every notes page of the farm shows the same edit. A locked page
// edits nothing. The sheet's tab is kept for the program run.
class TFrameNotes : public TFrameReport {
public:
  explicit TFrameNotes(QWidget* AOwner = nullptr);
  ~TFrameNotes() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameNotesClass();

  void Refresh() override;
  void TidyUp() override;
  void AddToPrintQueue(bool ANewItem) override;
  void RefreshScale() override;
  void FrameResize() override;

  void btnNewNoteClick();
  void btnEditNoteClick();
  void btnDeleteNoteClick();
  void edtFilterChange();
  void btnOKClick();
  void btnCancelClick();
  // A click on row ARow of the sheet (-1 outside its lines) and a double click.
  void NoteClick(int ARow);
  void NoteDblClick(int ARow);

  const TNotesSheet& GetSheet() const { return FSheet; }
  TNote* GetSelNote() const;
  bool EditorOpen() const;

  TPanelButton* btnNewNote;
  TPanelButton* btnEditNote;
  TPanelButton* btnDeleteNote;
  TCustomPanel* pnlShow;
  QLabel* lblShow;
  QComboBox* edtFilter;
  TCustomPanel* pnlEditNote;
  QLabel* lblAuthor;
  QComboBox* edtAuthor;
  QLabel* lblDate;
  QPlainTextEdit* Memo1;
  TPanelButton* btnOK;
  TPanelButton* btnCancel;

protected:
  // The sheet follows the grid's width, the editor's controls the panel's size.
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  // The sheet's lines again for all notes (ANote -1) or one, within AWidth pixels; a rebuild asked for during one
  // does nothing.
  void BuildNoteLines(int AWidth, int ANote);
  int ScreenWrapWidth() const;
  void GetNoteCell(TReportCell& ACell);
  void UpdateButtons();
  void OpenEditor();
  void StoreEditor();
  void CloseEditor();
  // After an edit ends: the floating views and the shelved panels follow.
  void RefreshOtherViews();
  void PlaceEditorControls();

  TNoteList* FNotes = nullptr;  // the selected farm's
  TNotesSheet FSheet;
  TNote* FSelNote = nullptr;  // a note of FNotes, checked against it before use
  bool FRepaginating = false;
};
