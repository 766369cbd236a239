#pragma once

#include "frames/events/base/frame_transaction_properties.h"

class TTail3;

// The editor of a mating's tailing (marking) event: the number tailed as the model predicts it and as recorded. The
// recorded number is the mating's, and cannot be typed over while imported births give it; moving the event's date
// moves the mating's tailing date. A mob whose weaning feeds an ancestor mob needs the recorded number, which a
// footnote says.
class TFrameTail : public TFrameTransactionProperties {
public:
  explicit TFrameTail(QWidget* AOwner = nullptr);
  ~TFrameTail() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameTailClass();

  void Refresh() override;
  void TidyUp() override;
  void ClearSelObject() override;
  // Writes the mating's tailing date when the date differs from the event's.
  void edtDateValidate() override;
  void edtNumActualValidate();

  QLabel* Label1;
  QLabel* lblActual;
  QLabel* Label3;
  TNumPanel* edtNumModel;
  TNumPanel* edtNumActual;
  QLabel* lblRecorded;
  TNumPanel* edtRecorded;
  QLabel* lblRemaining;
  TNumPanel* edtRemaining;
  QLabel* lblfeedback;

private:
  TTail3* FTail = nullptr;
};
