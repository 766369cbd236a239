// The reply to a cloud model's file download, outside bytes, read into a farm of a scratch set of open farms as the
// model does: a zip container or the bare farm stream. The read either links the farm to the model (its file name,
// cloud link and model) or answers false with the farm unlinked; anything else (a crash, a sanitizer report, an
// exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_folder_list.h"
#include "model/links/cloud_info.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_model_list.h"
#include "common/persist/memory_stream.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/fuzz_program.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(cloud_download)(const uint8_t* data, size_t size) {
  static TFuzzProgram program("cloud_download_fuzz", "unused");
  TCloudData manifest(nullptr, false);
  manifest.GetConnect()->WorkOffline();
  manifest.GetConnect()->SetLog([](const std::string&) {});
  TCloudFarm& cloudFarm = *manifest.GetFarms().Add();
  cloudFarm.SetID(812);
  cloudFarm.SetName("Hill");
  TCloudModel& model = *cloudFarm.GetFolders().FindOrCreateByDBName("Monitoring")->GetModels().Add();
  model.SetID(77);
  model.SetName("Actual");
  model.SetIsMonitoring(true);
  {
    TFarmData scratch(nullptr);
    TFarm& farm = scratch.AddFarm();
    TMemoryStream reply(std::string(reinterpret_cast<const char*>(data), size));
    const bool read = model.TakeDownloadedFile(reply, farm);
    const TCloudInfo& link = farm.GetCloud();
    if (read && (link.GetModel() != &model || link.GetModelID() != 77 || farm.GetFileName() != "Hill | Monitoring"))
      std::abort();
    if (!read && link.GetHasModel()) std::abort();
  }
  program.FTimers.RunUntilIdle();
  return 0;
}
