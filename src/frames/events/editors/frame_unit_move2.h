#pragma once

#include "frames/events/editors/frame_acquire.h"

class TFarmContext;
class TListPanel;
class TStringPanel;
class TUnitMove2;

// The editor of a farmlet move: the whole mob moved from one farmlet of the plan to another ("From", read-only, and
// "To", a list of the plan's farmlets without the source), with an internal price in the model's and the user's
// figures. The acquisition's number, weight and reproduction fields are hidden. A mob grazed on shows no prices; a
// move whose acquisition source is not the store shows zero prices that cannot be edited. A move whose farmlets are
// gone shows blank fields and an empty list.
class TFrameUnitMove2 : public TFrameAcquire {
public:
  explicit TFrameUnitMove2(QWidget* AOwner = nullptr);
  ~TFrameUnitMove2() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameUnitMove2Class();

  void ClearSelObject() override;
  void Refresh() override;
  void RefreshValues() override;
  // The acquisition's tidy-up, then the actual price being typed.
  void TidyUp() override;
  void ShowPrices();

  void edtDestUnitValidate();
  void edtActualPricePerKgValidate();
  void edtActualPricePerHeadValidate();
  void edtActualPriceTotalValidate();

  TCustomPanel* pnlUnitMove;
  QLabel* lblMoveEntire;
  TStringPanel* edtSourceUnit;
  TListPanel* edtDestUnit;
  QLabel* lblInternalPrice1;
  QLabel* lblInternalPrice2;
  QLabel* lblModel;
  QLabel* lblOverride;
  TNumPanel* edtPricePerKg;
  TNumPanel* edtPricePerHead;
  TNumPanel* edtPriceTotal;
  TNumPanel* edtActualPricePerKg;
  TNumPanel* edtActualPricePerHead;
  TNumPanel* edtActualPriceTotal;

private:
  void StorePrice(TNumPanel& AField, int AForm);

  TUnitMove2* FUnitMove = nullptr;
  TFarmContext* FContext = nullptr;
  bool FGrazingOn = false;
};
