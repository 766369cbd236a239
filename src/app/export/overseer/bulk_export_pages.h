#pragma once

#include <string>

class TFarm;
class TOverseerBulkExport;
class TOverseerFile;

// What the bulk export wizard shows on a page: page 0 chooses the template, 1 the folders, 2 to R + 1 show the
// source files one by one (page p shows row p - 2, R being the row count); R + 2 ends the wizard.
struct TBulkExportPageState {
  bool LoadEnabled = false;
  bool BackEnabled = true;
  bool NextEnabled = true;
  bool SelectShown = false;  // the folders panel
  bool RowsShown = true;     // the "File n of R" label
  std::string NextCaption = "Next >>";
};

// The controls of a page: Load only on page 0; the folders page's Next needs both folders; a file page has no Back
// and its Next only while pausing; the last file's Next reads "Close".
TBulkExportPageState BulkExportPageState(int APage, const TOverseerBulkExport& AExport);
// "File n of R" for a file page.
std::string BulkExportFileText(int APage, int ARowCount);
// The wizard's caption while it pauses on a file.
std::string BulkExportFileCaption(const std::string& ATvxName);

// The work of leaving a page: the folders page stores the typed folders (through the model's setters, so a change
// reaches the settings) and finds the source files again; a file page writes its project file into the output
// folder, replacing one of that name. Raises the write error of a save that fails.
void LeaveBulkExportPage(int APage, TOverseerBulkExport& AExport, const std::string& ATvxDirText,
                         const std::string& AOvpDirText, TOverseerFile& AFile);
// The work of arriving on a file page: the template read afresh, the page's farm file loaded into AFarm and the
// project file updated from its plan. Raises the read error of the template or the farm file.
void ShowBulkExportFile(int APage, const TOverseerBulkExport& AExport, TOverseerFile& AFile, TFarm& AFarm);
