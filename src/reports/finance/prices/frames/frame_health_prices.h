#pragma once

#include <string>

#include "frames/base/frame_report.h"

class TFarm;
class TLocalPrices;
class TReportCellEdit;

// The animal health cost page ("Animal Health Costs"): the farm's cost per head per year of every built-in sheep,
// beef and deer stock class, in three blocks side by side, written into the farm's local prices when a cell's
// editor closes. The costs are the farm's, not a plan's, so the cells stay editable on a locked plan and are only
// selectable while the farm is read-only. A cost outside 0 to 999.99 is refused by the local prices and a text that
// is not a number is reported; either way the stored cost stays and the cell shows it again. The page shows the farm
// that owns the selected object.
class TFrameHealthPrices : public TFrameReport {
public:
  explicit TFrameHealthPrices(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameHealthPricesClass();

  void Refresh() override;

  TLocalPrices* GetPrices() const { return FPrices; }
  // Whether the cost cells take edits: a farm is shown and it is not read-only.
  bool GetCostsEditable() const;

private:
  void GetHeaderCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);
  void AfterEdit(TReportCellEdit& ACell);

  TFarm* FFarm = nullptr;           // of the selected object; borrowed from the model tree
  TLocalPrices* FPrices = nullptr;  // the farm's
  std::string FDollarSign = "$";
};
