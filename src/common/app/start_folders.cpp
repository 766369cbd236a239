/*
 * Creates four of the program's folders and reports whether all of them exist afterwards.
 */
#include "common/app/start_folders.h"

#include <filesystem>

#include "common/app/product_info.h"

bool CreateStartFolders(const TProductInfo& AInfo) {
  namespace fs = std::filesystem;
  bool ok = true;
  for (const std::string* folder : {&AInfo.AppDir(), &AInfo.DataDir(), &AInfo.BackupDir(), &AInfo.PrintDir()}) {
    std::error_code error;
    fs::create_directories(*folder, error);
    // Tests the folder itself, since create_directories also returns false for one that already
    // exists. After a failure the remaining folders are still tried.
    ok = ok && fs::is_directory(*folder, error);
  }
  return ok;
}
