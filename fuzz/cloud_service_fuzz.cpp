// The embedded cloud service's reading of requests, outside bytes as the cloud layer (or, later, a front that serves
// the service to a team) hands them on: the first line is the method, the second the path below the API root with its
// query, the rest the body. Each input meets a fresh store holding one signed-in user with a farm (id 1), a model
// (id 1) and a version (id 1) with content, so that ids in the paths reach real rows. The reply is complete with a
// status the service gives, or a connection that cannot be made for the services no stand-in answers; an exception,
// a crash or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cloud/cloud_text.h"
#include "cloud/service/cloud_service.h"
#include "cloud/service/cloud_store.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(cloud_service)(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t first = text.find('\n');
  const size_t second = first == std::string::npos ? std::string::npos : text.find('\n', first + 1);
  const std::string method = text.substr(0, first);
  const std::string path = first == std::string::npos ? std::string() : text.substr(first + 1, second - first - 1);
  std::optional<std::string> body;
  if (second != std::string::npos) body = text.substr(second + 1);

  TCloudService service(":memory:");
  const auto [user, token] = service.IssueToken("fuzz");
  TCloudStore& store = service.Store();
  TCloudStore::TFarm farm;
  farm.Owner = user;
  farm.Name = "Hill";
  store.AddFarm(farm);
  TCloudStore::TModel model;
  model.Farm = 1;
  model.Name = "Plan";
  store.AddModel(model);
  TCloudStore::TFileRecord file;
  file.Model = 1;
  store.AddFile(file);
  store.SetFileContent(1, "PK", "2024-03-05T14:07:00.000");

  const TCloudService::THeaders headers = {
      {"Authorization", "Basic " + EncodeBase64(std::to_string(user) + ":" + token)}};
  const auto reply =
      service.Answer(method, "https://tovrel.local/cloud/production/api/" + path, headers, body);
  if (!reply) std::abort();
  if (!reply->Completed) {
    if (reply->ErrorKind != "ESocketError") std::abort();
    return 0;
  }
  switch (reply->StatusCode) {
    case 200: case 201: case 400: case 401: case 404: case 409: break;
    default: std::abort();
  }
  return 0;
}
