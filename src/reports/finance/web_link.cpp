/*
 * Passes an address to the shell opener only if it begins with a web scheme.
 */
#include "reports/finance/web_link.h"

#include <algorithm>
#include <cctype>

#include "platform/shell/shell_opener.h"

namespace {

bool StartsWithNoCaseWeb(const std::string& AText, const std::string& APrefix) {
  return AText.size() > APrefix.size() &&
         std::equal(APrefix.begin(), APrefix.end(), AText.begin(), [](char A, char B) {
           return std::tolower(static_cast<unsigned char>(A)) == std::tolower(static_cast<unsigned char>(B));
         });
}

}  // namespace

bool IsWebLink(const std::string& AAddress) {
  return StartsWithNoCaseWeb(AAddress, "http://") || StartsWithNoCaseWeb(AAddress, "https://");
}

bool OpenWebLink(const std::string& AAddress) { return IsWebLink(AAddress) && GetShellOpener().Open(AAddress); }
