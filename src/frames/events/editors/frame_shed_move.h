#pragma once

#include "frames/events/base/frame_event_properties.h"

class QGroupBox;
class QTextEdit;
class TListPanel;
class TNumPanel;
class TShedMove;

// The editor of a housing move (TShedMove): head of the mob moved into or out of the shed, or the number housed set,
// by a rule (none, a number, a percentage, all) and its amount, with the live weight of the animals moved out, the
// numbers the last run met and a comment. Each field writes into the event when it is validated; none of them marks
// the event actual or becomes the frame's last-used control. The comment is stored when it is left, not on tidy-up.
class TFrameShedMove : public TFrameEventProperties {
public:
  explicit TFrameShedMove(QWidget* AOwner = nullptr);
  ~TFrameShedMove() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameShedMoveClass();

  void Refresh() override;
  void ClearSelObject() override;

  void edtNewRuleValidate();
  void edtNewValValidate();
  void edtLiveWtValidate();
  void edtCommentChange();
  // Leaving the comment: a changed text is stored as the event's comment.
  virtual void edtCommentExit();

  QLabel* lblVerb;  // owned by the frame
  TListPanel* edtNewRule;
  TNumPanel* edtNewVal;
  QLabel* lblMoved;
  TNumPanel* edtMoved;
  QLabel* lblLiveWt;
  TNumPanel* edtLiveWt;
  QGroupBox* GroupBox1;
  TNumPanel* edtNumShed;
  TNumPanel* edtNumGraze;
  TNumPanel* edtNumTot;
  TCustomPanel* pnlComment;
  QTextEdit* edtComment;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  TShedMove* FShedMove = nullptr;  // the selected event while it is a housing move
  bool FCommentChanged = false;
  bool FFilling = false;
};
