#pragma once

#include <memory>
#include <string>

#include "cloud/search_results.h"

class TCloudConnect;

namespace cloud {

// One help set the cloud service hands out as a versioned zip archive: the main help (code 1) or the cloud help
// (code 2), kept in "<local application folder>/Help/<DirName>" with its "version.txt", the cloud help's "index.txt"
// and the style sheet "tvxhlp.css". The installed and the latest version are each settled once a run; a latest
// version of 0 (training, offline or a failed request) never updates.
//
// An update unpacks the archive into a new folder beside the set and puts it in the set's place only when every entry
// is out; an archive whose names would leave the folder, or that breaks part way, keeps the installed set, is deleted
// and its error is logged.
class TCloudHelpModule {
public:
  TCloudHelpModule(TCloudConnect& AConnect, bool AIsCloud) : FConnect(AConnect), FIsCloud(AIsCloud) {}

  int Code() const { return FIsCloud ? 2 : 1; }
  TCloudConnect& Connect() const { return FConnect; }
  // "Main" or "Cloud", the edition's cache letter, then "P" (TargetDB 0, 1) or "T" (2, 3).
  std::string DirName() const;
  std::string LocalPath() const;
  std::string ZipFilePath() const;
  int Current();
  int Latest();
  TSearchResultList& SearchResults() { return FSearchResults; }

  void UpdateIfNeeded();
  // GET "help/zipfile/<code>" into ZipFilePath; false offline (no message) or on failure (the error dialog).
  bool DownloadZip();
  // Rewrites "tvxhlp.css" for the screen text size, making the folder when it is missing.
  void RefreshCSSFile();
  // GET "help/search/<stripped text>/40/0/0" into SearchResults; false offline (no request) or on failure.
  bool SearchOnServer(const std::string& AText);

  // The style sheet's 18 lines, each ended by a line feed, for screen text size AScreenText.
  static std::string CSSText(int AScreenText);
  // Unpacks the archive at AZipPath into a new folder and puts it in place of AFolder; on any error AFolder stays as it
  // was and the error is raised (std::exception).
  static void InstallArchive(const std::string& AZipPath, const std::string& AFolder);
  // "version.txt"'s first line as a decimal integer; 0 when missing, empty or not a number.
  static int ReadVersionFile(const std::string& AFolder);
  // A version as the service or "version.txt" writes it: a decimal integer, blanks around it ignored; else 0.
  static int VersionNumber(const std::string& AText);

private:
  TCloudConnect& FConnect;
  bool FIsCloud;
  int FCurrent = -1;
  int FLatest = -1;
  TSearchResultList FSearchResults;
};

// The program's two help sets, owned.
class TCloudHelp {
public:
  explicit TCloudHelp(TCloudConnect& AConnect)
      : FMain(std::make_unique<TCloudHelpModule>(AConnect, false)),
        FCloud(std::make_unique<TCloudHelpModule>(AConnect, true)) {}

  TCloudHelpModule& Main() const { return *FMain; }
  TCloudHelpModule& Cloud() const { return *FCloud; }
  void RefreshCSSFiles() {
    FMain->RefreshCSSFile();
    FCloud->RefreshCSSFile();
  }

private:
  std::unique_ptr<TCloudHelpModule> FMain;
  std::unique_ptr<TCloudHelpModule> FCloud;
};

}  // namespace cloud
