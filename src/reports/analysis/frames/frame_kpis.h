#pragma once

#include <string>

#include "analysis/kpi_data.h"
#include "frames/base/frame_report.h"
#include "reports/analysis/kpi_list_cells.h"

class TKPI;
class TMenuPanel;
class TPlan;
class TSplitterControl;

// The KPI set of a farm's plan or of a plan, one indicator at a time ("KPIs", the view "DB KPIs"): the indicators by
// name in a list on the left, the chosen one on the right month by month (or by ten-day parts after a click on the
// "Month" header) with its total, denominator, mean, start and finish, and a total row. Every refresh fills the set
// again over the whole run, which sets the farm's display range to the run range and leaves it so. The indicator
// chosen is found again by name after each refill; a new page chooses the first. Another kind of object keeps the
// set of the last fill on show (none on a new page). A new page opens on the tab of the last one freed.
class TFrameKPIs : public TFrameReport {
public:
  explicit TFrameKPIs(QWidget* AOwner = nullptr);
  ~TFrameKPIs() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameKPIsClass();

  void Refresh() override;
  void RefreshColor() override;

  const TKPIData& GetData() const { return FData; }
  const TKPI* GetSelKPI() const { return FSelKPI; }
  const std::string& GetLastName() const { return FLastName; }

  TMenuPanel* MenuPanel1 = nullptr;
  TSplitterControl* Splitter1 = nullptr;
  TCustomPanel* pnlClient = nullptr;
  TCustomPanel* pnlSubHeader = nullptr;

private:
  void FillMenu();
  void KPISelect(TKPI* AKPI);

  TKPIData FData;
  TKPI* FSelKPI = nullptr;    // FData's
  std::string FLastName;
  TKPIListCells FCells;
};
