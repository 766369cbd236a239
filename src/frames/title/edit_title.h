#pragma once

#include "controls/small/modal_form.h"
#include "frames/title/frame_title.h"

class QLabel;
class TPanelButton;
class TStringPanel;

// The title editor "Edit Page Title": the page caption and the printed sub-caption in two fields, where a text other
// than the built one becomes the user's override; "Set to Defaults" takes both overrides out of force. The editor
// owns a title: the caller copies the frame's title into it (Title().Assign), runs Execute and, on OK, takes the
// edited title back. The help-page name and its hash show only with the diagnostic feature.
class TfrmEditTitle : public TModalForm {
public:
  explicit TfrmEditTitle(QWidget* AParent = nullptr);

  TFrameTitle& Title() { return FTitle; }
  // FormShow, then the dialog modally (through the dialog runner); true for OK.
  bool Execute();
  // Fills the fields from the title, with their change events detached, and the help labels.
  void FormShow();

  TStringPanel* edtMain;
  TStringPanel* edtSub;
  TPanelButton* btnSetDefault;
  TPanelButton* btnOK;
  TPanelButton* btnCancel;
  QLabel* lblHelpTitle;
  QLabel* lblHelpPage;

private:
  void edtMainChange();
  void edtSubChange();
  void btnSetDefaultClick();
  void LoadFields();
  void UpdateSetDefault();

  TFrameTitle FTitle;
};
