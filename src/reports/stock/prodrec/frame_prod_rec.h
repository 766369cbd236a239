#pragma once

#include <memory>

#include "analysis/farm_production_data.h"
#include "frames/base/frame_report.h"
#include "reports/stock/prodrec/prodrec_cells.h"

class TDenomSelect;
class TFarmContext;
class TPlan;

// The production reconciliation ("Production Reconciliation") of a farm's current plan or of a plan: opening stock,
// flows and closing stock of carcass, wool and velvet weight by species over the display range, then meat, wool,
// velvet and total product per hectare, feed eaten and gross margin per kilogram of product, and a footnote naming
// the area divided by. The area is chosen on the tool bar's denominator button ("prodrec", per farm hectare unless
// chosen otherwise; the choice is kept). Reached with another kind of object the page shows its header and footnote
// only. The footnote's first row links to the help on the area definition.
class TFrameProdRec : public TFrameReport {
public:
  explicit TFrameProdRec(QWidget* AOwner = nullptr);
  ~TFrameProdRec() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameProdRecClass();

  void Refresh() override;

  const TProdRecCells& GetCells() const { return FCells; }
  TDenomSelect& GetDenom() const { return *FDenom; }
  TPlan* GetPlan() const { return FPlan; }
  float GetArea() const { return FFigures.Area; }

  TPanelButton* btnDenom;

private:
  void GetFootNoteCell(TReportCell& ACell) const;

  TFarmProductionData FData;
  TPlan* FPlan = nullptr;               // the model's, found again on every refresh
  TFarmContext* FContext = nullptr;     // the plan's
  TProdRecFigures FFigures;
  std::unique_ptr<TDenomSelect> FDenom;
  TProdRecCells FCells;
};
