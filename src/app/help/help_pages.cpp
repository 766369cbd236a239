/*
 * Makes the help panel's decisions apart from its widgets: where a page name leads, and which
 * footer texts and search controls show.
 */
#include "app/help/help_pages.h"

#include <filesystem>
#include <system_error>

#include "common/app/tovrel_persist.h"

namespace {

constexpr int kHelpFooterMargin = 30;  // pixels

struct THelpOutsidePage {
  const char* Page;
  const char* Setting;
};

const THelpOutsidePage kHelpOutsidePages[] = {
    {"BRLUSD", "HelpBRLUSDURL"}, {"NZDUSD", "HelpNZDUSDURL"}, {"TAXVAL", "HelpTAXVALURL"}};

// Passing an error code makes a failed lookup return false instead of throwing, so such a file
// counts as missing.
bool HelpFileExists(const std::string& APath) {
  std::error_code error;
  return std::filesystem::is_regular_file(APath, error);
}

bool IsPlainPageName(const std::string& APage) {
  return !APage.empty() && APage.find('/') == std::string::npos && APage.find('\\') == std::string::npos &&
         APage.find("..") == std::string::npos && APage.find('\0') == std::string::npos;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string ChooseHelpFolder(const std::string& AMainPath, const std::string& AExeDir) {
  if (!AMainPath.empty() && HelpFileExists(AMainPath + "/index.htm")) return AMainPath;
  return AExeDir + "/Help";
}

THelpTarget HelpTarget(const std::string& AFolder, const std::string& APage) {
  // Outside names are matched first and exactly, so "taxval" would be looked up as a file.
  for (const THelpOutsidePage& page : kHelpOutsidePages)
    if (APage == page.Page) return {GetPersist().GetAsString(page.Setting), true, true};
  THelpTarget target;
  target.Target = AFolder + "/" + APage + ".htm";
  // The name is tested before the disk is touched. Target is filled even when nothing is found,
  // because the panel's message shows it.
  target.Found = IsPlainPageName(APage) && HelpFileExists(target.Target);
  return target;
}

THelpFooterFit FitHelpFooter(int AWidth, int AName, int APhone, int AHours) {
  // A width of 250 leaves 220: texts of 100, 80 and 120 keep the name (180) but not the hours
  // (300).
  const int w = AWidth - kHelpFooterMargin;
  return {w >= AName + APhone, w >= AName + APhone + AHours};
}

THelpSearchState HelpSearchState(bool AOffline, const std::string& AText) {
  if (AOffline) return {};
  bool any = false;
  for (const char c : AText) any = any || !IsBlank(c);
  return {true, any, !any};
}
