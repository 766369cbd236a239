#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/backup/recovery_file.h"

// The automatic backups of the open farms: the files of the backup folder (TProductInfo::BackupDir, or the folder
// given), newest first once sorted, behind the Restore backup menu, with the rotation that keeps at most 40. The list
// owns its items; freeing it leaves the files on disk. Only Delete and Update delete files.
class TRecovery {
public:
  static constexpr int kMaxFiles = 40;
  static constexpr int kKeptNewest = 5;

  // Over the program's backup folder.
  TRecovery();
  explicit TRecovery(std::string AFolder);

  const std::string& GetFolder() const { return FFolder; }
  // Lists the "*.bak" files of the folder whose names begin with a rotation digit 0-3 (the program writes no other);
  // a folder that is missing or cannot be read gives an empty list.
  void LoadFiles();
  // A new item for a backup about to be written at the clock's present moment, appended: the next rotation digit
  // (0 after 3, 0 for an empty list) and its file name.
  TRecoveryFile& AddFile();
  // Newest first; equal dates in no particular order.
  void Sort();
  // The rotation after a backup: from the oldest towards the sixth newest, files whose digit is not 3 are deleted
  // while more than 40 remain; then the oldest while more than 40 remain. The five newest always stay.
  void Update();
  int GetCount() const { return static_cast<int>(FList.size()); }
  TRecoveryFile& GetFile(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  // Deletes the file at AIndex from disk and the list.
  void Delete(int AIndex);
  // Removes the item of AFile from the list without touching the disk (a backup that was not written).
  void Remove(const TRecoveryFile& AFile);
  // Frees every item; the files stay.
  void Clear() { FList.clear(); }

  // The file name of a backup taken at ADate with digit AIndex: "<digit>ddmmyyhhnn.bak".
  static std::string BackupFileName(int AIndex, double ADate);

private:
  int NextIndex();

  std::string FFolder;
  std::vector<std::unique_ptr<TRecoveryFile>> FList;
};
