// Outside bytes merged into a populated manifest, both ways the program merges: as the service's listing (read, then
// UpdateFromRecords) and as the main session's manifest (read as the zipped manifest, then UpdateFromManifest). A
// merge makes no request (the connection is offline) and never raises; afterwards the listing is empty, no farm or
// model is left marked, every model has a current version and the tree writes and reads back through its tagged
// form to the same bytes. Anything else (a crash, a sanitizer report, an exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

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
#include "cloud/cloud_record_list.h"
#include "common/persist/memory_stream.h"
#include "platform/prompt/message_prompt.h"
#include "support/fuzz_program.h"
#include "support/fuzz_target.h"

namespace {

// Answers every message of a manifest that cannot be read with its first button, shown to no one.
class TMergeQuietPrompt : public TMessagePrompt {
public:
  TPromptButton Show(const std::string&, TPromptKind, const std::vector<TPromptButton>& AButtons) override {
    return AButtons.empty() ? TPromptButton::OK : AButtons.front();
  }
  TMateNumAnswer AskMateNumber(const std::string&) override { return TMateNumAnswer::Cancel; }
};

TCloudModel& MergeFuzzModel(TCloudFarm& AFarm, const std::string& AFolder, int32_t AID, const std::string& AName) {
  TCloudModel& model = *AFarm.GetFolders().FindOrCreateByDBName(AFolder)->GetModels().Add();
  model.SetID(AID);
  model.SetName(AName);
  return model;
}

// Two farms of the listings' ids, models with local changes of every kind, one created here.
void PopulateForMerge(TCloudData& AData) {
  AData.SetUserName("Ann Lee");
  TCloudFarm& hill = *AData.GetFarms().Add();
  hill.SetID(812);
  hill.SetName("Hill");
  hill.SetPriceFileCode(5);
  MergeFuzzModel(hill, "Scenarios", 77, "Plan").SetMoved(true);
  MergeFuzzModel(hill, "\\CReview", 78, "Private").SetRenamed(true);
  TCloudModel& locked = MergeFuzzModel(hill, "Monitoring", 84, "Actual");
  locked.SetIsMonitoring(true);
  locked.SetLocked(true);
  locked.SetLockID(-1);
  locked.GetFiles().GetCurrent()->SetStatusChanged(true);
  MergeFuzzModel(hill, "Scenarios", 0, "New").SetCreated(true);
  TCloudFarm& dale = *AData.GetFarms().Add();
  dale.SetID(900);
  dale.SetName("Dale");
  MergeFuzzModel(dale, "Scenarios", 90, "Alt").SetLockChanged(true);
}

void CheckMerged(TCloudData& AData) {
  if (AData.GetRecords().Count() != 0) std::abort();
  const TCloudFarmList& farms = AData.GetFarms();
  for (int f = 0; f < farms.GetCount(); ++f) {
    if (farms.GetFarm(f)->Marked) std::abort();
    const TCloudFolderList& folders = farms.GetFarm(f)->GetFolders();
    for (int d = 0; d < folders.GetCount(); ++d) {
      const TCloudModelList& models = folders.GetFolder(d)->GetModels();
      for (int m = 0; m < models.GetCount(); ++m) {
        TCloudModel& model = *models.GetModel(m);
        if (model.Marked || model.GetFiles().GetCurrent() == nullptr) std::abort();
      }
    }
  }
  TMemoryStream tagged;
  AData.WriteStream2(tagged);
  TCloudData copy(nullptr, false);
  copy.GetConnect()->WorkOffline();
  tagged.SetPosition(0);
  copy.ReadStream2(tagged);
  TMemoryStream again;
  copy.WriteStream2(again);
  if (again.AsString() != tagged.AsString()) std::abort();
}

}  // namespace

FUZZ_TARGET(cloud_merge)(const uint8_t* data, size_t size) {
  static TFuzzProgram program("cloud_merge_fuzz", "unused");
  static TMergeQuietPrompt prompt;
  SetMessagePrompt(&prompt);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    TCloudData manifest(nullptr, false);
    manifest.GetConnect()->WorkOffline();
    manifest.GetConnect()->SetLog([](const std::string&) {});
    PopulateForMerge(manifest);
    manifest.GetRecords().ReadListing(bytes);
    if (!manifest.UpdateFromRecords()) std::abort();
    CheckMerged(manifest);
  }
  {
    TCloudData source(nullptr, false);
    source.GetConnect()->WorkOffline();
    bool read = true;
    try {
      TMemoryStream stream(bytes);
      source.ReadStreamZipped(stream);
    } catch (const std::exception&) {
      read = false;
    }
    if (read) {
      TCloudData manifest(nullptr, false);
      manifest.GetConnect()->WorkOffline();
      manifest.GetConnect()->SetLog([](const std::string&) {});
      PopulateForMerge(manifest);
      manifest.UpdateFromManifest(source);
      CheckMerged(manifest);
    }
  }
  program.FTimers.RunUntilIdle();
  SetMessagePrompt(nullptr);
  return 0;
}
