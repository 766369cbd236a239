/*
 * Thin adapters that let the program's help and update interfaces run on the cloud data's own
 * modules, forwarding each call and keeping no state beyond references.
 */
#include "app/online/cloud_service_links.h"

#include "cloud/cloud_help.h"
#include "cloud/cloud_update.h"

std::string TCloudHelpModuleLink::LocalPath() const { return FModule.LocalPath(); }

void TCloudHelpModuleLink::UpdateIfNeeded() { FModule.UpdateIfNeeded(); }

const TSearchResultList& TCloudHelpModuleLink::SearchOnServer(const std::string& AText) {
  // The search must run before the results are read, and the caller gets a reference, not a copy.
  FModule.SearchOnServer(AText);
  return FModule.SearchResults();
}

// Both module links refer into AHelp, so it must outlive this object.
TCloudHelpLink::TCloudHelpLink(cloud::TCloudHelp& AHelp) : FHelp(AHelp), FMain(AHelp.Main()), FCloud(AHelp.Cloud()) {}

void TCloudHelpLink::RefreshCSSFiles() { FHelp.RefreshCSSFiles(); }

int TCloudUpdateLink::GetStatus() { return FUpdate.Status(); }

void TCloudUpdateLink::TouchStatus() { FUpdate.TouchStatus(); }

bool TCloudUpdateLink::DownloadInstaller() { return FUpdate.DownloadInstaller(); }

std::string TCloudUpdateLink::DestFilePath() const { return FUpdate.DestFilePath(); }

std::string TCloudUpdateLink::DestFilePathAndName() const { return FUpdate.DestFilePathAndName(); }

std::string TCloudUpdateLink::Checksum() const { return FUpdate.Checksum(); }
