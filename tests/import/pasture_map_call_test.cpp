#include "import/pasture_map_call.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/app/tovrel_persist.h"
#include "platform/net/http_client.h"
#include "support/farm_set_env.h"
#include "support/local_https_server.h"

namespace {

class PastureMapCall : public ::testing::Test {
protected:
  PastureMapCall() {
    GetPersist().SetAsString("PastureMapURL", "https://" + FServer.HostAndPort() + "/");
    FClient->State().TrustedCertificates = FServer.CertificateFile();
  }

  TFarmSetEnv FEnv{false};
  TLocalHttpsServer FServer;
  std::unique_ptr<THttpClient> FClient = GetHttpClientFactory()();
};

TEST_F(PastureMapCall, EachPressSendsTheDemoLoginOnceAndShowsTheBody) {
  FServer.Answer({200, "OK", {}, "{\"user\": \"fieldtester9\"}\x01 raw"});
  FServer.Answer({200, "OK", {}, "second"});
  EXPECT_EQ(PastureMapGo(*FClient), "{\"user\": \"fieldtester9\"}\x01 raw") << "unparsed";
  EXPECT_EQ(PastureMapGo(*FClient), "second");
  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), 2u);
  for (const auto& record : records) {
    EXPECT_EQ(record.Target, "/v1/user");
    int auths = 0;
    int pre = 0;
    for (const std::string& header : record.Headers) {
      auths += header == "Authorization: Basic ZmllbGR0ZXN0ZXI5OnBhZGRvY2tncmFzczE=";
      pre += header == "PreAuthenticate: true";
    }
    EXPECT_EQ(auths, 1);
    EXPECT_EQ(pre, 1);
  }
}

TEST_F(PastureMapCall, RefusalsAndFailuresShowTheClientsText) {
  FServer.Answer({401, "Unauthorized", {}, "no"});
  EXPECT_EQ(PastureMapGo(*FClient), "HTTP/1.1 401 Unauthorized");
  GetPersist().SetAsString("PastureMapURL", "http://pasturemap.example");
  const std::string refused = PastureMapGo(*FClient);
  EXPECT_FALSE(refused.empty());
  GetPersist().SetAsString("PastureMapURL", "https://127.0.0.1:1");
  EXPECT_FALSE(PastureMapGo(*FClient).empty());
  EXPECT_EQ(FServer.Records().size(), 1u) << "the plain address is refused before any connection";
}

}  // namespace
