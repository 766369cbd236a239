/*
 * Holds the proxy settings and the manifest root for the program's run and joins them, giving the
 * root's connection a plain pointer to the proxy. LoadProxy and SaveProxy copy between that shared
 * proxy and a plain settings struct, and whichever is called first loads the stored settings.
 */
#include "cloud/cloud_session.h"

#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/proxy.h"
#include "model/core/farm_data.h"

TCloudSession::TCloudSession()
    : FProxy(std::make_unique<TProxy>()), FCloud(std::make_unique<TCloudData>(nullptr, false)) {
  FCloud->GetConnect()->SetProxy(FProxy.get());
}

// The connection holds a pointer to FProxy, so the manifest root must go while the proxy still
// exists.
TCloudSession::~TCloudSession() { FCloud.reset(); }

TCloudStatus& TCloudSession::GetStatus() { return *FCloud; }

TProxySettings TCloudSession::LoadProxy() {
  if (!FProxy->GetLoaded()) FProxy->Load();
  TProxySettings proxy;
  proxy.UseProxy = FProxy->UseProxy;
  proxy.Server = FProxy->Server;
  proxy.Port = FProxy->Port;
  proxy.Authenticate = FProxy->Authenticate;
  proxy.Username = FProxy->Username;
  proxy.Password = FProxy->GetPassword();
  return proxy;
}

// In the settings dialog's order: the fields, the password, then the settings.
void TCloudSession::SaveProxy(const TProxySettings& AProxy) {
  // Loaded before the fields are set, since a load after them would replace the new values.
  if (!FProxy->GetLoaded()) FProxy->Load();
  FProxy->UseProxy = AProxy.UseProxy;
  FProxy->Server = AProxy.Server;
  FProxy->Port = AProxy.Port;
  FProxy->Authenticate = AProxy.Authenticate;
  FProxy->Username = AProxy.Username;
  FProxy->SetPassword(AProxy.Password);
  FProxy->Save();
}

void InstallCloudSession() { InstallCloudServices(std::make_unique<TCloudSession>()); }
