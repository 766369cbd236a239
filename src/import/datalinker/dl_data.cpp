/*
 * Downloads a catalogue of data schemas and the providers offering them, and keeps it in memory.
 * DownloadData fetches the reply and hands it to Parse, which replaces the whole catalogue. The
 * reply nests provider, application and endpoint, while the result is turned round: one entry per
 * schema, each with its providers. A failure of the request or a refusing status code ends in the
 * error dialog and the log.
 */
#include "import/datalinker/dl_data.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "cloud/cloud_connect.h"
#include "common/number_format.h"
#include "common/text/text_utils.h"
#include "import/import_error_dialog.h"
#include "import/reply_value_text.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/net/http_client.h"

namespace {

// Used both as the request's URL and as the path shown in the error dialog.
constexpr const char* kSchemasPath = "datalinker/schemas";

// Gives the prefix put before the path in the error dialog; a number outside 0 to 3 gives none.
const char* CatalogueDatabaseLetter(int32_t ATargetDB) {
  switch (ATargetDB) {
    case 0: return "P: ";
    case 1: return "S: ";
    case 2: return "T: ";
    case 3: return "L: ";
    default: return "";
  }
}

// A missing key, or a value that is no object, gives a shared null value, so lookups can be
// chained without checks. Otherwise the reference points into AObject and is good only as long as
// that is.
const nlohmann::json& CatalogueMember(const nlohmann::json& AObject, const char* AKey) {
  static const nlohmann::json kNone;
  if (!AObject.is_object()) return kNone;
  const auto it = AObject.find(AKey);
  return it != AObject.end() ? *it : kNone;
}

// The items of an array; none for anything else.
const nlohmann::json& CatalogueArray(const nlohmann::json& AObject, const char* AKey) {
  // Without this, a range-for over an object would visit its values and one over a single number
  // or text would visit that value once, as if they were items.
  static const nlohmann::json kEmpty = nlohmann::json::array();
  const nlohmann::json& member = CatalogueMember(AObject, AKey);
  return member.is_array() ? member : kEmpty;
}

}  // namespace

// The provider keeps a pointer to this schema. That holds because TDLData stores schemas by
// pointer, so they do not move when the catalogue grows.
TDLProvider& TDLSchema::Add() {
  FProviders.push_back(std::make_unique<TDLProvider>(this));
  return *FProviders.back();
}

// Removes from the back, so the providers are destroyed last to first; references handed out by
// Add or FindOrCreateByName end here.
void TDLSchema::Clear() {
  while (!FProviders.empty()) FProviders.pop_back();
}

// Names must match exactly, case included. A new provider has only its name set; the caller fills
// in the rest.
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

// Schemas with the same identifier text become one entry, which is how the offers of several
// providers come together. The search is linear over the schemas read so far.
TDLSchema& TDLData::FindOrCreateByID(const std::string& AID) {
  for (const auto& schema : FSchemas)
    if (schema->ID == AID) return *schema;
  TDLSchema& schema = Add();
  schema.ID = AID;
  return schema;
}

// A code without a text of its own is shown as its number, so 404 gives "404"; code 1 gives an
// empty text.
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
  // The old catalogue goes before the reply is checked, so a refused reply leaves it empty.
  Clear();
  // With exceptions turned off, malformed text gives a discarded value instead of raising.
  const nlohmann::json reply = nlohmann::json::parse(AReply, nullptr, false);
  int32_t code = 0;
  // A status that is no whole number is treated as 0, which ends as "Error 0 Local query failure".
  if (!TryParseInt32(TrimBlanks(ReplyMemberText(reply, "StatusCode")), code)) code = 0;
  Error = StatusText(code);
  // 200 is the only code that lets the catalogue be read. Code 2, for example, gives "Error 2
  // Token not registered" and false.
  if (code != 200) {
    Error = "Error " + Error;
    return false;
  }
  // The message is a text that itself holds JSON, so it needs a second parse. If that gives no
  // array, the call still succeeds, with an empty catalogue.
  const nlohmann::json providers = nlohmann::json::parse(ReplyMemberText(reply, "Message"), nullptr, false);
  if (!providers.is_array()) return true;
  for (const nlohmann::json& provider : providers) {
    for (const nlohmann::json& application : CatalogueArray(provider, "Applications")) {
      const nlohmann::json& oauth = CatalogueMember(application, "OAuthInfo");
      for (const nlohmann::json& endpoint : CatalogueArray(application, "Endpoints")) {
        const nlohmann::json& schemaInfo = CatalogueMember(endpoint, "Schema");
        const nlohmann::json& point = CatalogueMember(endpoint, "Endpoint");
        // When two providers offer the same schema, one entry with two providers results. Its
        // name, version and endpoint are written each time, so those of the last offer read
        // remain.
        TDLSchema& schema = FindOrCreateByID(ReplyMemberText(schemaInfo, "public_id"));
        schema.Name = ReplyMemberText(schemaInfo, "name");
        schema.Description = ReplyMemberText(schemaInfo, "description");
        schema.Version = ReplyMemberText(schemaInfo, "version");
        schema.EndPoint.ServiceURI = ReplyMemberText(point, "ServiceUri");
        schema.EndPoint.Description = ReplyMemberText(point, "Description");
        schema.EndPoint.Name = ReplyMemberText(point, "Name");
        schema.EndPoint.Method = ReplyMemberText(point, "Method");
        // A provider reaching the same schema through several endpoints or applications is listed
        // once, with the sign-in addresses of the last application read.
        TDLProvider& offered = schema.FindOrCreateByName(ReplyMemberText(provider, "Name"));
        offered.Address = ReplyMemberText(provider, "Address");
        offered.Phone = ReplyMemberText(provider, "Phone");
        offered.OAuth.WellKnownURL = ReplyMemberText(oauth, "WellKnownUrl");
        offered.OAuth.AuthorizationEP = ReplyMemberText(oauth, "AuthorizationEndpoint");
        offered.OAuth.TokenEP = ReplyMemberText(oauth, "TokenEndpoint");
        offered.OAuth.UserInfoEP = ReplyMemberText(oauth, "UserInfoEndpoint");
        offered.OAuth.EndSessionEP = ReplyMemberText(oauth, "EndSessionEndpoint");
        offered.OAuth.RevocationEP = ReplyMemberText(oauth, "RevocationEndpoint");
      }
    }
  }
  return true;
}

bool TDLData::DownloadData() {
  // Being offline returns at once, without a dialog, and leaves the catalogue as it was.
  if (FConnect.Offline()) return false;
  bool ok = false;
  {
    // The inner block ends the guard before the error dialog can open.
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
      // An exception from signing in or from the request is turned into a message, so it takes the
      // same path to the dialog as an ordinary failure.
      FConnect.ErrMessage = e.what();
      ok = false;
    }
    // Parse can still turn a completed request into a failure, when the reply carries a status
    // other than 200.
    if (ok) ok = Parse(reply);
  }
  if (!ok) {
    // Both texts are shown because they have different sources: Error comes from the status inside
    // the reply, ErrMessage from the connection.
    GetImportErrorDialog().Show(CatalogueDatabaseLetter(FConnect.GetTargetDB()) + std::string(kSchemasPath),
                                std::to_string(FConnect.StatusCode()), std::to_string(FConnect.GetUserID()),
                                Error + " " + FConnect.ErrMessage, false);
    FConnect.Log(Error + FConnect.ErrMessage);
  }
  return ok;
}
