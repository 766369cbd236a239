/*
 * Lets the embedded service answer each request first and sends those it declines over the
 * network, with an installer that swaps the client factory for its own lifetime.
 */
#include "cloud/service/service_http_client.h"

#include "cloud/service/cloud_service.h"
#include "platform/net/curl_http_client.h"

TServiceHttpClient::TServiceHttpClient(TCloudService& AService) : FService(AService) {}

TServiceHttpClient::~TServiceHttpClient() = default;

THttpReply TServiceHttpClient::Send(const std::string& AMethod, const std::string& AURL,
                                    const std::optional<std::string>& ABody) {
  if (auto reply = FService.Answer(AMethod, AURL, State().Headers, ABody)) return std::move(*reply);
  if (!FNetwork) FNetwork = std::make_unique<TCurlHttpClient>();
  // Copied for each network request, so changes made to this client's state since the last one are
  // carried over.
  FNetwork->State() = State();
  return FNetwork->Send(AMethod, AURL, ABody);
}

TServiceHttpClientInstall::TServiceHttpClientInstall(TCloudService& AService) : FPrevious(GetHttpClientFactory()) {
  // The factory holds a reference, so the service must outlive this installation and the clients
  // it makes.
  SetHttpClientFactory([&AService] { return std::make_unique<TServiceHttpClient>(AService); });
}

TServiceHttpClientInstall::~TServiceHttpClientInstall() { SetHttpClientFactory(FPrevious); }
