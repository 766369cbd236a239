#pragma once

class TCloudConnect;

// What the local cloud cache needs of the manifest root above it: the connection (user, database and training mode
// name the folder) and whether the Diagnostic feature is on (a manifest written with it is valid in any folder).
class TCloudCacheOwner {
public:
  virtual ~TCloudCacheOwner() = default;
  virtual TCloudConnect* GetConnect() const = 0;
  virtual bool GetDiagnostic() const = 0;
};
