#pragma once

#include <string>
#include <vector>

class TCloudConnect;

namespace cloud {

// The update service: whether a newer version of the program is offered ("updates/status/0/<version code>") and the
// installer ("updates/installer/0/1"), written to "<local application folder>/Updates/DIZ/TovrelDIZSetup.exe". The
// installer's SHA-256 digest is the reply's "X-Checksum-SHA256" header; the program never starts the file itself.
//
// Status: -1 no answer, 0 the latest version, 1 or more a newer one, 2 or more announced at start-up, 3 required. A
// value of 0 or more is kept until TouchStatus; -1 asks again while the connection is online.
class TCloudUpdate {
public:
  explicit TCloudUpdate(TCloudConnect& AConnect) : FConnect(AConnect) {}

  TCloudConnect& Connect() const { return FConnect; }
  int Status();
  void TouchStatus() { FStatus = -1; }
  // False offline or in training (no request, no message) or when the download fails (the error dialog).
  bool DownloadInstaller();
  // The digest the last download's reply stated, as 64 lower-case hexadecimal digits; empty when it stated none or
  // anything else.
  const std::string& Checksum() const { return FChecksum; }

  std::string DestFilePath() const;
  std::string DestFileName() const { return "TovrelDIZSetup.exe"; }
  std::string DestFilePathAndName() const { return DestFilePath() + "/" + DestFileName(); }
  std::string DirName() const;
  std::string LocalPath() const;

  // The "X-Checksum-SHA256" value of reply header lines when it is 64 hexadecimal digits (lower-cased), else empty.
  static std::string ChecksumOf(const std::vector<std::string>& AHeaderLines);

private:
  TCloudConnect& FConnect;
  int FStatus = -1;
  std::string FChecksum;
};

}  // namespace cloud
