#pragma once

#include <string>
#include <vector>

#include "app/online/cloud_start_up.h"

// Records the start-up cloud work into a shared list of calls (Calls, or the list given), installed for the fake's
// lifetime.
class TFakeCloudStartUp : public TCloudStartUp {
public:
  explicit TFakeCloudStartUp(std::vector<std::string>* ACalls = nullptr) : FCalls(ACalls ? ACalls : &Calls) {
    SetCloudStartUp(this);
  }
  ~TFakeCloudStartUp() override { SetCloudStartUp(nullptr); }
  TFakeCloudStartUp(const TFakeCloudStartUp&) = delete;
  TFakeCloudStartUp& operator=(const TFakeCloudStartUp&) = delete;

  void StartSession() override { FCalls->push_back("session"); }
  void LoadManifest() override { FCalls->push_back("manifest"); }
  void UpdateUserCompany() override { FCalls->push_back("company"); }
  void UpdateBannerIfNeeded() override { FCalls->push_back("banner"); }

  std::vector<std::string> Calls;

private:
  std::vector<std::string>* FCalls;
};
