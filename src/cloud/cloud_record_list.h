#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/farm_record.h"

class TCloudConnect;

// The service's answer to which farms and models the user may see, and the user's display name. Plain, not stored,
// emptied by every listing. The connection is the caller's (set before use).
//
// The readers take the reply's text alone, so they can be tried without a request. The listing is the service's
// data-contract XML: the document element's element children are farms, a farm's "Models" element's element children
// its models, read by element name (exactly, with any prefix); an element with the attribute "i:nil" "true" is null,
// and one without text has a null value, which ends the reading for the fields read without a null test. Any error
// ends the reading silently and keeps what was read so far (a farm is added before its fields are read).
class TCloudRecordList {
public:
  explicit TCloudRecordList(bool AIsDairy) : FIsDairy(AIsDairy) {}

  int Count() const { return static_cast<int>(FList.size()); }
  TFarmRecord& GetFarm(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  TFarmRecord& Add() { return *FList.emplace_back(std::make_unique<TFarmRecord>(FIsDairy)); }
  void Clear() { FList.clear(); }
  bool GetIsDairy() const { return FIsDairy; }

  std::string UserName;
  TCloudConnect* Connect = nullptr;

  // GET "farms/for-user/is-dairy/<0 or 1>?IncludeInActive=true" and read the reply. False without a request when
  // offline; false after the error dialog when the request fails; true otherwise, also for a reply that reads as
  // nothing.
  bool LoadFromServer();
  // GET "users": the user's display name from "FullName".
  bool LoadUserFromServer();
  // The diagnostic call "rudezi/sp/tvx.rudezisessionlog/10,2,vic/"; the reply is shown in a message.
  bool TestCallSP();

  void ReadListing(std::string_view AText);
  void ReadUser(std::string_view AText);

private:
  bool Fetch(const std::string& APath, std::string& AReply);

  bool FIsDairy;
  std::vector<std::unique_ptr<TFarmRecord>> FList;
};
