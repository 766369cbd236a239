#pragma once

#include "model/core/farm_cloud_link.h"

class TCloudData;
class TCloudStatus;
class TProxy;

// The cloud services of the global set of open farms: the user's proxy settings and the manifest root of the user's
// cloud farms, whose connection makes its HTTP client and sends through the proxy. The cloud layer makes them and the
// program's start, window and console, installs them into the set (InstallCloudServices); the model constructs none,
// and a set without them (a temporary set, the sets of the model's tests) has neither a proxy nor a manifest root.
class TCloudServices {
public:
  virtual ~TCloudServices() = default;

  virtual TProxy& GetProxy() = 0;
  virtual TCloudData& GetCloud() = 0;
  // The manifest root as the program's cloud status (online or offline) and the application log's cloud.
  virtual TCloudStatus& GetStatus() = 0;
  // The proxy settings as stored (loaded first when they are not): the five plain settings in the settings store,
  // the password in the credential store; storing them writes the fields, the password, then the settings.
  virtual TProxySettings LoadProxy() = 0;
  virtual void SaveProxy(const TProxySettings& AProxy) = 0;
};
