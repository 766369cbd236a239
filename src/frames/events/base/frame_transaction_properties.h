#pragma once

#include "frames/events/base/frame_event_properties.h"

class QTextEdit;
class THistPanel;
class TMobSubEvent;
class TNumPanel;

// The base of the editors of events that bring animals in, take them out or reshape the mob's weights (sales,
// deaths, purchases, balances, weighings and the like). The card has two columns: Panel3 on the left for the
// subclass's own fields, and on the right the mob's live-weight distribution before and after the event, its mean
// and head count before and after, and the number removed (disposals). The comment runs along the bottom.
//
// The right column shows either the adults or the unweaned offspring (the event's Main and Lamb parts); the tab row
// shows only when both are possible. The view chosen last is remembered for the run of the program, and an event
// that does not allow it shows the other view without forgetting the choice: after an event without offspring, the
// next event with offspring opens on the offspring view again, in this editor or the next one.
//
// The histograms belong to the event. The plots watch them only while they are being given them: once drawn, the
// change slot of all four is cleared, and the plots let go of them (without touching them) when another event is
// shown or the editor goes, so the model never calls into a plot and no plot reaches a freed event.
class TFrameTransactionProperties : public TFrameEventProperties {
public:
  explicit TFrameTransactionProperties(QWidget* AOwner = nullptr);
  ~TFrameTransactionProperties() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameTransactionPropertiesClass();

  void Refresh() override;
  // Commits a comment still being typed.
  void TidyUp() override;
  void ClearSelObject() override;

  // The virtual operations the transaction base introduces: the comment was left, and the means and counts of the
  // shown view are loaded (subclasses load their per-age fields after calling this one).
  virtual void edtCommentExit();
  virtual void RefreshValues();

  void edtCommentChange() { FCommentChanged = true; }
  void pnlShowEwesClick() { SetViewOption(0); }
  void pnlShowLambsClick() { SetViewOption(1); }

  bool GetHideMeans() const { return FHideMeans; }
  void SetHideMeans(bool AValue) { FHideMeans = AValue; }
  bool GetHalfHeight() const { return FHalfHeight; }
  void SetHalfHeight(bool AValue) { FHalfHeight = AValue; }
  bool GetCanShowEwes() const { return FCanShowEwes; }
  void SetCanShowEwes(bool AValue);
  bool GetCanShowLambs() const { return FCanShowLambs; }
  void SetCanShowLambs(bool AValue);
  // The view shown: the chosen one when the event allows it, else the other.
  int GetViewOption() const;
  // Chooses a view; taken only when the view is possible and differs from the shown one.
  void SetViewOption(int AValue);
  // The age group shown: 1 for the offspring view, else 0.
  int GetViewAge() const { return GetViewOption() == 1 ? 1 : 0; }
  int GetViewOptionCount() const { return (FCanShowEwes ? 1 : 0) + (FCanShowLambs ? 1 : 0); }

  TCustomPanel* Panel1;
  TCustomPanel* Panel3;
  TCustomPanel* pnlRight;
  TCustomPanel* pnlShow;
  TCustomPanel* pnlShowEwes;
  TCustomPanel* pnlShowLambs;
  THistPanel* pnlPlotEwes;
  THistPanel* pnlPlotLambs;
  TCustomPanel* pnlBottomRight;
  QLabel* lblBefore1;
  QLabel* lblAfter1;
  TNumPanel* edtPreMean;
  TNumPanel* edtPostMean;
  TNumPanel* edtPreCount;
  TNumPanel* edtPostCount;
  TNumPanel* edtSold;
  TCustomPanel* pnlComment;
  TCustomPanel* pnlCommentHdr;
  QTextEdit* edtComment;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

  bool FHideMeans = false;
  bool FHalfHeight = false;
  bool FIncoming = true;  // the event brings animals in; disposals clear it
  bool FCommentChanged = false;
  bool FCanShowEwes = true;
  bool FCanShowLambs = false;
  int FViewOption = 0;  // the chosen view: 0 adults, 1 offspring

private:
  void RefreshViewOption();
  void ShowHistograms(THistPanel& APanel, TMobSubEvent& APart);
  void ForgetHistograms();
};
