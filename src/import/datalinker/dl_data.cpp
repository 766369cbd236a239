#include "import/datalinker/dl_data.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "cloud/cloud_connect.h"
#include "common/number_format.h"
#include "common/text/text_utils.h"
#include "import/import_error_dialog.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/net/http_client.h"

namespace {

constexpr const char* kSchemasPath = "datalinker/schemas";

const char* CatalogueDatabaseLetter(int32_t ATargetDB) {
  switch (ATargetDB) {
    case 0: return "P: ";
    case 1: return "S: ";
    case 2: return "T: ";
    case 3: return "L: ";
    default: return "";
  }
}

// The text under AKey of an object; empty when it is missing or no text.
std::string CatalogueText(const nlohmann::json& AObject, const char* AKey) {
  if (!AObject.is_object()) return {};
  const auto it = AObject.find(AKey);
  return it != AObject.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const nlohmann::json& CatalogueMember(const nlohmann::json& AObject, const char* AKey) {
  static const nlohmann::json kNone;
  if (!AObject.is_object()) return kNone;
  const auto it = AObject.find(AKey);
  return it != AObject.end() ? *it : kNone;
}

// The items of an array; none for anything else.
const nlohmann::json& CatalogueArray(const nlohmann::json& AObject, const char* AKey) {
  static const nlohmann::json kEmpty = nlohmann::json::array();
  const nlohmann::json& member = CatalogueMember(AObject, AKey);
  return member.is_array() ? member : kEmpty;
}

}  // namespace

TDLProvider& TDLSchema::Add() {
  FProviders.push_back(std::make_unique<TDLProvider>(this));
  return *FProviders.back();
}

void TDLSchema::Clear() {
  while (!FProviders.empty()) FProviders.pop_back();
}

TDLProvider& TDLSchema::FindOrCreateByName(const std::string& AName) {
  for (const auto& provider : FProviders)
    if (provider->Name == AName) return *provider;
  TDLProvider& provider = Add();
  provider.Name = AName;
  return provider;
}

TDLSchema& TDLData::Add() {
  FSchemas.push_back(std::make_unique<TDLSchema>());
  return *FSchemas.back();
}

void TDLData::Clear() {
  while (!FSchemas.empty()) FSchemas.pop_back();
}

TDLSchema& TDLData::FindOrCreateByID(const std::string& AID) {
  for (const auto& schema : FSchemas)
    if (schema->ID == AID) return *schema;
  TDLSchema& schema = Add();
  schema.ID = AID;
  return schema;
}

std::string TDLData::StatusText(int ACode) {
  switch (ACode) {
    case 0: return "0 Local query failure";
    case 1: return "";
    case 2: return "2 Token not registered";
    case 3: return "3 User not authorised";
    case 4: return "4 Remote query failure";
    case 5: return "5 Remote query not authorised";
    default: return std::to_string(ACode);
  }
}

bool TDLData::Parse(const std::string& AReply) {
  RawJSON = AReply;
  Clear();
  const nlohmann::json reply = nlohmann::json::parse(AReply, nullptr, false);
  int32_t code = 0;
  if (!TryParseInt32(TrimBlanks(CatalogueText(reply, "StatusCode")), code)) code = 0;
  Error = StatusText(code);
  if (code != 200) {
    Error = "Error " + Error;
    return false;
  }
  const nlohmann::json providers = nlohmann::json::parse(CatalogueText(reply, "Message"), nullptr, false);
  if (!providers.is_array()) return true;
  for (const nlohmann::json& provider : providers) {
    for (const nlohmann::json& application : CatalogueArray(provider, "Applications")) {
      const nlohmann::json& oauth = CatalogueMember(application, "OAuthInfo");
      for (const nlohmann::json& endpoint : CatalogueArray(application, "Endpoints")) {
        const nlohmann::json& schemaInfo = CatalogueMember(endpoint, "Schema");
        const nlohmann::json& point = CatalogueMember(endpoint, "Endpoint");
        TDLSchema& schema = FindOrCreateByID(CatalogueText(schemaInfo, "public_id"));
        schema.Name = CatalogueText(schemaInfo, "name");
        schema.Description = CatalogueText(schemaInfo, "description");
        schema.Version = CatalogueText(schemaInfo, "version");
        schema.EndPoint.ServiceURI = CatalogueText(point, "ServiceUri");
        schema.EndPoint.Description = CatalogueText(point, "Description");
        schema.EndPoint.Name = CatalogueText(point, "Name");
        schema.EndPoint.Method = CatalogueText(point, "Method");
        TDLProvider& offered = schema.FindOrCreateByName(CatalogueText(provider, "Name"));
        offered.Address = CatalogueText(provider, "Address");
        offered.Phone = CatalogueText(provider, "Phone");
        offered.OAuth.WellKnownURL = CatalogueText(oauth, "WellKnownUrl");
        offered.OAuth.AuthorizationEP = CatalogueText(oauth, "AuthorizationEndpoint");
        offered.OAuth.TokenEP = CatalogueText(oauth, "TokenEndpoint");
        offered.OAuth.UserInfoEP = CatalogueText(oauth, "UserInfoEndpoint");
        offered.OAuth.EndSessionEP = CatalogueText(oauth, "EndSessionEndpoint");
        offered.OAuth.RevocationEP = CatalogueText(oauth, "RevocationEndpoint");
      }
    }
  }
  return true;
}

bool TDLData::DownloadData() {
  if (FConnect.Offline()) return false;
  bool ok = false;
  {
    TBusyCursorGuard busy;
    std::string reply;
    try {
      THttpClientState& state = FConnect.HTTP().State();
      state.FollowRedirects = true;
      state.AcceptType = "text/xml";
      state.ContentType = "text/xml";
      FConnect.Authenticate();
      FConnect.URL = kSchemasPath;
      ok = FConnect.Get1(reply) && FConnect.OK();
    } catch (const std::exception& e) {
      FConnect.ErrMessage = e.what();
      ok = false;
    }
    if (ok) ok = Parse(reply);
  }
  if (!ok) {
    GetImportErrorDialog().Show(CatalogueDatabaseLetter(FConnect.GetTargetDB()) + std::string(kSchemasPath),
                                std::to_string(FConnect.StatusCode()), std::to_string(FConnect.GetUserID()),
                                Error + " " + FConnect.ErrMessage, false);
    FConnect.Log(Error + FConnect.ErrMessage);
  }
  return ok;
}
