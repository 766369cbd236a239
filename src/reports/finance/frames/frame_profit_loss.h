#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/finance/statements/profit_loss_cells.h"
#include "reports/finance/statements/profit_loss_farm.h"

class TCalendar;
class TDenomSelect;
class TFarmContext;
class TFarmData;
class TPlan;

// The forecast profit and loss statement ("Forecast Profit and Loss") of a plan, of a farm's current plan, or of all
// open farms summed row by row (each farm's months looked up with its year offset): revenue by species down to the
// farm profit before tax over the display range, in total, per hectare of the area chosen on the tool bar's
// denominator button ("profitloss", per farm hectare unless chosen otherwise; the choice is kept) and per stock unit,
// with the two notes on the economic farm surplus. The statement and its divisors cover the whole farm. Reached with
// another kind of object (an enterprise or a species group) the page keeps the statement it showed last.
class TFrameProfitLoss : public TFrameReport {
public:
  explicit TFrameProfitLoss(QWidget* AOwner = nullptr);
  ~TFrameProfitLoss() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameProfitLossClass();

  void Refresh() override;

  const TProfitLossFarm& GetRows() const { return *FRows; }
  TDenomSelect& GetDenom() const { return *FDenom; }
  TPlan* GetPlan() const { return FPlan; }
  float GetDenomArea() const { return FDenomArea; }
  float GetDenomSU() const { return FDenomSU; }

  TPanelButton* btnDenom;

private:
  TPlan* FPlan = nullptr;          // the model's: the plan shown, or the last plan summed
  TFarmData* FFarmData = nullptr;  // the model's, for the farm set
  std::unique_ptr<TProfitLossFarm> FRows;
  TCalendar* FCal = nullptr;         // the model's
  TFarmContext* FContext = nullptr;  // the model's
  float FDenomArea = 0;              // ha
  float FDenomSU = 0;                // stock units
  std::unique_ptr<TDenomSelect> FDenom;
  TProfitLossCells FCells;
};
