/*
 * Ties the cloud service's lifetime to the routing of HTTP clients through it, and provides a
 * local sign-in when the configured host names that service. A stored sign-in that the service
 * still accepts is kept; otherwise a new token is issued and stored.
 */
#include "cloud/service/embedded_cloud.h"

#include "cloud/cloud_sign_in.h"
#include "cloud/service/cloud_service.h"
#include "cloud/service/cloud_store.h"
#include "cloud/service/service_http_client.h"
#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"

TEmbeddedCloud::TEmbeddedCloud() : TEmbeddedCloud(DefaultStorePath()) {
  FService->SetPriceFileSource(GetProductInfo().ExeDir() + "/data/demo-farm.tvx");
}

TEmbeddedCloud::TEmbeddedCloud(std::string AStorePath)
    : FService(std::make_unique<TCloudService>(std::move(AStorePath))),
      FInstall(std::make_unique<TServiceHttpClientInstall>(*FService)) {}

// Members go in reverse order, so FInstall restores the previous client factory before the service
// it refers to is destroyed.
TEmbeddedCloud::~TEmbeddedCloud() = default;

std::string TEmbeddedCloud::DefaultStorePath() { return GetLocalAppFolder() + "/Cloud/farms.sqlite"; }

std::string TEmbeddedCloud::ProvideSignIn(int32_t ATargetDB) {
  TTovrelPersist* persist = FindPersist();
  if (!persist || !TCloudService::NamesService(persist->GetAsString("CloudHost"))) return std::string();
  if (const auto stored = TCloudSignIn::Load(ATargetDB); stored && FService->TokenValid(stored->UserID, stored->Token))
    return std::string();
  try {
    const auto [user, token] = FService->IssueToken(TCloudService::LocalLogin());
    TCloudSignIn::Store(ATargetDB, user, token);
  } catch (const TCloudStoreError& error) {
    // Only a store failure becomes a returned message; other exceptions pass on to the caller.
    return error.what();
  }
  return std::string();
}
