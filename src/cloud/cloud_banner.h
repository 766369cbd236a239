#pragma once

#include <string>

class TCloudBanner;
class TCloudConnect;

// A banner as the banner service names it: its number (0 no banner) and the address of its web page.
class TCloudBannerVersion {
public:
  explicit TCloudBannerVersion(TCloudBanner& AParent) : FParent(AParent) {}

  int Version = 0;
  std::string URL;

  // The cache text file: the number, then the address. Reading a missing file changes nothing; a missing or
  // malformed number reads 0, a missing address empty.
  void ReadFromFile(const std::string& AFileName);
  void WriteToFile(const std::string& AFileName) const;
  // GET "<endpoint>/banners/latest?userid=<user>&isdairy=0" with the latest-banner key; false offline, on a failed
  // request or a reply that is not a JSON object with "BannerID" and "URL" (an empty reply is number 0, address
  // kept). Never shows a dialog.
  bool ReadFromServer();
  // Reads a reply of the latest-banner request; false when it is not one.
  bool ReadReply(const std::string& AReply);

private:
  TCloudBanner& FParent;
};

// The news banner of the cloud dialog: the banner service's latest banner, its number and address cached in
// "<local application folder>/Banners/quenlar.txt" and its picture in "quenlar.png", fetched only when the number
// changes. The endpoint and keys follow the connection's database: production and staging "BannerProdURL", test
// "BannerTestURL" (each with its two keys), the local development server "http://localhost:<BannerLocalPort>" without
// a key. A failed latest request sets Offline for the rest of the run; it shows no dialog and leaves the connection
// online.
class TCloudBanner {
public:
  explicit TCloudBanner(TCloudConnect& AConnect) : FConnect(AConnect), FCurrent(*this), FLatest(*this) {}

  TCloudConnect& Connect() const { return FConnect; }
  int Code() const { return 0; }
  TCloudBannerVersion& Current() { return FCurrent; }
  TCloudBannerVersion& Latest() { return FLatest; }
  bool Offline() const { return FOffline; }

  std::string LocalPath() const;
  std::string LocalFileName() const { return LocalPath() + "/quenlar.txt"; }
  std::string ImageFileName() const { return LocalPath() + "/quenlar.png"; }
  bool ImageExists() const;
  // A banner numbered above 0 this run, with its picture.
  bool HasBanner() const { return FLatest.Version > 0 && ImageExists(); }
  // The banner's page (the maker's web site without a banner), "http://" put before an address not starting with
  // "http"; empty unless the result is an http or https address.
  std::string ClickURL() const;

  void UpdateIfNeeded();
  // GET "<endpoint>/banners/image?id=<number>" with the picture key into ImageFileName.
  bool DownloadImage();
  // Writes the picture of a reply `{"Image":{"data":[...]}}` to AFileName; false when the reply has not that shape.
  static bool WriteImageReply(const std::string& AReply, const std::string& AFileName);

  // The endpoint of the connection's database; empty for none. With ALatest the latest-banner key, else the
  // picture key, into AKey.
  std::string Endpoint(bool ALatest, std::string& AKey) const;

private:
  TCloudConnect& FConnect;
  TCloudBannerVersion FCurrent;
  TCloudBannerVersion FLatest;
  bool FOffline = false;
};
