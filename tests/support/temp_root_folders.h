#pragma once

#include <string>
#include <utility>

#include "platform/folders/folders.h"

// The program's folders under one temporary root: the home folder with the XDG layout beneath it, a temp folder and a
// program folder. Header-only, for programs that link no test support sources (fuzz targets, benchmarks) as well as
// the tests' fake folders.
class TTempRootFolders : public TFolders {
public:
  explicit TTempRootFolders(std::string ARoot) : FRoot(std::move(ARoot)) {}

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
