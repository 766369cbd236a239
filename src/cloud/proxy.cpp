/*
 * Moves the proxy settings between the settings store, the fields and an HTTP client. Apply loads
 * them on first use; the password bypasses the fields and is read from the credential store when
 * needed.
 */
#include "cloud/proxy.h"

#include "common/app/tovrel_persist.h"
#include "platform/credentials/credential_store.h"
#include "platform/net/http_client.h"

void TProxy::Clear() {
  UseProxy = false;
  Authenticate = false;
  Server.clear();
  Username.clear();
  Port = 0;
}

void TProxy::Load() {
  // Resets first, so without a store the defaults remain. Field values set before the first load
  // are lost.
  Clear();
  if (TTovrelPersist* store = FindPersist()) {
    UseProxy = store->GetAsBool("UseProxy");
    Server = store->GetAsString("ProxyServer");
    Port = store->GetAsInt("ProxyPort");
    Authenticate = store->GetAsBool("ProxyAuth");
    Username = store->GetAsString("ProxyUsername");
    // The legacy scrambled password cannot be read back: dropped, and the keys emptied so this happens once.
    if (!(store->GetAsString2("Token2") + store->GetAsString2("Token1")).empty()) {
      store->SetAsString2("Token1", "");
      store->SetAsString2("Token2", "");
    }
  }
  // Set even when no store was found, so Apply does not try again.
  FLoaded = true;
}

void TProxy::Save() const {
  TTovrelPersist* store = FindPersist();
  if (!store) return;
  store->SetAsBool("UseProxy", UseProxy);
  store->SetAsString("ProxyServer", Server);
  store->SetAsInt("ProxyPort", Port);
  store->SetAsBool("ProxyAuth", Authenticate);
  store->SetAsString("ProxyUsername", Username);
}

void TProxy::Apply(THttpClient& AClient) {
  if (!FLoaded) Load();
  THttpProxy& proxy = AClient.State().Proxy;
  // Starts from an empty proxy, so a host or password from an earlier call does not stay in the
  // client.
  proxy = THttpProxy();
  if (!UseProxy) return;
  proxy.Host = Server;
  proxy.Port = Port;
  proxy.Basic = Authenticate;
  if (Authenticate) {
    proxy.Username = Username;
    proxy.Password = GetPassword();
  }
}

std::string TProxy::GetPassword() const { return GetCredentialStore().Read(kPasswordKey).value_or(std::string()); }

void TProxy::SetPassword(const std::string& APassword) {
  // An empty password is never written, and GetPassword returns empty text when none is stored, so
  // both mean no password.
  if (APassword.empty())
    GetCredentialStore().Erase(kPasswordKey);
  else
    GetCredentialStore().Write(kPasswordKey, APassword);
}
