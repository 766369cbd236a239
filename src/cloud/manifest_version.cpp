/*
 * Holds the current manifest version in one unlocked, process-wide variable, initially
 * kManifestVersion.
 */
#include "cloud/manifest_version.h"

namespace {

int32_t gManifestVersion = kManifestVersion;

}  // namespace

int32_t GetManifestVersion() { return gManifestVersion; }

void SetManifestVersion(int32_t AVersion) { gManifestVersion = AVersion; }
