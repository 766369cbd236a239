#pragma once

#include "frames/events/mating/frame_mating_event.h"

// The birth stage of a mating: the mid-point of the births (its small button opens the gestation dialog), the
// tailing (marking) date, and the loss to tailing, the tailing percentage and the number tailed in the model,
// override and actual columns. The birth date can be typed in an event editor too; a recorded tail number from
// imported births stands as the actual and cannot be typed over. With tailing after the run (not long-term) only
// the two dates show.
class TFrameBirth : public TFrameMatingEvent {
public:
  explicit TFrameBirth(QWidget* AOwner = nullptr);
  ~TFrameBirth() override;

  void Refresh() override;
  void edtDateValidate() override;
  void edtTailDateValidate();
  void edtUserTailLossValidate();
  void edtUserTailPctValidate();
  void edtUserTailNumValidate();
  void edtActualTailNumValidate();
  // Opens the gestation dialog beside the mated-number field.
  void btnGestationClick();

  QLabel* lblMid;
  TDatePanel* edtTailDate;
  QLabel* lblLosses;
  QLabel* lblLambing;
  TNumPanel* edtTailLoss;
  TNumPanel* edtUserTailLoss;
  TNumPanel* edtActualTailLoss;
  TNumPanel* edtTailPct;
  TNumPanel* edtUserTailPct;
  TNumPanel* edtActualTailPct;
  TNumPanel* edtTailNum;
  TNumPanel* edtUserTailNum;
  TNumPanel* edtActualTailNum;
  QLabel* Label1;  // the bar beside the override loss and percentage
  QLabel* Label2;  // the bar beside the override number

protected:
  void CollectFields(std::vector<TEditPanel*>& AFields) override;

private:
  template <typename TWrite>
  void Write(QWidget* AField, TWrite AWrite);
};
