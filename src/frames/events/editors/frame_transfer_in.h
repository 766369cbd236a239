#pragma once

#include "frames/events/editors/frame_acquire.h"

class TFarmContext;
class TStringPanel;
class TTransferIn;
class TTransferOut;

// The editor of a transfer in: the acquisition's fields, the source (the "From" field, whose ellipsis shows the
// destination dialog read-only) and, for a valued source, the internal price in the model's and the user's figures.
// A transfer in from a mob of an open farm is the counterpart of that mob's transfer out: it takes its date and
// reproductive state from it, and its actual prices, live weight and comment are written to both sides. One from off
// the farm is edited freely.
class TFrameTransferIn : public TFrameAcquire {
public:
  explicit TFrameTransferIn(QWidget* AOwner = nullptr);
  ~TFrameTransferIn() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameTransferInClass();

  void ClearSelObject() override;
  void Refresh() override;
  void RefreshValues() override;
  // The acquisition's tidy-up, then the actual price being typed.
  void TidyUp() override;
  void edtLiveWtValidate() override;
  void edtCommentExit() override;

  void edtSource1EllipsisClick();
  void edtActualPricePerKgValidate();
  void edtActualPricePerHeadValidate();
  void edtActualPriceTotalValidate();

  TStringPanel* edtSource1;
  QLabel* lblInternalPrice1;
  QLabel* lblInternalPrice2;
  QLabel* lblModel;
  QLabel* lblOverride;
  QLabel* Label3;
  TNumPanel* edtPricePerKg;
  TNumPanel* edtPricePerHead;
  TNumPanel* edtPriceTotal;
  TNumPanel* edtActualPricePerKg;
  TNumPanel* edtActualPricePerHead;
  TNumPanel* edtActualPriceTotal;

private:
  // Fills the source and price fields and sets what may be edited.
  void ShowSource();
  // The paired transfer out when the source event resolves.
  TTransferOut* SourceEvent() const;
  void StorePrice(TNumPanel& AField, int AForm);

  TTransferIn* FTransferIn = nullptr;
  TFarmContext* FContext = nullptr;
};
