/*
 * Sets up the grids of the cover import dialogs and draws their paddock drop-down. The cell text
 * and the list entries both come from CoverImportPaddockName, so a chosen paddock reads the same
 * in the cell and in its list.
 */
#include "frames/covers/cover_import_cells.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/base/frame_display.h"
#include "model/land/paddock.h"
#include "platform/canvas/system_colors.h"

void SetUpCoverImportGrid(TQuorReport& AReport) {
  AReport.SetPaging(rpButton);
  AReport.SetTabAction(taDown);
  AReport.SetReadOnly(false);
  AReport.SetGroupCount(1);
}

void InitCoverImportCell(TReportCell& ACell) {
  ACell.SetGradientFill(false);
  ACell.Frame().Show();
  ACell.SetSize(TFrameDisplay::ScreenTextSize());
}

std::string CoverImportPaddockName(const TPaddock& APaddock) {
  return APaddock.GetUniqueName().empty() ? APaddock.GetName() : APaddock.GetUniqueName();
}

std::vector<std::string> CoverImportPaddockEntries(const std::vector<TPaddock*>& APaddocks) {
  // The prompt takes entry 0, so the paddock at index i of APaddocks stands at entry i + 1.
  std::vector<std::string> entries{kCoverImportSelectPaddock};
  for (const TPaddock* paddock : APaddocks) entries.push_back(CoverImportPaddockName(*paddock));
  return entries;
}

void CoverImportPaddockCell(TReportCell& ACell, const TPaddock* APaddock, const std::vector<std::string>& AEntries) {
  ACell.SetStyle(csList);
  ACell.SetColor(clWhite);
  ACell.SetAlignment(caLeft);
  ACell.SetText(APaddock ? CoverImportPaddockName(*APaddock) : std::string(kCoverImportSelectPaddock));
  // The entries are copied only when the cell asks for them, which spares the copy on other calls.
  if (ACell.NeedsList()) ACell.Items() = AEntries;
  ACell.SetState(csEditable);
}
