#pragma once

#include <QWidget>

#include "export/overseer/overseer_grid_model.h"

class TOverseerFile;
class TQuorReport;
class TReportCell;
class TReportCellEdit;

// The tabbed, editable grid of the values an Overseer export writes: one report grid tab per group of the grid
// model, every cell read from the project file when drawn and every accepted edit written into it. The project file
// is not owned; Prepare after every load and update.
class TFrameOverseerGrid : public QWidget {
public:
  explicit TFrameOverseerGrid(QWidget* AParent = nullptr);

  void SetOverseerFile(TOverseerFile* AFile) { FModel.SetOverseerFile(AFile); }
  TOverseerFile* GetOverseerFile() const { return FModel.GetOverseerFile(); }
  // Builds the tabs and bands for the project file.
  void Prepare();

  TQuorReport* QuorReport1 = nullptr;
  TOverseerGridModel& Model() { return FModel; }

private:
  void GetCell(TReportCell& ACell);
  void AfterEdit(TReportCellEdit& ACell);

  TOverseerGridModel FModel;
};
