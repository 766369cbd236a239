#pragma once

#include <string>

// The update service: whether a newer version of the program is offered, and its installer's download. The cloud
// layer implements it and installs one instance; not owned.
class TCloudUpdate {
public:
  virtual ~TCloudUpdate() = default;
  // -1 no answer (not asked, offline, or the request failed), 0 no update, 1 or more an update is offered, 3 a
  // required update. The service is asked whenever the held value is -1 and the connection is online; a value of 0
  // or more is held until TouchStatus.
  virtual int GetStatus() = 0;
  // Forgets the held status, so the service is asked again at the next GetStatus.
  virtual void TouchStatus() = 0;
  // Downloads the installer into DestFilePath; false on failure, which it has shown to the user.
  virtual bool DownloadInstaller() = 0;
  // The installer's folder and its full path.
  virtual std::string DestFilePath() const = 0;
  virtual std::string DestFilePathAndName() const = 0;
  // The installer's SHA-256 digest as the service states it (hexadecimal); empty when the service states none.
  virtual std::string Checksum() const = 0;
};

// The installed update service, or nullptr when there is no cloud layer (the status is then -1).
TCloudUpdate* GetCloudUpdate();
void SetCloudUpdate(TCloudUpdate* AUpdate);
// The status through the installed service; -1 without one.
int CloudUpdateStatus();
