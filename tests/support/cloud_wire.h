#pragma once

#include <string>

#include "cloud/cloud_connect.h"
#include "common/app/cloud_address.h"
#include "common/app/tovrel_persist.h"
#include "platform/net/http_client.h"
#include "support/local_https_server.h"

// A cloud connection of user 42, token "abc", to the local HTTPS server as the service's host, trusting its
// certificate; its log lines go to ALog.
inline void ConnectToLocalServer(TCloudConnect& AConnect, const TLocalHttpsServer& AServer,
                                 TCloudConnect::TLogLine ALog = [](const std::string&) {}) {
  GetPersist().SetAsString("CloudHost", AServer.HostAndPort());
  // The news banner, which the cloud dialog asks for whenever it opens online, answers from a closed local port
  // unless a test points it elsewhere: no test reaches the maker's banner service.
  GetPersist().SetAsString("BannerProdURL", "https://127.0.0.1:9");
  GetPersist().SetAsString("BannerTestURL", "https://127.0.0.1:9");
  AConnect.SetUserID(42);
  AConnect.Token = "abc";
  AConnect.HTTP().State().TrustedCertificates = AServer.CertificateFile();
  AConnect.SetLog(std::move(ALog));
}

// The namespace attributes of every request body's root element.
inline std::string BodyNamespaces() {
  return std::string(" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns=\"") + kDataContractNamespace + "\"";
}
