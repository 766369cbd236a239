#pragma once

#include <string>

// Where a help page name leads: a ".htm" file of the help folder, or one of the three outside web pages.
struct THelpTarget {
  std::string Target;    // the file's path or the web address
  bool Outside = false;  // a web page, opened through the shell
  bool Found = false;    // an outside page, or a file that exists
};

// The folder the help pages are read from: AMainPath (the downloaded main help set) when it holds "index.htm", else
// the folder "Help" of AExeDir (beside the program).
std::string ChooseHelpFolder(const std::string& AMainPath, const std::string& AExeDir);

// The target of the page name APage in AFolder: AFolder + "/" + APage + ".htm", or, for "BRLUSD", "NZDUSD" and
// "TAXVAL", the address of the settings "HelpBRLUSDURL", "HelpNZDUSDURL" and "HelpTAXVALURL". A name holding a path
// separator or ".." is never found, so no name reaches a file outside the folder.
THelpTarget HelpTarget(const std::string& AFolder, const std::string& APage);

// Which footer texts fit a footer AWidth pixels wide, the three texts (helpdesk name, telephone number, opening hours)
// being AName, APhone and AHours pixels wide: with W = AWidth - 30 the hours are hidden when W < all three, the name
// when W < the first two. The telephone number always shows.
struct THelpFooterFit {
  bool ShowName = true;
  bool ShowHours = true;
};
THelpFooterFit FitHelpFooter(int AWidth, int AName, int APhone, int AHours);

// The search controls: offline, the field and both Search twins are hidden; otherwise the field shows, with the
// enabled twin while the text, trimmed, is not empty and the greyed twin otherwise.
struct THelpSearchState {
  bool FieldVisible = false;
  bool SearchVisible = false;      // the enabled twin
  bool SearchGreyVisible = false;  // the greyed twin
};
THelpSearchState HelpSearchState(bool AOffline, const std::string& AText);
