/*
 * Joins the cloud layer's help folder with a warning's page name and looks for that file on disk,
 * anew at each call.
 */
#include "frames/warning/warning.h"

#include <filesystem>
#include <system_error>

#include "model/core/farm_data.h"
#include "model/land/pasture_cloud.h"
#include "model/land/pasture_library.h"

std::string LocalHelpFolder() {
  const TFarmData* farms = FindFarmData();
  if (!farms) return "";
  const TPastureCloud* cloud = farms->GetPastureLibrary().GetCloud();
  return cloud ? cloud->GetLocalHelpPath() : "";
}

std::string TWarning::GetHelpPath() const {
  const std::string folder = LocalHelpFolder();
  if (folder.empty()) return "";
  return (std::filesystem::path(folder) / (HelpPage + ".htm")).string();
}

bool TWarning::GetHelpExists() const {
  if (HelpPage.empty()) return false;
  const std::string path = GetHelpPath();
  std::error_code error;
  // With an error_code the test returns false rather than throwing when the path cannot be
  // examined.
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}
