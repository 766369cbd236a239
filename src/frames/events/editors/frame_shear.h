#pragma once

#include <string>

#include "frames/events/base/frame_transaction_properties.h"

class TFarmContext;
class TListPanel;
class TShear;

// The editor of a shearing or crutching: the model's and the actual number shorn, fleece weight, wool price and
// shearing cost per head side by side with their totals, and the type ("Normal", "Split Flock", "Crutching"). An
// actual value left blank is stored missing, and the model's stands in. Locked, the actual values, the comment and
// the type cannot be changed.
class TFrameShear : public TFrameTransactionProperties {
public:
  explicit TFrameShear(QWidget* AOwner = nullptr);
  ~TFrameShear() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameShearClass();

  void Refresh() override;
  void TidyUp() override;
  void ClearSelObject() override;

  void edtActualFleeceWtValidate();
  void edtActualNumberShornValidate();
  void edtActualPriceValidate();
  void edtActualCostValidate();
  void edtTypeValidate();

  QLabel* Label5;
  QLabel* lblOverride;
  QLabel* lblNumber;
  QLabel* lblShorn;
  QLabel* lblFleece;
  QLabel* lblPrice;
  QLabel* lblShearing;
  TNumPanel* edtModelNumberShorn;
  TNumPanel* edtActualNumberShorn;
  TNumPanel* edtModelFleeceWt;
  TNumPanel* edtActualFleeceWt;
  TNumPanel* edtTotFleece;
  TNumPanel* edtModelPrice;
  TNumPanel* edtActualPrice;
  TNumPanel* edtTotPrice;
  TNumPanel* edtModelCost;
  TNumPanel* edtActualCost;
  TNumPanel* edtTotCost;
  TListPanel* edtType;

private:
  TShear* FShear = nullptr;
  TFarmContext* FContext = nullptr;
};
