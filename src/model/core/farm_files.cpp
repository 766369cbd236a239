// The farm's file operations: loading a farm file in any stored form and saving it zipped in the tagged form, with
// and without padding.
#include <string>

#include "common/app/helpdesk.h"
#include "common/app/version_info.h"
#include "common/text/text_utils.h"
#include "model/core/farm.h"
#include "model/core/farm_path.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/land/pastoral_block_list.h"
#include "platform/prompt/message_prompt.h"

namespace {

// Sets a field for the span of one file operation and resets it (0, false, empty) however the operation ends.
template <class T>
class TFieldGuard {
public:
  TFieldGuard(T& AField, T AValue) : FField(AField) { FField = std::move(AValue); }
  ~TFieldGuard() { FField = T{}; }
  TFieldGuard(const TFieldGuard&) = delete;
  TFieldGuard& operator=(const TFieldGuard&) = delete;

private:
  T& FField;
};

bool AnyPlanCrops(const TPlanList& APlans) {
  for (int i = 0; i < APlans.GetCount(); ++i)
    if (APlans.GetPlan(i)->GetPastoralBlocks().GetAnyCrops()) return true;
  return false;
}

}  // namespace

void TFarm::LoadFromFile(const std::string& AFileName) {
  SetFileNameWithPath(AFileName);
  SetFileName(StripFolder(AFileName));
  TFarmObject::LoadFromFile(AFileName);
  // The stream may have brought other names (paths of another machine): the file just read is the farm's file.
  SetFileNameWithPath(AFileName);
  SetFileName(StripFolder(AFileName));
  SetFileNameWithPath(MendOldFarmExtension(GetFileNameWithPath()));
  SetFileName(MendOldFarmExtension(GetFileName()));
  SetSaved(!FConverted);
  FExpanded = true;
  GetPlan()->SetExpanded(true);
  // Version 6.3.60 could save crops with the wrong crop types.
  const std::string savedBy = GetSavedBy();
  if (savedBy.substr(0, 6) == "6.3.60" && AnyPlanCrops(*FPlans))
    MessageOK("Warning - this farm was last saved by Tovrel version " + savedBy +
              ". This version contained a problem which may have affected your crop properties. \r\r"
              "Please check each crop in your cropping screen and ensure the crop types are correct. \r\r"
              "If you need any help please call the helpdesk at " + kHelpdeskTelephone + ". Thanks.");
}

void TFarm::SaveToFile(const std::string& AFileName) {
  SetSavedBy(GetVersionString());
  SaveToZipFile2(AFileName);
  SetSaved(true);
}

void TFarm::LoadFromFileWithPadding(const std::string& AFileName, const std::string& AFarmName, int32_t APadding) {
  TFieldGuard<int32_t> padding(FPadding, APadding);
  TFieldGuard<std::string> name(FTmpName, AFarmName);
  LoadFromFile(AFileName);
}

void TFarm::SaveToFileWithPadding(const std::string& AFileName, int32_t APadding) {
  TFieldGuard<int32_t> padding(FPadding, APadding);
  SaveToZipFile2(AFileName);
}
