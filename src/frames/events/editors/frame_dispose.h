#pragma once

#include <vector>

#include "frames/events/base/frame_transaction_properties.h"

class QCheckBox;
class QFrame;
class TDisposeEvent;
class TListPanel;
class TSaleRule;

// The editor of a disposal (a sale, death, loss or transfer out): which part of the mob the animals come from, the
// order they are drafted in, and the sell rule, optionally after a keep rule that first holds some back; the mob's run
// applies the rules to its live weights. The base of the death, loss, sale and transfer-out editors. A disposal made
// by the model itself (a weaning or tailing loss) is shown locked.
class TFrameDispose : public TFrameTransactionProperties {
public:
  explicit TFrameDispose(QWidget* AOwner = nullptr);
  ~TFrameDispose() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameDisposeClass();

  void Refresh() override;
  // Commits a sell or keep amount still being typed; an error the model raises meanwhile goes to the application
  // log, and whatever the model took stays.
  void TidyUp() override;
  void RefreshValues() override;
  void ClearSelObject() override;

  virtual void edtSourceValidate();
  void edtDraftValidate();
  void edtRuleValidate(TListPanel& ASender);
  void edtAmountValidate(TNumPanel& ASender);
  void edtKeepAmtValidate();
  void edtSellAmtExit();
  // The small button of the amount fields: adds or removes the keep rule.
  void edtEllipsisClick();
  void edtEmptyDryClick();

  TListPanel* edtSource;
  TListPanel* edtDraft;
  TListPanel* edtKeep;
  TNumPanel* edtKeepAmt;
  TListPanel* edtSell;
  TNumPanel* edtSellAmt;
  QFrame* Bevel1;
  QCheckBox* edtEmptyDry;
  QLabel* lblLwt;

protected:
  void LoadDetails();

  TDisposeEvent* FDispose = nullptr;

private:
  std::vector<int> FSourceObjects;  // the source index of each item of edtSource

  void LoadRuleFields(TListPanel& AList, TNumPanel& AAmount, const TSaleRule& ARule, bool AKeepRule);
  void CommitKeepAmount();
};
