/*
 * Lists the farm files of one folder as export rows and joins folder and file names into paths,
 * remembering both folders in the settings store. The constructor reads the folders and builds the
 * field catalogue but lists nothing: rows come from BuildRows, which a changed field position
 * calls and a changed folder does not.
 */
#include "export/overseer/overseer_bulk_export.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/app/tovrel_persist.h"

namespace {

std::string StoredFolder(const char* AKey) {
  std::string folder;
  if (TTovrelPersist* persist = FindPersist()) folder = persist->GetAsString(AKey);
  // A missing store and an empty setting both end here. With the error code, a failed lookup does
  // not throw and leaves the folder empty.
  if (folder.empty()) {
    std::error_code error;
    folder = std::filesystem::current_path(error).string();
  }
  return folder;
}

void StoreFolder(const char* AKey, const std::string& AValue) {
  if (TTovrelPersist* persist = FindPersist()) persist->SetAsString(AKey, AValue);
}

}  // namespace

TOverseerBulkExport::TOverseerBulkExport() : FTvxDir(StoredFolder(kSrcDirKey)), FOvpDir(StoredFolder(kOutDirKey)) {
  FFieldDefs.Build();
}

void TOverseerBulkExport::BuildRows() {
  ClearRows();
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator it(FTvxDir, error);
  if (error) return;
  // A listing that fails part way ends the loop; the names gathered before it still become rows.
  for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
    if (error) break;
    std::string name = it->path().filename().string();
    if (TBulkExportRow::IsFarmFileName(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    auto row = std::make_unique<TBulkExportRow>();
    row->SetTvxName(name);
    row->SetOvpName(name);
    FRows.push_back(std::move(row));
  }
}

std::string TOverseerBulkExport::SourcePath(int AIndex) const {
  return (std::filesystem::path(FTvxDir) / GetRow(AIndex).TvxName()).string();
}

std::string TOverseerBulkExport::OutputPath(int AIndex) const {
  return (std::filesystem::path(FOvpDir) / GetRow(AIndex).OvpName()).string();
}

void TOverseerBulkExport::SetField(int AWhich, int32_t AValue) {
  if (FFields[AWhich] == AValue) return;
  FFields[AWhich] = AValue;
  BuildRows();
}

void TOverseerBulkExport::SetTvxDir(const std::string& AValue) {
  std::string value = AValue;
  // Stripped before the comparison, so the stored folder typed with a slash added counts as
  // unchanged.
  if (!value.empty() && (value.back() == '/' || value.back() == '\\')) value.pop_back();
  if (value == FTvxDir) return;
  FTvxDir = value;
  StoreFolder(kSrcDirKey, FTvxDir);
}

void TOverseerBulkExport::SetOvpDir(const std::string& AValue) {
  if (AValue == FOvpDir) return;
  FOvpDir = AValue;
  StoreFolder(kOutDirKey, FOvpDir);
}
