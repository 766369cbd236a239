/*
 * Keeps one program-wide opener pointer, not owned, which must be set before GetShellOpener is
 * called, and tells web addresses from paths by their first characters.
 */
#include "platform/shell/shell_opener.h"

#include <cctype>
#include <stdexcept>

namespace {

TShellOpener* GOpener = nullptr;

}  // namespace

TShellOpener& GetShellOpener() {
  if (!GOpener) throw std::logic_error("No shell opener is installed.");
  return *GOpener;
}

void SetShellOpener(TShellOpener* AOpener) { GOpener = AOpener; }

bool HasUrlScheme(const std::string& ATarget) {
  const size_t colon = ATarget.find(':');
  // "C:\x" has its colon at 1 and ":x" at 0: both stay paths.
  if (colon == std::string::npos || colon < 2) return false;
  if (!std::isalpha(static_cast<unsigned char>(ATarget[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(ATarget[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}
