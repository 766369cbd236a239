#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/app/product_info.h"
#include "common/app/start_folders.h"
#include "common/app/tovrel_persist.h"
#include "platform/folders/folders.h"
#include "temp_root_folders.h"

// The settings store (what a new mating reads) over a temporary folder of its own, installed with the folders and
// the product information for the object's lifetime; the folder goes with it.
class TTempSettingsStore {
public:
  explicit TTempSettingsStore(const std::string& APrefix = "tovrel_settings") {
    std::string pattern = "/tmp/" + APrefix + ".XXXXXX";
    const char* root = mkdtemp(pattern.data());
    if (!root) std::abort();
    FRoot = root;
    FFolders = std::make_unique<TTempRootFolders>(FRoot);
    SetFolders(FFolders.get());
    FInfo = std::make_unique<TProductInfo>();
    CreateStartFolders(*FInfo);
    SetProductInfo(FInfo.get());
    FPersist = std::make_unique<TTovrelPersist>(*FInfo);
    SetPersist(FPersist.get());
  }
  ~TTempSettingsStore() {
    SetPersist(nullptr);
    FPersist.reset();
    SetProductInfo(nullptr);
    FInfo.reset();
    SetFolders(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(FRoot, ignored);
  }
  TTempSettingsStore(const TTempSettingsStore&) = delete;
  TTempSettingsStore& operator=(const TTempSettingsStore&) = delete;

  // The product information the store was made over: a second store made over it reads the same files.
  const TProductInfo& Info() const { return *FInfo; }
  // The temporary folder everything lives under.
  const std::string& Root() const { return FRoot; }

private:
  std::string FRoot;
  std::unique_ptr<TTempRootFolders> FFolders;
  std::unique_ptr<TProductInfo> FInfo;
  std::unique_ptr<TTovrelPersist> FPersist;
};
