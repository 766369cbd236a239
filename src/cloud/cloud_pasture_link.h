#pragma once

#include <string>
#include <vector>

#include "model/land/pasture_cloud.h"

class TCloudData;

// The growth library's way to the cloud service: the listing and merge of the manifest root, its farms (id and
// name, in order), the root's connection for the pasture-history requests with its error display, and the folder of
// the main help set.
class TCloudPastureLink : public TPastureCloud {
public:
  explicit TCloudPastureLink(TCloudData& AData) : FData(AData) {}

  std::string GetLocalHelpPath() const override;
  bool LoadRecordsFromServer() override;
  bool UpdateFromRecords() override;
  std::vector<TCloudFarm> GetFarms() const override;
  void Authenticate() override;
  void SetFollowRedirects(bool AValue) override;
  void SetRequestHeader(const std::string& AName, const std::string& AValue) override;
  void SetURL(const std::string& APath) override;
  bool Get(std::string& AReply) override;
  std::string GetErrorMessage() const override;
  void SetErrorMessage(const std::string& AMessage) override;
  void DisplayErrorMessage() override;

private:
  TCloudData& FData;
};
