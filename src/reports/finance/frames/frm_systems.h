#pragma once

#include "controls/small/modal_form.h"

class QPushButton;
class TCustomPanel;
class TFrameSystems;
class TPlan;

// The "Systems" dialog: the list of a plan's mob systems with their editor, under a line on what systems are for and
// over an OK button that closes it. Edits are made in the model as they happen; closing keeps them. Its size follows
// the screen text size (640 × 580 at the normal size 8).
class TfrmSystems : public TModalForm {
public:
  explicit TfrmSystems(QWidget* AOwner = nullptr);
  ~TfrmSystems() override;

  TPlan* GetPlan() const;
  // Shows the plan's systems (the list frame's object, which refreshes it), locked while the plan's farm is open
  // read-only or the plan is locked.
  void SetPlan(TPlan* APlan);

  TFrameSystems& GetFrame() const { return *FFrame; }
  TCustomPanel& GetInfoPanel() const { return *FInfoPanel; }
  TCustomPanel& GetFooter() const { return *FFooter; }
  QPushButton& GetOKButton() const { return *FOKButton; }

  static constexpr const char* kInfoText =
      "Each System links one or more mobs with a land area, for reporting purposes only.";

protected:
  // Every resize of the footer centres the OK button in it.
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  // The OK button centred in the footer.
  void CentreOKButton();

  TFrameSystems* FFrame;     // a child of the form
  TCustomPanel* FInfoPanel;  // a child of the form
  TCustomPanel* FFooter;     // a child of the form
  QPushButton* FOKButton;    // a child of the footer
};
