#pragma once

#include "frames/events/base/frame_transaction_properties.h"

class TDatePanel;
class TMgtEvent;
class TStringPanel;

// The editor of a management event (a treatment): treatment, product, head treated, rate, withholding days with the
// safe date they give, batch and an optional expiry date behind a tick box. A treatment or product typed with a
// lower-case first letter a-z is stored with it in upper case. Locked, nothing can be changed.
class TFrameMgteEvent : public TFrameTransactionProperties {
public:
  explicit TFrameMgteEvent(QWidget* AOwner = nullptr);
  ~TFrameMgteEvent() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameMgteEventClass();

  void Refresh() override;
  void ClearSelObject() override;

  void edtTreatmentValidate();
  void edtProductValidate();
  void edtNumberTreatedValidate();
  void edtRateValidate();
  void edtWithholdingDaysValidate();
  void edtBatchValidate();
  // Also the click of the date's tick box.
  void edtExpiryDateValidate();
  void edtExpiryDateTick();

  TStringPanel* edtTreatment;
  TStringPanel* edtProduct;
  TNumPanel* edtNumberTreated;
  TNumPanel* edtRate;
  TNumPanel* edtWithholdingDays;
  TStringPanel* edtSafeDate;
  TStringPanel* edtBatch;
  TDatePanel* edtExpiryDate;

private:
  TMgtEvent* FMgte = nullptr;
};
