/*
 * Holds the one dialog factory of the program, empty until the setter installs one, and makes
 * dialogs through it.
 */
#include "cloud/cloud_sync_progress.h"

namespace {

TCloudSyncProgressFactory& Factory() {
  // Created at first use, so it is ready even for a call made during static initialisation.
  static TCloudSyncProgressFactory factory;
  return factory;
}

}  // namespace

const TCloudSyncProgressFactory& GetCloudSyncProgressFactory() { return Factory(); }

void SetCloudSyncProgressFactory(TCloudSyncProgressFactory AFactory) { Factory() = std::move(AFactory); }

std::unique_ptr<TCloudSyncProgress> MakeCloudSyncProgress() {
  return Factory() ? Factory()() : std::unique_ptr<TCloudSyncProgress>();
}
