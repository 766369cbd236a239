#pragma once

#include "frames/events/base/frame_transaction_properties.h"

class TAdjustNotUsed;
class TListPanel;

// The editor of the older number and weight adjustment: for the number, the live weight and the fleece weight, an
// action ("None", "Add", "Remove", "Reset to"; the weights only "None" and "Reset to") and its amount, which can be
// typed only while there is an action. Locked, nothing can be changed.
class TFrameAdjust : public TFrameTransactionProperties {
public:
  explicit TFrameAdjust(QWidget* AOwner = nullptr);
  ~TFrameAdjust() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameAdjustClass();

  void Refresh() override;
  void ClearSelObject() override;

  void edtNumActionValidate();
  void edtNumValueValidate();
  void edtLwtActionValidate();
  void edtLwtValueValidate();
  void edtFwtActionValidate();
  void edtFwtValueValidate();

  TListPanel* edtNumAction;
  TNumPanel* edtNumValue;
  TListPanel* edtLwtAction;
  TNumPanel* edtLwtValue;
  TListPanel* edtFwtAction;
  TNumPanel* edtFwtValue;

private:
  TAdjustNotUsed* FAdjust = nullptr;
};
