/*
 * Builds a backup item's full path and menu caption from its own fields and its parent's folder,
 * and deletes the file at that path.
 */
#include "app/backup/recovery_file.h"

#include <filesystem>
#include <system_error>

#include "app/backup/recovery.h"
#include "common/text/date_time_format.h"

std::string TRecoveryFile::GetFileNameWithDir() const {
  return (std::filesystem::path(FParent.GetFolder()) / FFileName).string();
}

std::string TRecoveryFile::GetCaption() const { return FormatDateTime("ddd dd mmm yy hh:nn am/pm", FDate); }

void TRecoveryFile::DeleteBackupFile() const {
  // With the error code a failed deletion does not throw, so TRecovery::Delete goes on to drop the
  // item.
  std::error_code ignored;
  std::filesystem::remove(GetFileNameWithDir(), ignored);
}
