#pragma once

#include <string>

class TRecovery;

// One automatic backup file of the backup folder: its rotation digit (0-3, the name's first character), its name
// without folder (the digit, the moment "ddmmyyhhnn" and ".bak") and when it was taken (a day number; for a file
// found in the folder, its last-write time). Belongs to its TRecovery.
class TRecoveryFile {
public:
  explicit TRecoveryFile(TRecovery& AParent) : FParent(AParent) {}

  TRecovery& GetParent() const { return FParent; }
  int GetIndex() const { return FIndex; }
  void SetIndex(int AValue) { FIndex = AValue; }
  const std::string& GetFileName() const { return FFileName; }
  void SetFileName(const std::string& AValue) { FFileName = AValue; }
  double GetDate() const { return FDate; }
  void SetDate(double AValue) { FDate = AValue; }

  // The file's full path in the backup folder.
  std::string GetFileNameWithDir() const;
  // The menu's caption: "ddd dd mmm yy hh:nn am/pm" of the date.
  std::string GetCaption() const;
  // Deletes the file; one that is not there is no error.
  void DeleteBackupFile() const;

private:
  TRecovery& FParent;
  int FIndex = 0;
  std::string FFileName;
  double FDate = 0;
};
