/*
 * Hands out the installed folders object, not owned here, or a system one built on first use.
 */
#include "platform/folders/folders.h"

#include "platform/folders/system_folders.h"

namespace {

TFolders* gFolders = nullptr;

}  // namespace

TFolders& GetFolders() {
  static TSystemFolders systemFolders;
  return gFolders ? *gFolders : systemFolders;
}

void SetFolders(TFolders* AFolders) { gFolders = AFolders; }
