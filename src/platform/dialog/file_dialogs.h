#pragma once

#include <optional>
#include <string>
#include <vector>

// What an open or save dialog asks. Filter in the form "Farm files|*.tvx;*.tvxg|All|*.*": pairs of a caption and
// its patterns (separated by ";"), all separated by "|".
struct TFileDialogOptions {
  std::string Title;
  std::string Filter;
  std::string InitialDir;
  std::string FileName;    // the name offered at first
  std::string DefaultExt;  // without the dot, e.g. "tvx"
  bool MultiSelect = false;
};

// The file dialogs: open (one file or several), save and choose a folder; open and save (asks before replacing a file; the name gets DefaultExt
// when it has no extension of its own). Empty or nullopt when the user cancels.
class TFileDialogs {
public:
  virtual ~TFileDialogs() = default;
  virtual std::vector<std::string> Open(const TFileDialogOptions& AOptions) = 0;
  virtual std::optional<std::string> Save(const TFileDialogOptions& AOptions) = 0;
  // A folder chooser opened at AInitialFolder, in which new folders can be made; a typed folder that does not exist
  // is made after the user confirms. The chosen folder, or nullopt when the user cancels (or declines making it).
  virtual std::optional<std::string> ChooseFolder(const std::string& ATitle, const std::string& AInitialFolder) = 0;
};

// The installed dialogs; std::logic_error when none are installed (a program without a display has none).
TFileDialogs& GetFileDialogs();
void SetFileDialogs(TFileDialogs* ADialogs);

// The name with ".<ADefaultExt>" added when it has no extension (a dot after its last path separator).
std::string WithDefaultExtension(const std::string& AFileName, const std::string& ADefaultExt);
