/*
 * Gives the file names of an export row the extensions they need.
 */
#include "export/overseer/bulk_export_row.h"

std::string TBulkExportRow::ChangeExtension(const std::string& AName, const std::string& AExtension) {
  // Separators are searched along with the dot, so "a.b/farm" stops at the slash and gets the
  // extension appended instead of being cut inside the folder name.
  const size_t dot = AName.find_last_of(".\\/");
  if (dot == std::string::npos || AName[dot] != '.') return AName + AExtension;
  return AName.substr(0, dot) + AExtension;
}

// The test is case-sensitive: SetTvxName turns "X.PVLD" into "X.tvxd".
bool TBulkExportRow::IsFarmFileName(const std::string& AName) {
  return AName.ends_with(".tvxd") || AName.ends_with(".pvld");
}

void TBulkExportRow::SetTvxName(const std::string& AName) {
  FTvxName = AName.empty() || IsFarmFileName(AName) ? AName : ChangeExtension(AName, ".tvxd");
}

void TBulkExportRow::SetOvpName(const std::string& AName) {
  FOvpName = AName.empty() ? AName : ChangeExtension(AName, ".ovp");
}
