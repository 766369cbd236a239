#pragma once

#include <memory>
#include <string>
#include <vector>

class TCloudConnect;
class TDLSchema;

// The OAuth end points of a provider's application.
class TDLOAuth {
public:
  std::string WellKnownURL;
  std::string AuthorizationEP;
  std::string TokenEP;
  std::string UserInfoEP;
  std::string EndSessionEP;
  std::string RevocationEP;
};

// The service end point of a schema.
class TDLEndPoint {
public:
  std::string ServiceURI;
  std::string Description;
  std::string Name;
  std::string Method;
};

// A provider offering a schema.
class TDLProvider {
public:
  explicit TDLProvider(TDLSchema* AParent) : Parent(AParent) {}

  TDLOAuth OAuth;
  std::string Name;
  std::string Phone;
  std::string Address;
  TDLSchema* Parent;  // not owned
};

// A data schema of the catalogue with the providers that offer it.
class TDLSchema {
public:
  TDLEndPoint EndPoint;
  std::string ID;
  std::string Name;
  std::string Description;
  std::string Version;

  int Count() const { return static_cast<int>(FProviders.size()); }
  TDLProvider& GetProvider(int AIndex) const { return *FProviders.at(static_cast<std::size_t>(AIndex)); }
  TDLProvider& Add();
  void Clear();
  // The provider named exactly AName, appended when there is none.
  TDLProvider& FindOrCreateByName(const std::string& AName);

private:
  std::vector<std::unique_ptr<TDLProvider>> FProviders;
};

// The Vuru Vevivi catalogue the cloud service relays ("datalinker/schemas"), turned round from providers with their
// applications and end points into schemas with the providers that offer them. Only the status code 200 is a
// success; "Message" holds the providers as JSON inside a text.
class TDLData {
public:
  explicit TDLData(TCloudConnect& AConnect) : FConnect(AConnect) {}

  std::string Error;
  std::string RawJSON;

  int Count() const { return static_cast<int>(FSchemas.size()); }
  TDLSchema& GetSchema(int AIndex) const { return *FSchemas.at(static_cast<std::size_t>(AIndex)); }
  TDLSchema& Add();
  void Clear();
  // The schema of exactly that id, appended when there is none.
  TDLSchema& FindOrCreateByID(const std::string& AID);

  // Offline or in training nothing; otherwise the request and its parse. A failure shows the import error dialog
  // ("<database letter>: datalinker/schemas", the status code, the user id, Error and the connection's error text)
  // and logs Error followed by that text.
  bool DownloadData();
  // Replaces the catalogue by a reply's; false unless its status is 200 (Error then starts "Error ").
  bool Parse(const std::string& AReply);

  // The Error text of a status code.
  static std::string StatusText(int ACode);

private:
  TCloudConnect& FConnect;
  std::vector<std::unique_ptr<TDLSchema>> FSchemas;
};
