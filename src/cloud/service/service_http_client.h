#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/net/http_client.h"

class TCloudService;

// The cloud connection's HTTP client when the embedded cloud service is in use: a request addressed to the service
// (TCloudService::Answer) is answered by it in this process, with the same replies, status lines and headers the
// cloud layer reads from the network; any other request goes on, with this client's state, through the libcurl
// client. The service outlives every client made for it.
class TServiceHttpClient : public THttpClient {
public:
  explicit TServiceHttpClient(TCloudService& AService);
  ~TServiceHttpClient() override;

  THttpReply Send(const std::string& AMethod, const std::string& AURL,
                  const std::optional<std::string>& ABody) override;

private:
  TCloudService& FService;
  std::unique_ptr<THttpClient> FNetwork;
};

// While it lives, every HTTP client the program makes (GetHttpClientFactory) is one of the service's; it puts back
// the factory it found.
class TServiceHttpClientInstall {
public:
  explicit TServiceHttpClientInstall(TCloudService& AService);
  ~TServiceHttpClientInstall();
  TServiceHttpClientInstall(const TServiceHttpClientInstall&) = delete;
  TServiceHttpClientInstall& operator=(const TServiceHttpClientInstall&) = delete;

private:
  THttpClientFactory FPrevious;
};
