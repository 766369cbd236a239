#pragma once

#include <string>

#include "platform/folders/folders.h"

// Folders under a fresh temporary root, installed for the fake's lifetime and removed with it: an empty home folder
// with the XDG layout beneath it (nothing created there), a temp folder and a program folder that exist.
class TFakeFolders : public TFolders {
public:
  TFakeFolders();
  ~TFakeFolders() override;
  TFakeFolders(const TFakeFolders&) = delete;
  TFakeFolders& operator=(const TFakeFolders&) = delete;

  const std::string& Root() const { return FRoot; }

  std::string Home() const override { return FRoot + "/home"; }
  std::string RoamingAppData() const override { return Home() + "/.config"; }
  std::string LocalAppData() const override { return Home() + "/.local/share"; }
  std::string Documents() const override { return Home() + "/Documents"; }
  std::string Temp() const override { return FRoot + "/tmp"; }
  std::string ProgramFolder() const override { return FRoot + "/program"; }

private:
  std::string FRoot;
};
