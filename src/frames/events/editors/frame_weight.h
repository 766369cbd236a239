#pragma once

#include "frames/events/base/frame_transaction_properties.h"

class QCheckBox;
class TStringPanel;
class TWeight;

// The editor of a weighing: the weighed live weight (kg per head), its difference from the model and whether the
// mob's live-weight profile is calibrated to it. The Actual box of the header is not used: a weighing is always what
// was weighed. Locked, the live weight and the auto-calibrate box cannot be changed.
class TFrameWeight : public TFrameTransactionProperties {
public:
  explicit TFrameWeight(QWidget* AOwner = nullptr);
  ~TFrameWeight() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameWeightClass();

  void Refresh() override;
  void TidyUp() override;
  void ClearSelObject() override;

  void edtLiveWtValidate();
  void edtOperativeClick();

  TNumPanel* edtLiveWt;
  TStringPanel* edtDelta;
  QCheckBox* edtOperative;
  QLabel* Label2;

private:
  TWeight* FWeight = nullptr;
};
