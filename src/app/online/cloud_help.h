#pragma once

#include <string>
#include <vector>

// One page the help search found.
struct TSearchResult {
  std::string Title;    // UTF-8
  std::string Page;     // the page's file name in the help set ("feedbudget.htm") or a web address
  std::string Summary;  // UTF-8, plain text
};

// The results of a help search, as the help panel shows them.
class TSearchResultList {
public:
  std::vector<TSearchResult> Items;

  // Writes the results as an HTML page (UTF-8) to APath, every text HTML-escaped, each title a link to its page;
  // "No results" when there are none. Raises std::runtime_error naming the file when it cannot be written.
  void SaveAsHTML(const std::string& APath, const std::string& ASearchText) const;
};

// One help set the cloud service keeps up to date in a local folder.
class TCloudHelpModule {
public:
  virtual ~TCloudHelpModule() = default;
  // The folder of the downloaded help set; empty when there is none.
  virtual std::string LocalPath() const = 0;
  // Downloads and unpacks a newer help set when the service offers one.
  virtual void UpdateIfNeeded() = 0;
  // Asks the service's search for AText; an empty list when it cannot be asked.
  virtual TSearchResultList SearchOnServer(const std::string& AText) = 0;
};

// The program's help sets: the main help and the cloud service's help. The cloud layer implements it and installs one
// instance; not owned.
class TCloudHelp {
public:
  virtual ~TCloudHelp() = default;
  virtual TCloudHelpModule& Main() = 0;
  virtual TCloudHelpModule& Cloud() = 0;
};

// The installed help sets, or nullptr when there is no cloud layer (help pages then come from the "Help" folder
// beside the program, and there is no search).
TCloudHelp* GetCloudHelp();
void SetCloudHelp(TCloudHelp* AHelp);
