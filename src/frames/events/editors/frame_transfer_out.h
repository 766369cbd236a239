#pragma once

#include "frames/events/editors/frame_dispose.h"

class QLabel;
class TFarm;
class TFarmContext;
class TPlan;
class TStringPanel;
class TTransferOut;

// The editor of a transfer out: the disposal's source and rules (the rule list captioned "Move"), the destination
// (the "To" field, whose ellipsis opens the destination dialog), the live weight and, for weaned offspring, the number
// moved, and, for a valued destination, the internal price in the model's and the user's figures. Each field writes
// into the event when it is validated, becomes the frame's last-used control and marks the event actual when its
// month has come. A confirmed destination makes the counterpart transfer in (and a new mob when one is asked for).
// A unit transfer shows its farmlets in place of the source and rules.
class TFrameTransferOut : public TFrameDispose {
public:
  explicit TFrameTransferOut(QWidget* AOwner = nullptr);
  ~TFrameTransferOut() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameTransferOutClass();

  void Refresh() override;
  // The disposal's tidy-up, then the actual price being typed; an error the model raises goes to the application log.
  void TidyUp() override;
  void RefreshValues() override;
  void ClearSelObject() override;

  // Opens the destination dialog (nothing while locked).
  void edtDest1EllipsisClick();
  void edtActualIntPricePerKgValidate();
  void edtActualIntPricePerHeadValidate();
  void edtActualIntPriceTotalValidate();
  void edtActualNumValidate();
  void edtActualWtValidate();
  void edtDestUnitValidate();

  TStringPanel* edtDest1;
  QLabel* lblCarcass;
  TNumPanel* edtTransferWt;
  TNumPanel* edtActualWt;
  TNumPanel* edtModelNum;
  TNumPanel* edtActualNum;
  QLabel* lblInternalPrice;
  QLabel* lblModel;
  QLabel* lblOverride;
  TNumPanel* edtIntPricePerKg;
  TNumPanel* edtIntPricePerHead;
  TNumPanel* edtIntPriceTotal;
  TNumPanel* edtActualIntPricePerKg;
  TNumPanel* edtActualIntPricePerHead;
  TNumPanel* edtActualIntPriceTotal;
  QLabel* lblBar;
  TStringPanel* edtSourceUnit;
  TListPanel* edtDestUnit;

private:
  // Fills the value fields from the viewed group of the event.
  void ShowTransferValues();
  void PlaceRows();
  void StorePrice(TNumPanel& AField, int AForm);
  void CommitPrice();

  TTransferOut* FSale = nullptr;
  TFarm* FFarm = nullptr;
  TPlan* FPlan = nullptr;
  TFarmContext* FContext = nullptr;
};
