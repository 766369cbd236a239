#pragma once

#include <string>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/service/cloud_service.h"
#include "cloud/service/cloud_store.h"
#include "cloud/service/embedded_cloud.h"
#include "common/app/tovrel_persist.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/demo_farm.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/fake_message_prompt.h"
#include "support/farm_set_env.h"

// A manifest signed in to the embedded cloud service over a farm store in the environment's temporary folder: the
// service issued the session's token to the local account "ann". Error dialogs and log lines are recorded.
class TEmbeddedCloudScene {
public:
  TEmbeddedCloudScene() {
    const auto [user, token] = Cloud.Service().IssueToken("ann");
    Data.GetConnect()->SignIn(user, token);
    Data.GetConnect()->SetLog([this](const std::string& ALine) { Log.push_back(ALine); });
    Data.SetUserName("ann");
  }

  TCloudStore& Store() { return Cloud.Service().Store(); }
  std::string StorePath() const { return Env.Root() + "/store/farms.sqlite"; }

  // A demo farm with the given name in ASet.
  static TFarm& DemoFarm(TFarmData& ASet, const std::string& AName) {
    TFarm& farm = ASet.AddFarm();
    BuildDemoFarm(farm);
    farm.SetName(AName);
    return farm;
  }

  TFarmSetEnv Env;
  TEmbeddedCloud Cloud{Env.Root() + "/store/farms.sqlite"};
  TFakeCloudErrorDialog Dialog;
  TFakeMessagePrompt Prompt;
  TCloudData Data{nullptr, false};
  std::vector<std::string> Log;
};
