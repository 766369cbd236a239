#pragma once

#include <string>

#include "support/temp_root_folders.h"

// Folders under a fresh temporary root, installed for the fake's lifetime and removed with it: an empty home folder
// with the XDG layout beneath it (nothing created there), a temp folder and a program folder that exist.
class TFakeFolders : public TTempRootFolders {
public:
  TFakeFolders();
  ~TFakeFolders() override;
  TFakeFolders(const TFakeFolders&) = delete;
  TFakeFolders& operator=(const TFakeFolders&) = delete;
};
