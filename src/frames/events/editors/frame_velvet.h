#pragma once

#include "frames/events/base/frame_transaction_properties.h"

class TFarmContext;
class TVelvet;

// The editor of a velvetting of deer: the model's and the actual velvet weight per head, number velveted, price per
// kg and cost per head, with the total velvet, income and cost. An actual value of 0 shows blank. Locked, the actual
// values cannot be changed.
class TFrameVelvet : public TFrameTransactionProperties {
public:
  explicit TFrameVelvet(QWidget* AOwner = nullptr);
  ~TFrameVelvet() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameVelvetClass();

  void Refresh() override;
  void TidyUp() override;
  void ClearSelObject() override;

  void edtActualVelvetWtValidate();
  void edtActualNumberValidate();
  void edtActualPriceValidate();
  void edtActualCostValidate();

  QLabel* Label1;
  QLabel* Panel2;
  QLabel* lblOverride;
  QLabel* lblVelvetWt;
  QLabel* lblNumber;
  QLabel* lblPrice;
  QLabel* Label2;
  TNumPanel* edtModelVelvetWt;
  TNumPanel* edtActualVelvetWt;
  TNumPanel* edtTotVelvet;
  TNumPanel* edtModelNumber;
  TNumPanel* edtActualNumber;
  TNumPanel* edtModelPrice;
  TNumPanel* edtActualPrice;
  TNumPanel* edtTotPrice;
  TNumPanel* edtModelCost;
  TNumPanel* edtActualCost;
  TNumPanel* edtTotCost;

private:
  TVelvet* FVelvet = nullptr;
  TFarmContext* FContext = nullptr;
};
