#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "export/overseer/bulk_export_row.h"
#include "export/overseer/field_def_list.h"

// The model of the bulk export to Overseer: the template, the source and output folders, the farm files found in
// the source folder (owned rows) and the catalogue of selectable block fields (built on creation).
//
// The folders come from the settings "OverseerSrcDir" and "OverseerOutDir" of the installed settings store, or are
// the process's current folder when a setting is empty (or no store is installed); their setters write a changed
// folder back. Without a store the folders are kept in memory only.
class TOverseerBulkExport {
public:
  static constexpr const char* kSrcDirKey = "OverseerSrcDir";
  static constexpr const char* kOutDirKey = "OverseerOutDir";

  TOverseerBulkExport();

  // Rebuilds the rows from TvxDir: every entry (file or folder) whose name ends exactly in ".tvxd" or ".pvld", in
  // name order so that runs repeat; a folder that does not exist or cannot be listed gives none.
  void BuildRows();
  void ClearRows() { FRows.clear(); }
  int RowCount() const { return static_cast<int>(FRows.size()); }
  TBulkExportRow& GetRow(int AIndex) const { return *FRows.at(static_cast<size_t>(AIndex)); }

  // The farm file and the output file of a row, the folders joined with the names.
  std::string SourcePath(int AIndex) const;
  std::string OutputPath(int AIndex) const;

  TFieldDefList& FieldDefs() { return FFieldDefs; }
  // Positions in FieldDefs, 0 for none; a changed value rebuilds the rows.
  int32_t Field1() const { return FFields[0]; }
  int32_t Field2() const { return FFields[1]; }
  int32_t Field3() const { return FFields[2]; }
  void SetField1(int32_t AValue) { SetField(0, AValue); }
  void SetField2(int32_t AValue) { SetField(1, AValue); }
  void SetField3(int32_t AValue) { SetField(2, AValue); }
  bool AnyFields() const { return FFields[0] > 0 || FFields[1] > 0 || FFields[2] > 0; }

  bool PauseForEachFarm = true;
  std::string TemplateName;  // full path of the chosen template

  const std::string& TvxDir() const { return FTvxDir; }
  // Drops one trailing "/" or "\"; a changed folder is stored and written to "OverseerSrcDir".
  void SetTvxDir(const std::string& AValue);
  const std::string& OvpDir() const { return FOvpDir; }
  // A changed folder is stored as typed and written to "OverseerOutDir".
  void SetOvpDir(const std::string& AValue);

private:
  void SetField(int AWhich, int32_t AValue);

  std::vector<std::unique_ptr<TBulkExportRow>> FRows;
  TFieldDefList FFieldDefs;
  int32_t FFields[3] = {0, 0, 0};
  std::string FTvxDir;
  std::string FOvpDir;
};
