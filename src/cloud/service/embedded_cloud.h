#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TCloudService;
class TServiceHttpClientInstall;

// The program's embedded cloud service for as long as it lives: the service over the farm store
// "<local application folder>/Cloud/farms.sqlite" (or AStorePath), and every HTTP client the program makes routed
// through it (requests to other hosts go out as before). Made by the program's globals before the set of open farms,
// whose cloud connection takes its client then; a test makes its own over a temporary store.
class TEmbeddedCloud {
public:
  // The program's: the default store, with the demo farm beside the program ("data/demo-farm.tvx") as the source of
  // its price files.
  TEmbeddedCloud();
  // Over the store at AStorePath, with no source of price files.
  explicit TEmbeddedCloud(std::string AStorePath);
  ~TEmbeddedCloud();
  TEmbeddedCloud(const TEmbeddedCloud&) = delete;
  TEmbeddedCloud& operator=(const TEmbeddedCloud&) = delete;

  TCloudService& Service() const { return *FService; }

  // At a start with the setting "CloudHost" naming the embedded service: when the credential store holds no sign-in
  // for database ATargetDB that the service accepts, the service issues a token for the local account (the login
  // name) and it is stored through the sign-in store (TCloudSignIn), where the start-up finds it. Empty when done or
  // not needed; otherwise the message saying why no sign-in could be made (the store's own failure).
  std::string ProvideSignIn(int32_t ATargetDB);

  // "<local application folder>/Cloud/farms.sqlite".
  static std::string DefaultStorePath();

private:
  std::unique_ptr<TCloudService> FService;
  std::unique_ptr<TServiceHttpClientInstall> FInstall;
};
