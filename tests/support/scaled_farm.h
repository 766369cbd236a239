#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/core/farm.h"
#include "support/demo_farm.h"

// The demo farm grown for tests and benchmarks of size: its three pastoral blocks B times and its two enterprises with
// their mobs E times. Copy k (k from 2) names every block, enterprise and mob as the demo's with " k"
// added, and is built afresh like the first, so each has an identity of its own; the farm, its farmlets, cover
// measurements, targets and feeding stay the demo's. (1, 1) is the demo itself; (B, E) has 3 B blocks, 2 E
// enterprises and 12 E mobs. The caller fixes the clock and installs the settings store, as for BuildDemoFarm.
inline void BuildScaledFarm(TFarm& AFarm, int ABlocks, int AEnterprises) {
  BuildDemoFarm(AFarm);
  TPastureLibrary library;
  // The suffix is built by appending, which GCC 12's optimiser does not mistake for an overlapping copy.
  const auto suffix = [](int ACopy) {
    std::string text = " ";
    text += std::to_string(ACopy);
    return text;
  };
  for (int b = 2; b <= ABlocks; ++b) demo_farm::AddBlocks(AFarm, library, suffix(b));
  for (int e = 2; e <= AEnterprises; ++e) demo_farm::AddStock(*AFarm.GetPlan(), suffix(e));
}

// Each stored form a farm file can take, as its reader recognises it: the farm file (the zipped tagged stream), the
// legacy stream zipped and plain, JSON and zipped JSON.
enum class TStoredForm { Tagged, LegacyZipped, Legacy, JSON, JSONZipped };

struct TStoredFormInfo {
  TStoredForm Form;
  const char* Extension;  // with its dot
};

inline const std::vector<TStoredFormInfo>& StoredForms() {
  static const std::vector<TStoredFormInfo> forms = {{TStoredForm::Tagged, ".tvx"},
                                                     {TStoredForm::LegacyZipped, ".tvz"},
                                                     {TStoredForm::Legacy, ".tvd"},
                                                     {TStoredForm::JSON, ".json"},
                                                     {TStoredForm::JSONZipped, ".jsonz"}};
  return forms;
}

// Writes AFarm to AFileName in AForm; the writers' errors pass unchanged.
inline void SaveInForm(TFarm& AFarm, TStoredForm AForm, const std::string& AFileName) {
  switch (AForm) {
    case TStoredForm::Tagged: AFarm.SaveToZipFile2(AFileName); break;
    case TStoredForm::LegacyZipped: AFarm.SaveToZipFile(AFileName); break;
    case TStoredForm::Legacy: AFarm.TFarmObject::SaveToFile(AFileName); break;
    case TStoredForm::JSON: AFarm.SaveToJSONFile(AFileName, ""); break;
    case TStoredForm::JSONZipped: AFarm.SaveToZippedJSONFile(AFileName, ""); break;
  }
}

// Writes AFarm in every stored form into ADirectory as AStem plus each form's extension; returns the files' paths in
// the order of StoredForms().
inline std::vector<std::string> SaveInEveryForm(TFarm& AFarm, const std::filesystem::path& ADirectory,
                                                const std::string& AStem) {
  std::vector<std::string> files;
  for (const TStoredFormInfo& form : StoredForms()) {
    files.push_back((ADirectory / (AStem + form.Extension)).string());
    SaveInForm(AFarm, form.Form, files.back());
  }
  return files;
}
