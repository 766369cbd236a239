#pragma once

#include <string>

// The folders the operating system keeps for the user and the program, as absolute paths without a trailing "/".
// The program reaches them through GetFolders(); tests install a fake rooted in a temporary folder.
class TFolders {
public:
  virtual ~TFolders() = default;
  virtual std::string Home() const = 0;
  virtual std::string RoamingAppData() const = 0;  // settings that follow the user
  virtual std::string LocalAppData() const = 0;    // data kept on this machine: logs, caches
  virtual std::string Documents() const = 0;
  virtual std::string Temp() const = 0;
  virtual std::string ProgramFolder() const = 0;   // the folder of the running executable
};

// The program's folders: the system's (TSystemFolders) unless a test has installed others. SetFolders(nullptr)
// restores them.
TFolders& GetFolders();
void SetFolders(TFolders* AFolders);
