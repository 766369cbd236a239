#pragma once

#include <string>

#include "app/online/cloud_help.h"
#include "app/online/cloud_update.h"

namespace cloud {
class TCloudHelp;
class TCloudHelpModule;
class TCloudUpdate;
}  // namespace cloud

// The shell's help set over one of the cloud data's help modules.
class TCloudHelpModuleLink : public TCloudHelpModule {
public:
  explicit TCloudHelpModuleLink(cloud::TCloudHelpModule& AModule) : FModule(AModule) {}

  std::string LocalPath() const override;
  void UpdateIfNeeded() override;
  const TSearchResultList& SearchOnServer(const std::string& AText) override;

private:
  cloud::TCloudHelpModule& FModule;
};

// The shell's help sets over the cloud data's.
class TCloudHelpLink : public TCloudHelp {
public:
  explicit TCloudHelpLink(cloud::TCloudHelp& AHelp);

  TCloudHelpModule& Main() override { return FMain; }
  TCloudHelpModule& Cloud() override { return FCloud; }
  void RefreshCSSFiles() override;

private:
  cloud::TCloudHelp& FHelp;
  TCloudHelpModuleLink FMain;
  TCloudHelpModuleLink FCloud;
};

// The shell's update service over the cloud data's.
class TCloudUpdateLink : public TCloudUpdate {
public:
  explicit TCloudUpdateLink(cloud::TCloudUpdate& AUpdate) : FUpdate(AUpdate) {}

  int GetStatus() override;
  void TouchStatus() override;
  bool DownloadInstaller() override;
  std::string DestFilePath() const override;
  std::string DestFilePathAndName() const override;
  std::string Checksum() const override;

private:
  cloud::TCloudUpdate& FUpdate;
};
