#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "common/day_number.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/cloud_manifest_tree.h"
#include "support/cloud_wire.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/fake_message_prompt.h"
#include "support/fake_time_zone.h"
#include "support/farm_set_env.h"
#include "support/local_https_server.h"

// A signed-in manifest (user 42, token "abc", TargetDB 0, user name "Ann Lee") over a temporary cache folder, talking
// to the local HTTPS server, with the clock standing at local 5 March 2024 14:07 in "New Zealand Standard Time"
// (UTC + 13 in March). The log lines, error dialogs and messages are recorded.
class TCloudSyncScene {
public:
  TCloudSyncScene() {
    ConnectToLocalServer(*Data.GetConnect(), Server, [this](const std::string& ALine) { Log.push_back(ALine); });
    Data.SetUserName("Ann Lee");
  }

  static double Now() { return EncodeDate(2024, 3, 5) + (14 * 60 + 7) / 1440.0; }

  bool Logged(const std::string& ALine) const { return std::find(Log.begin(), Log.end(), ALine) != Log.end(); }
  bool LoggedStart(const std::string& AStart) const {
    return std::any_of(Log.begin(), Log.end(), [&](const std::string& l) { return l.rfind(AStart, 0) == 0; });
  }
  std::string Location(const std::string& ATail) const { return "Location: https://" + Server.HostAndPort() + ATail; }
  static std::string Path(const std::string& ATail) { return "/cloud/production/api/" + ATail; }
  // The request targets so far, each as "<method> <target>".
  std::vector<std::string> Requests() const {
    std::vector<std::string> found;
    for (const auto& r : Server.Records()) found.push_back(r.Method + " " + r.Target);
    return found;
  }
  // A demo farm with the given name in the scratch set.
  TFarm& DemoFarm(TFarmData& ASet, const std::string& AName = "Hill") {
    TFarm& farm = ASet.AddFarm();
    BuildDemoFarm(farm);
    farm.SetName(AName);
    return farm;
  }

  TFarmSetEnv Env;
  TFakeClock Clock{Now()};
  TFakeTimeZone Zone{"New Zealand Standard Time", 780};
  TCloudData Data{nullptr, false};
  TLocalHttpsServer Server;
  TFakeCloudErrorDialog Dialog;
  TFakeMessagePrompt Prompt;
  std::vector<std::string> Log;
};

// The scene with the cloud farm 812 "Hill" and its model 77 "Plan" in "Scenarios", whose current version is FFile.
class TCloudModelScene : public TCloudSyncScene {
public:
  TCloudModelScene() {
    FFarm = &cloud_tree::AddFarm(Data, 812, "Hill");
    FModel = &cloud_tree::AddModel(*FFarm, "Scenarios", 77, "Plan");
    FFile = FModel->GetFiles().GetCurrent();
  }
  TCloudFarm* FFarm = nullptr;
  TCloudModel* FModel = nullptr;
  TCloudFile* FFile = nullptr;
};
