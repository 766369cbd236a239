#pragma once

#include <memory>
#include <vector>

#include "frames/base/frame_report.h"
#include "reports/finance/grossmargin/gross_margin_cells.h"
#include "reports/finance/grossmargin/gross_margin_farm.h"
#include "reports/finance/grossmargin/systems_menu.h"

class QMenu;
class TCalendar;
class TDenomSelect;
class TFarmContext;
class TPlan;

// The gross margin page ("Gross Margin") of a plan's whole farm, the selected farmlet or a mob system chosen on the
// tool bar's systems button, of an enterprise (as a tab of the financial pages), or of all open farms summed row by
// row: revenue and direct costs with their captions on three levels, each row in total, per hectare of the area
// chosen on the denominator button ("grossmargin", per farm hectare unless chosen otherwise; the choice is kept) and
// in cents per kg of dry matter eaten. A unit other than the whole farm carries the note that stock and feed costs
// are shared out by feed demand. The systems menu also opens the systems dialog of the current farm's plan. The
// chosen system lasts as long as the page.
class TFrameGrossMargin : public TFrameReport {
public:
  explicit TFrameGrossMargin(QWidget* AOwner = nullptr);
  ~TFrameGrossMargin() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameGrossMarginClass();

  void Refresh() override;

  int GetSelSystem() const { return FSelSystem; }
  // A different index is stored and the page refreshed.
  void SetSelSystem(int AValue);
  // Rebuilds mnuSystems as it pops up.
  void mnuSystemsPopup();
  // "Edit Systems...": an undo entry and a snapshot of the open farms, then the systems dialog for the current
  // farm's plan.
  void EditSystemsClick();

  const TGrossMarginFarm& GetRows() const { return *FRows; }
  TDenomSelect& GetDenom() const { return *FDenom; }
  TPlan* GetPlan() const { return FPlan; }
  float GetDenomArea() const { return FDenomArea; }

  TPanelButton* btnDenom;
  TPanelButton* btnSystems;
  QMenu* mnuSystems;

private:
  TPlan* FPlan = nullptr;            // the model's: the plan shown, or the last plan summed
  TCalendar* FCal = nullptr;         // the model's
  TFarmContext* FContext = nullptr;  // the model's
  std::unique_ptr<TGrossMarginFarm> FRows;
  float FDenomArea = 0;  // ha
  int FSelSystem = -1;
  std::unique_ptr<TDenomSelect> FDenom;
  TGrossMarginCells FCells;
};
