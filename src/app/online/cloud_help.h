#pragma once

#include <string>

#include "cloud/search_results.h"

// One help set the cloud service keeps up to date in a local folder.
class TCloudHelpModule {
public:
  virtual ~TCloudHelpModule() = default;
  // The folder of the downloaded help set; empty when there is none.
  virtual std::string LocalPath() const = 0;
  // Downloads and unpacks a newer help set when the service offers one.
  virtual void UpdateIfNeeded() = 0;
  // Asks the service's search for AText: the results, kept until the next search (none when it cannot be asked).
  virtual const TSearchResultList& SearchOnServer(const std::string& AText) = 0;
};

// The program's help sets: the main help and the cloud service's help. The cloud layer implements it and installs one
// instance; not owned.
class TCloudHelp {
public:
  virtual ~TCloudHelp() = default;
  virtual TCloudHelpModule& Main() = 0;
  virtual TCloudHelpModule& Cloud() = 0;
  // Rewrites both sets' style sheets for the screen text size.
  virtual void RefreshCSSFiles() = 0;
};

// The installed help sets, or nullptr when there is no cloud layer (help pages then come from the "Help" folder
// beside the program, and there is no search).
TCloudHelp* GetCloudHelp();
void SetCloudHelp(TCloudHelp* AHelp);
