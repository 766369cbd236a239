/*
 * Holds the installed file dialogs, not owned, and completes file names that lack an extension.
 */
#include "platform/dialog/file_dialogs.h"

#include <stdexcept>

namespace {

TFileDialogs* GDialogs = nullptr;

}  // namespace

TFileDialogs& GetFileDialogs() {
  if (!GDialogs) throw std::logic_error("No file dialogs are installed.");
  return *GDialogs;
}

void SetFileDialogs(TFileDialogs* ADialogs) { GDialogs = ADialogs; }

std::string WithDefaultExtension(const std::string& AFileName, const std::string& ADefaultExt) {
  if (ADefaultExt.empty() || AFileName.empty()) return AFileName;
  const size_t slash = AFileName.find_last_of('/');
  const size_t dot = AFileName.find_last_of('.');
  // A dot in a folder name does not count: "/a.b/farm" with "tvx" becomes "/a.b/farm.tvx", while
  // "farm." stays as it is.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return AFileName;
  return AFileName + "." + ADefaultExt;
}
