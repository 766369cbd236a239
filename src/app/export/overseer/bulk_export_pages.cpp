/*
 * Holds the wizard's page rules apart from its form: which controls are live on a page, and what
 * work leaving or reaching it involves. ShowBulkExportFile fills the project file for a farm, and
 * LeaveBulkExportPage later saves that same object.
 */
#include "app/export/overseer/bulk_export_pages.h"

#include "export/overseer/overseer_bulk_export.h"
#include "export/overseer/overseer_file.h"
#include "model/core/farm.h"

TBulkExportPageState BulkExportPageState(int APage, const TOverseerBulkExport& AExport) {
  TBulkExportPageState state;
  if (APage == 0) {
    state.LoadEnabled = true;
    state.BackEnabled = false;
    state.NextEnabled = false;
    state.RowsShown = false;
  } else if (APage == 1) {
    state.SelectShown = true;
    state.NextEnabled = !AExport.TvxDir().empty() && !AExport.OvpDir().empty();
  } else {
    state.BackEnabled = false;
    state.NextEnabled = AExport.PauseForEachFarm;
    // With three rows the file pages are 2, 3 and 4, so the caption changes on page 4.
    if (APage == AExport.RowCount() + 1) state.NextCaption = "Close";
  }
  return state;
}

std::string BulkExportFileText(int APage, int ARowCount) {
  return "File " + std::to_string(APage - 1) + " of " + std::to_string(ARowCount);
}

std::string BulkExportFileCaption(const std::string& ATvxName) { return "Bulk Export to Overseer - " + ATvxName; }

void LeaveBulkExportPage(int APage, TOverseerBulkExport& AExport, const std::string& ATvxDirText,
                         const std::string& AOvpDirText, TOverseerFile& AFile) {
  // Page 0 and pages past the last file match neither branch, so leaving them does nothing.
  if (APage == 1) {
    AExport.SetTvxDir(ATvxDirText);
    AExport.SetOvpDir(AOvpDirText);
    AExport.BuildRows();
  } else if (APage >= 2 && APage - 2 < AExport.RowCount()) {
    AFile.SaveToFile(AExport.OutputPath(APage - 2));
  }
}

void ShowBulkExportFile(int APage, const TOverseerBulkExport& AExport, TOverseerFile& AFile, TFarm& AFarm) {
  // The template is loaded again for every farm, so that values of the farm before do not carry
  // over into the next output.
  AFile.LoadFromFile(AExport.TemplateName);
  AFarm.LoadFromFile(AExport.SourcePath(APage - 2));
  AFile.UpdateFromTovrel(*AFarm.GetPlan());
}
