#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/land/pasture_cloud.h"

// A cloud service answering from tables: the help folder, whether listing and updating succeed, the farms, and per
// farm id the reply (a farm without one fails its fetch with the error "No history"; one listed in Throws raises).
// It records the headers, redirect flag and paths of the requests and the errors shown.
class TFakePastureCloud : public TPastureCloud {
public:
  std::string GetLocalHelpPath() const override { return HelpPath; }
  bool LoadRecordsFromServer() override {
    ++Listings;
    return ListingOK;
  }
  bool UpdateFromRecords() override { return UpdateOK; }
  std::vector<TCloudFarm> GetFarms() const override { return Farms; }

  void Authenticate() override { ++Authentications; }
  void SetFollowRedirects(bool AValue) override { FollowRedirects = AValue; }
  void SetRequestHeader(const std::string& AName, const std::string& AValue) override { Headers[AName] = AValue; }
  void SetURL(const std::string& APath) override { Paths.push_back(APath); }
  bool Get(std::string& AReply) override {
    const std::string& path = Paths.back();
    // The site's number as a whole path segment.
    const auto names = [&path](int AId) {
      std::string segment = "/";
      segment += std::to_string(AId);
      segment += '/';
      return path.find(segment) != std::string::npos;
    };
    for (const auto& [id, message] : Throws)
      if (names(id)) throw std::runtime_error(message);
    for (const auto& [id, reply] : Replies)
      if (names(id)) {
        AReply = reply;
        return true;
      }
    FError = "No history";
    return false;
  }
  std::string GetErrorMessage() const override { return FError; }
  void SetErrorMessage(const std::string& AMessage) override { FError = AMessage; }
  void DisplayErrorMessage() override { Shown.push_back(FError); }

  std::string HelpPath;
  bool ListingOK = true;
  bool UpdateOK = true;
  std::vector<TCloudFarm> Farms;
  std::map<int, std::string> Replies;
  std::map<int, std::string> Throws;

  int Listings = 0;
  int Authentications = 0;
  bool FollowRedirects = false;
  std::map<std::string, std::string> Headers;
  std::vector<std::string> Paths;
  std::vector<std::string> Shown;

private:
  std::string FError;
};
