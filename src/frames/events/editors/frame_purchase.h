#pragma once

#include "frames/events/editors/frame_acquire.h"

class TAcquireAge;
class TFarmContext;
class TPurchase;

// The editor of a purchase: the acquisition's fields and, below them, the model's and the actual price per kg, per
// head and in total of the group shown. The actual price is entered in any of the three forms; the one typed last is
// shown bold, and a blank field removes the actual price. Animals not bought on the market (transferred or opening
// stock) show no prices.
class TFramePurchase : public TFrameAcquire {
public:
  explicit TFramePurchase(QWidget* AOwner = nullptr);
  ~TFramePurchase() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FramePurchaseClass();

  void ClearSelObject() override;
  void Refresh() override;
  void TidyUp() override;
  void RefreshValues() override;
  void ShowPrices();

  void edtActualPricePerKgValidate();
  void edtActualPricePerHeadValidate();
  void edtActualPriceTotalValidate();

  QLabel* lblModel;
  QLabel* lblOverride;
  TNumPanel* edtPricePerKg;
  TNumPanel* edtPricePerHead;
  TNumPanel* edtPriceTotal;
  TNumPanel* edtActualPricePerKg;
  TNumPanel* edtActualPricePerHead;
  TNumPanel* edtActualPriceTotal;

private:
  void StoreActualPrice(TNumPanel& AField, void (TAcquireAge::*ASetter)(float));

  TPurchase* FPurchase = nullptr;
  TFarmContext* FContext = nullptr;
};
