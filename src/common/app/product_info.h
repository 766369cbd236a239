#pragma once

#include <cstdint>
#include <string>

// The shell folders the program asks the operating system for.
enum TShellFolder { sfRoamingAppData, sfLocalAppData, sfDocuments };

// The running edition and its folders. Created first of the program's global objects, since the settings store
// opens its files in the folders computed here; all values are fixed at creation. Folders are absolute paths
// without a trailing "/", taken from the folder seam (GetFolders), so tests root them in a temporary folder.
// Creating it copies the user's files from the folder of the edition's earlier name "Caddow" once, when only that
// folder exists; it creates no other folder (CreateStartFolders does, before the main window is shown).
class TProductInfo {
public:
  TProductInfo();

  uint8_t Product() const { return FProduct; }  // the edition number; always 0
  const std::string& AppDir() const { return FAppDir; }              // settings files
  const std::string& BackupDir() const { return FBackupDir; }
  const std::string& CRSImportDir() const { return FCRSImportDir; }  // Cashmanager RURAL exports
  const std::string& DataDir() const { return FDataDir; }            // farm files: the home folder's "Tovrel"
  const std::string& ExeDir() const { return FExeDir; }              // the program's folder
  const std::string& PrintDir() const { return FPrintDir; }          // print-preview pictures

  // The edition's fixed values, the same for every instance.
  static std::string GetName();
  static std::string GetCaption();  // the name with every "&" doubled, for window and menu captions
  static std::string GetShortName();
  static int32_t GetFileCode();  // carried by the farm file head
  static char GetCacheCode();    // part of the cloud cache folder names
  // The kind of file that carries a farm-file code, for the message that refuses a file of another edition;
  // empty for a code that no edition uses.
  static std::string FileTypeName(int32_t x);

private:
  void MoveFromEarlierName() const;

  uint8_t FProduct = 0;
  std::string FAppDir;
  std::string FBackupDir;
  std::string FCRSImportDir;
  std::string FDataDir;
  std::string FExeDir;
  std::string FPrintDir;
};

// The folder's path, or empty when it cannot be determined.
std::string GetShellFolder(TShellFolder AFolder);
// The local application-data folder's "Tovrel": the application log, cloud caches and imports keep files there.
std::string GetLocalAppFolder();
// The user's temporary folder.
std::string GetLocalTempFolder();

// The program's product information, installed by the start-up code; std::logic_error when none is installed.
TProductInfo& GetProductInfo();
void SetProductInfo(TProductInfo* AInfo);
