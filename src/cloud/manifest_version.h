#pragma once

#include <cstdint>

// The version word of the cloud manifest being read, which the legacy readers of its objects compare with their
// thresholds; kManifestVersion whenever no manifest is being read. Main thread only.
inline constexpr int32_t kManifestVersion = 1002;
int32_t GetManifestVersion();
void SetManifestVersion(int32_t AVersion);

// Sets the manifest version for one read and puts the previous one back when the read ends, also when it fails.
class TManifestVersionGuard {
public:
  explicit TManifestVersionGuard(int32_t AVersion) : FPrevious(GetManifestVersion()) { SetManifestVersion(AVersion); }
  ~TManifestVersionGuard() { SetManifestVersion(FPrevious); }
  TManifestVersionGuard(const TManifestVersionGuard&) = delete;
  TManifestVersionGuard& operator=(const TManifestVersionGuard&) = delete;

private:
  int32_t FPrevious;
};
