// The cloud manifest files as the start-up loads them, over outside bytes: the first byte picks the file the rest
// becomes in a temporary cache folder ("index.dat" when even, the legacy file "284630943651" when odd), which the
// manifest root then loads with its connection offline and online. Loading never raises; afterwards the manifest
// version is back to its resting value, every cached file path lies in the cache folder, and the tree read writes
// and reads back through its tagged form to the same bytes. Anything else (a crash, a sanitizer report, an exception)
// is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "cloud/cloud_cache.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_folder_list.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_model_list.h"
#include "cloud/cloud_price.h"
#include "cloud/cloud_price_list.h"
#include "cloud/manifest_version.h"
#include "common/persist/memory_stream.h"
#include "platform/prompt/message_prompt.h"
#include "support/fuzz_program.h"
#include "support/fuzz_target.h"

namespace {

// Answers every message with its first button, shown to no one.
class TQuietPrompt : public TMessagePrompt {
public:
  TPromptButton Show(const std::string&, TPromptKind, const std::vector<TPromptButton>& AButtons) override {
    return AButtons.empty() ? TPromptButton::OK : AButtons.front();
  }
  TMateNumAnswer AskMateNumber(const std::string&) override { return TMateNumAnswer::Cancel; }
};

// A path the manifest uses is a plain name in the cache folder: nothing after the folder's "/" names another folder.
bool InCache(const std::string& APath, const std::string& ADir) {
  if (APath.empty()) return true;
  if (APath.rfind(ADir + "/", 0) != 0) return false;
  const std::string name = APath.substr(ADir.size() + 1);
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

void CheckPaths(const TCloudData& AData) {
  const std::string dir = AData.GetCache().Dir();
  const TCloudFarmList& farms = AData.GetFarms();
  for (int f = 0; f < farms.GetCount(); ++f) {
    const TCloudFolderList& folders = farms.GetFarm(f)->GetFolders();
    for (int d = 0; d < folders.GetCount(); ++d) {
      const TCloudModelList& models = folders.GetFolder(d)->GetModels();
      for (int m = 0; m < models.GetCount(); ++m) {
        const TCloudFileList& files = models.GetModel(m)->GetFiles();
        for (int i = 0; i < files.GetCount(); ++i)
          if (!InCache(files.GetFile(i)->GetFilePath(), dir)) std::abort();
      }
    }
  }
  for (int i = 0; i < AData.GetPrices().GetCount(); ++i)
    if (!InCache(AData.GetPrices().GetPrice(i)->GetFilePath(), dir)) std::abort();
}

}  // namespace

FUZZ_TARGET(cloud_manifest)(const uint8_t* data, size_t size) {
  static TFuzzProgram program("cloud_manifest_fuzz", "unused");
  static TQuietPrompt prompt;
  SetMessagePrompt(&prompt);
  if (size == 0) return 0;
  const bool legacy = data[0] % 2 == 1;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string caches;
  for (const bool online : {false, true}) {
    TCloudData manifest(nullptr, false);
    if (!online) manifest.GetConnect()->WorkOffline();
    caches = std::filesystem::path(manifest.GetCache().Dir()).parent_path().string();
    std::ofstream(manifest.GetManifestFilePath(legacy), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    manifest.LoadFromManifest();
    if (GetManifestVersion() != kManifestVersion) std::abort();
    CheckPaths(manifest);
    TMemoryStream tagged;
    manifest.WriteStream2(tagged);
    TCloudData copy(nullptr, false);
    tagged.SetPosition(0);
    copy.ReadStream2(tagged);
    TMemoryStream again;
    copy.WriteStream2(again);
    if (again.AsString() != tagged.AsString()) std::abort();
    std::error_code ignored;
    std::filesystem::remove_all(caches, ignored);
  }
  SetMessagePrompt(nullptr);
  return 0;
}
