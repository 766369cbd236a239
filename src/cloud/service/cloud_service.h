#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/app/cloud_address.h"
#include "platform/net/http_client.h"

class TCloudStore;

// The embedded stand-in of the cloud service: it answers the requests the cloud layer sends to its root
// ("https://<CloudHost>/cloud/<database>/api/") from a farm store on this computer (TCloudStore), as the service
// answers them: the listing of the user's farms and models, the user's name and company, farms (create, rename,
// deactivate, count by name), models (create, update with folder and lock, delete, download), file versions
// (record, content), price files, activity counts, relayed paddocks and covers (none), software updates (none), help
// modules (the shipped Help folder is current) and the news banner (none). FarmIQ and the other outside services no
// stand-in can answer for stay unreachable: their requests fail as a connection that cannot be made.
//
// Every request but one signed with the Basic authorisation of a local account and a token this service issued is
// refused (401); a farm, model or file of another account is not found (404). A body that does not read is a bad
// request (400). The store is opened at the first request, at APath; a store that cannot be used answers 503 with
// the store's message as the status line's reason, and is tried again at the next request.
//
// One request at a time (a mutex): the cloud layer's worker thread and the main thread may both send.
class TCloudService {
public:
  using THeaders = std::vector<std::pair<std::string, std::string>>;

  explicit TCloudService(std::string AStorePath);
  ~TCloudService();
  TCloudService(const TCloudService&) = delete;
  TCloudService& operator=(const TCloudService&) = delete;

  const std::string& StorePath() const { return FStorePath; }

  // The farm file a price file is made from when one is first asked for and the store holds none of its code (the
  // program's: the demo farm it ships, whose tax year, price schedule, expense plans and feeds a farm then takes). The
  // store keeps that copy with the time it was made, so a farm takes those prices once, and the farmer's later edits
  // stay. Empty (the default): no price file is served but those the store holds.
  void SetPriceFileSource(std::string APath) { FPriceFileSource = std::move(APath); }

  // The reply to a request addressed to this service; nullopt for an address that is not this service's (the
  // caller sends it on as it stands).
  std::optional<THttpReply> Answer(const std::string& AMethod, const std::string& AURL, const THeaders& AHeaders,
                                   const std::optional<std::string>& ABody);

  // A new sign-in token for the local account named ALogin (made on first use): its user id and the token. Raises
  // TCloudStoreError when the store cannot be used.
  std::pair<int32_t, std::string> IssueToken(const std::string& ALogin);
  // True when the token is one this service issued to the user.
  bool TokenValid(int32_t AUserID, const std::string& AToken);

  // The store, opened when it is not yet; raises TCloudStoreError. For tests and tools.
  TCloudStore& Store();

  // True when AHost (of the setting "CloudHost") names this service: empty or kEmbeddedCloudHost.
  static bool NamesService(const std::string& AHost);
  // This computer's login name: the local account's.
  static std::string LocalLogin();

private:
  THttpReply AnswerAPI(const std::string& AMethod, const std::string& APath, const std::string& AQuery,
                       const THeaders& AHeaders, const std::optional<std::string>& ABody);

  std::string FStorePath;
  std::string FPriceFileSource;
  std::unique_ptr<TCloudStore> FStore;
  std::mutex FMutex;
};

// The address's parts: host (without port) and the path with its query; false when it is no "http(s)://" address.
bool SplitServiceURL(const std::string& AURL, std::string& AHost, std::string& APathAndQuery);
