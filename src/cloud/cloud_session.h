#pragma once

#include <memory>

#include "model/core/cloud_services.h"

// The cloud services of the program's run: the user's proxy settings (TProxy) and the manifest root of the user's
// cloud farms (not dairy), whose connection goes through that proxy. Freed manifest first.
class TCloudSession : public TCloudServices {
public:
  TCloudSession();
  ~TCloudSession() override;
  TCloudSession(const TCloudSession&) = delete;
  TCloudSession& operator=(const TCloudSession&) = delete;

  TProxy& GetProxy() override { return *FProxy; }
  TCloudData& GetCloud() override { return *FCloud; }
  TCloudStatus& GetStatus() override;
  TProxySettings LoadProxy() override;
  void SaveProxy(const TProxySettings& AProxy) override;

private:
  std::unique_ptr<TProxy> FProxy;
  std::unique_ptr<TCloudData> FCloud;
};

// The program's start, window and console: the global set of open farms takes a new session.
void InstallCloudSession();
