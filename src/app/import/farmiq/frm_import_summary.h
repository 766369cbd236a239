#pragma once

#include <string>

#include "controls/small/modal_form.h"

class QLabel;
class QPushButton;

// The end of a FarmIQ run: the sentence of what came in (Text1), the diagnostic counts (Text2, shown and hidden by a
// double click on the form), "OK", which accepts the import, and "Not Now", enabled only when anything came in, which
// puts it off: at once when no mob was matched during the run (the caller undoes the run), otherwise after asking
// whether the matches are kept (TfrmImportCancel, placed at the button; "Don't Cancel" leaves the summary open).
// Closing it by its close box accepts the import. White, centred on the screen, captioned with the program's name.
// Shown through the dialog runner as "TfrmImportSummary".
class TfrmImportSummary : public TModalForm {
public:
  static constexpr int kClientWidth = 380;   // pixels
  static constexpr int kClientHeight = 150;  // pixels

  explicit TfrmImportSummary(QWidget* AParent = nullptr);

  std::string Text1, Text2;
  bool Any = false;
  bool AnyChanges = false;

  bool OK() const { return FOK; }
  bool Undo() const { return FUndo; }

  // The texts and buttons for the properties (ShowModal calls it): OK true, Undo false, "Not Now" by Any.
  void Prepare();
  TModalResult ShowModal();
  void btnOKClick();
  void btnNotNowClick();
  void FormDblClick();

  QLabel* lblText1;
  QLabel* lblText2;
  QPushButton* btnOK;
  QPushButton* btnNotNow;

protected:
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;

private:
  bool FOK = true;
  bool FUndo = false;
};
