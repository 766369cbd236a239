#pragma once

#include "frames/events/base/frame_transaction_properties.h"

class QCheckBox;
class TAcquire;
class TPanelButton;

// The editor of an acquisition (purchases, opening and closing states, found animals, transfers and weanings in):
// the head count, live weight, its spread (CV) and fleece weight of the age group the view shows, and for female mobs
// in the adults view what share is pregnant and lactating, whose small buttons show the reproduction-numbers dialog.
// A month opening state that can be edited stands for the mob's own starting state: the editor edits that instead.
class TFrameAcquire : public TFrameTransactionProperties {
public:
  explicit TFrameAcquire(QWidget* AOwner = nullptr);
  ~TFrameAcquire() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameAcquireClass();

  void ClearSelObject() override;
  void Refresh() override;
  void TidyUp() override;
  void RefreshValues() override;
  void LoadDetails();

  virtual void edtNumberValidate();
  virtual void edtLiveWtValidate();
  virtual void edtWoolWtValidate();
  virtual void edtLiveCVValidate();
  void edtPregPctValidate();
  void edtLactPctValidate();
  void cbxPregClick();
  void cbxLactClick();
  void pnlCVClick();
  // The small button of a percentage field: the figure in the reproduction-numbers dialog.
  void edtReproEllipsisClick(TNumPanel& ASender);

  TAcquire* GetAcquire() const { return FAcquire; }

  TCustomPanel* pnlTopLeft;
  TNumPanel* edtNumber;
  TNumPanel* edtLiveWt;
  TPanelButton* pnlCV;
  TNumPanel* edtLiveCV;
  TNumPanel* edtWoolWt;
  QLabel* lblPreg;
  QCheckBox* cbxPreg;
  TNumPanel* edtPregPct;
  QLabel* lblLact;
  QCheckBox* cbxLact;
  TNumPanel* edtLactPct;
  QLabel* lblLambs;
  TCustomPanel* pnlBottomLeft;

protected:
  TAcquire* FAcquire = nullptr;
  bool FShowCV = false;

private:
  bool FCommentHidden = false;
};
