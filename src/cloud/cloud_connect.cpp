/*
 * Builds the address of each request, sends it through the HTTP client and keeps the outcome in
 * shared fields: FOK, the status, the header lines and ErrMessage. The GET, POST and PUT methods
 * pass through Timed, which resets the outcome, logs and measures, and then through Request, which
 * fills it in; Delete goes to Request directly. Because the next request overwrites these fields,
 * a caller must read them before sending again. The error dialog reads the same fields and then
 * sets the offline flag.
 */
#include "cloud/cloud_connect.h"

#include <thread>

#include "cloud/cloud_error_dialog.h"
#include "cloud/cloud_text.h"
#include "cloud/manifest_version.h"
#include "cloud/proxy.h"
#include "common/app/app_log.h"
#include "common/app/cloud_address.h"
#include "common/app/tovrel_persist.h"
#include "common/app/version_info.h"
#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_integer.h"
#include "model/core/farm_data.h"
#include "platform/clock/clock.h"
#include "platform/net/http_client.h"

namespace {

// The built-in host serves only when there is no settings store; with a store, its value is taken
// as it is.
std::string CloudHost() {
  TTovrelPersist* store = FindPersist();
  return store ? store->GetAsString("CloudHost") : std::string(kCloudServiceHost);
}

int SettingOr(const char* AKey, int ADefault) {
  TTovrelPersist* store = FindPersist();
  return store ? store->GetAsInt(AKey) : ADefault;
}

bool IsHex(char C) { return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f'); }

// Puts the session's user and database back after a stored form was read, whatever happened.
class TKeepSession {
public:
  // Takes the values at construction, so the guard must be created before the read begins.
  TKeepSession(TUndoInteger& AUser, TUndoInteger& ADatabase)
      : FUser(AUser), FDatabase(ADatabase), FUserValue(AUser.GetValue()), FDatabaseValue(ADatabase.GetValue()) {}
  // Runs during unwinding too, so a read that throws half-way still leaves the session's own user
  // and database in place.
  ~TKeepSession() {
    FUser.SetValue(FUserValue);
    FDatabase.SetValue(FDatabaseValue);
  }
  // A copy would restore the values a second time, possibly over a later change.
  TKeepSession(const TKeepSession&) = delete;
  TKeepSession& operator=(const TKeepSession&) = delete;

private:
  TUndoInteger& FUser;
  TUndoInteger& FDatabase;
  int32_t FUserValue;
  int32_t FDatabaseValue;
};

}  // namespace

TCloudConnect::TCloudConnect(TUndoObject* AParent)
    : TUndoObject(AParent),
      FHTTP(GetHttpClientFactory()()),
      FUserID(std::make_unique<TUndoInteger>(this)),
      FTargetDB(std::make_unique<TUndoInteger>(this)) {}

TCloudConnect::~TCloudConnect() = default;

int32_t TCloudConnect::GetUserID() const { return FUserID->GetValue(); }

void TCloudConnect::SetUserID(int32_t AValue) { FUserID->SetValue(AValue); }

int32_t TCloudConnect::GetTargetDB() const { return FTargetDB->GetValue(); }

void TCloudConnect::SetTargetDB(int32_t AValue) { FTargetDB->SetValue(AValue); }

// Switching training off again leaves FOffline set.
void TCloudConnect::SetTraining(bool AValue) {
  FTraining = AValue;
  if (AValue) FOffline = true;
}

// Each root ends in a slash, so URL is given without a leading one: "farms" on database 0 ends in
// "/cloud/production/api/farms".
std::string TCloudConnect::URLRoot() const {
  switch (GetTargetDB()) {
    case 0: return "https://" + CloudHost() + "/cloud/production/api/";
    case 1: return "https://" + CloudHost() + "/cloud/staging/api/";
    case 2: return "https://" + CloudHost() + "/cloud/test/api/";
    case 3: return "http://localhost:" + std::to_string(SettingOr("CloudLocalPort", kCloudLocalPort)) + "/api/";
    default: return std::string();
  }
}

// With key "abc", "farms" becomes "farms?code=abc" and "farms?id=3" becomes "farms?id=3&code=abc".
// The key is appended as it stands.
std::string TCloudConnect::URLFull() const {
  std::string url = URLExt.empty() ? URLRoot() + URL : URLExt;
  if (!URLKey.empty()) url += (url.find('?') == std::string::npos ? "?code=" : "&code=") + URLKey;
  return url;
}

std::string TCloudConnect::URLDebug() const { return URLExt.empty() ? URL : URLExt; }

std::string TCloudConnect::EncodedAuth() const {
  // One header line: the encoder's line breaks would end the header.
  std::string encoded = EncodeBase64(std::to_string(GetUserID()) + ":" + Token);
  std::erase(encoded, '\r');
  std::erase(encoded, '\n');
  return encoded;
}

// FOK is cleared before each request, so an earlier success cannot be taken for the result of a
// later one.
bool TCloudConnect::OK() const { return FOK && FStatusCode >= 200 && FStatusCode < 300; }

// Training is tested first because it sets FOffline as well and would otherwise show as plain
// offline.
std::string TCloudConnect::Suffix() const {
  if (FTraining) return " (Training)";
  // A session waiting for the sign-in sends nothing, but is offline only once the user chooses it.
  return FOffline ? " (Offline)" : std::string();
}

void TCloudConnect::SignIn(int32_t AUserID, const std::string& AToken) {
  SetUserID(AUserID);
  Token = AToken;
  FAwaitingSignIn = false;
}

// One pass over the bytes: "a b+c?d=e+f" becomes "a%20b%2Bc?d=e+f", since a plus sign is left
// alone once the first question mark has been seen.
std::string TCloudConnect::EncodeURL(const std::string& AURL) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(AURL.size() + 16);
  bool query = false;
  for (size_t i = 0; i < AURL.size(); ++i) {
    const char c = AURL[i];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '?') query = true;
    // Keeps an address that is already encoded from being encoded twice: "%20" stays, while "%2"
    // at the end becomes "%252". The length test comes first and guards the two look-ahead reads.
    const bool escaped = c == '%' && i + 2 < AURL.size() && IsHex(AURL[i + 1]) && IsHex(AURL[i + 2]);
    const bool unsafe = byte <= 0x20 || byte >= 0x7F ||
                        (std::string_view("*<>#%{}|\\^[]\"`").find(c) != std::string_view::npos) ||
                        (c == '+' && !query);
    if (unsafe && !escaped) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

// A log function that was set takes precedence. With neither that nor a farm data set, the line is
// dropped.
void TCloudConnect::Log(const std::string& ALine) const {
  if (FLog) {
    FLog(ALine);
  } else if (TFarmData* set = FindFarmData()) {
    set->GetAppLog().LogToFile(ALine);
  }
}

// Runs before each request, so a changed timeout setting applies from the next one on.
void TCloudConnect::Prepare() {
  THttpClientState& state = FHTTP->State();
  state.ConnectTimeoutSeconds = SettingOr("CloudConnectTimeout", kCloudConnectTimeout);
  state.StallTimeoutSeconds = SettingOr("CloudStallTimeout", kCloudStallTimeout);
  state.UserAgent = GetNameAndVersion();
}

void TCloudConnect::Request(const std::string& AMethod, const std::string& AURL,
                            const std::optional<std::string>& ABody, std::string* AOutput) {
  // Cleared up front, so a failed request leaves the output empty. The body of an error reply is
  // not passed on; only its status line reaches ErrMessage.
  if (AOutput) AOutput->clear();
  THttpReply reply = FHTTP->Send(AMethod, AURL, ABody);
  FStatusCode = reply.StatusCode;
  FStatusLine = reply.StatusLine;
  FHeaderLines = std::move(reply.HeaderLines);
  // An incomplete exchange is tested before the status, because a status may have arrived before
  // the transfer broke off.
  if (!reply.Completed) {
    FOK = false;
    ErrMessage = reply.ErrorKind + reply.ErrorMessage;
  } else if (reply.StatusCode < 200 || reply.StatusCode >= 300) {
    FOK = false;
    ErrMessage = "EHTTPError" + reply.StatusLine;
  } else {
    FOK = true;
    if (AOutput) *AOutput = std::move(reply.Body);
  }
}

void TCloudConnect::Timed(const std::string& AMethod, const std::optional<std::string>& ABody, std::string* AOutput,
                          bool AEncode) {
  FOK = false;
  ErrMessage.clear();
  Prepare();
  const std::string full = URLFull();
  const std::string url = AEncode ? EncodeURL(full) : full;
  // Logs the unencoded address and cuts its query, where URLFull puts the access key.
  Log(AddressWithoutQuery(full));
  const double start = GetClock().Now();
  if (AMethod == "GET") {
    // The lambda captures locals and this object by reference. That holds only because join
    // follows at once; without it the worker could outlive them and race on the result fields.
    std::thread worker([&] { Request(AMethod, url, ABody, AOutput); });
    worker.join();
  } else {
    Request(AMethod, url, ABody, AOutput);
  }
  // The clock counts in days: a difference of 0.0001 gives 8.640 seconds.
  const double seconds = (GetClock().Now() - start) * 86400.0;
  Log(URLDebug() + " " + FormatPattern(seconds, "0.000") + "s");
  if (AMethod == "GET" && !OK()) Log(ErrMessage);
}

// AOutput is replaced even on failure, then with an empty string.
bool TCloudConnect::Get1(std::string& AOutput) {
  std::string output;
  Timed("GET", std::nullopt, &output, true);
  AOutput = std::move(output);
  return OK();
}

// Sends the address unencoded, unlike Get1, so the caller must supply it ready for use. The stream
// is written only on success.
bool TCloudConnect::Get2(TMemoryStream& AStream) {
  std::string body;
  Timed("GET", std::nullopt, &body, false);
  if (OK()) AStream.WriteString(body);
  return OK();
}

// Shared by the POST and PUT forms. A null AResponse discards the reply, and a failed request
// leaves the response stream untouched. Callers learn the result from OK.
void TCloudConnect::Send(const std::string& AMethod, const TMemoryStream& ASource, TMemoryStream* AResponse) {
  std::string reply;
  Timed(AMethod, ASource.AsString(), &reply, false);
  if (AResponse && OK()) AResponse->WriteString(reply);
}

void TCloudConnect::Post1(const TMemoryStream& ASource) { Send("POST", ASource, nullptr); }

void TCloudConnect::Post2(const TMemoryStream& ASource, TMemoryStream& AResponse) { Send("POST", ASource, &AResponse); }

void TCloudConnect::Put1(const TMemoryStream& ASource) { Send("PUT", ASource, nullptr); }

void TCloudConnect::Put2(const TMemoryStream& ASource, TMemoryStream& AResponse) { Send("PUT", ASource, &AResponse); }

// Repeats the reset and Prepare steps of Timed but writes no log lines. The reply's body is
// dropped.
void TCloudConnect::Delete() {
  FOK = false;
  ErrMessage.clear();
  Prepare();
  std::string ignored;
  Request("DELETE", URLFull(), std::nullopt, &ignored);
}

// Clearing first keeps repeated calls from piling up headers, but it also removes a caller's own,
// so those must be added after this call.
void TCloudConnect::Authenticate() {
  FHTTP->ClearHeaders();
  FHTTP->AddHeader("Authorization", "Basic " + EncodedAuth());
  FHTTP->AddHeader("PreAuthenticate", "true");
  if (FProxy) FProxy->Apply(*FHTTP);
}

void TCloudConnect::GoOffline() {
  ErrMessage = "User selected go offline";
  ShowErrorDialog(true, false);
}

void TCloudConnect::ShowErrorDialog(bool ANotAnError, bool AStartup) {
  // Added to ErrMessage itself, so the log line and the dialog both carry the hint.
  if (ErrMessage.find("11001") != std::string::npos) ErrMessage += "  Looks like a network failure.";
  std::string url;
  if (!URLExt.empty()) {
    url = URLExt;
  } else {
    switch (GetTargetDB()) {
      case 0: url = "P: " + URL; break;
      case 1: url = "S: " + URL; break;
      case 2: url = "T: " + URL; break;
      default: break;
    }
  }
  // Without a status, as when no reply came, the dialog gets an empty code rather than "0".
  const std::string code = FStatusCode > 0 ? std::to_string(FStatusCode) : std::string();
  Log(ErrMessage);
  const bool exit = GetCloudErrorDialog().Show(url, code, std::to_string(GetUserID()), ErrMessage, AStartup,
                                               ANotAnError);
  // Set after the dialog returns, whichever way the user answers; an exit request follows it.
  FOffline = true;
  if (exit) RequestCloudTerminate();
}

// The index order must agree with GetChildName.
TUndoObject* TCloudConnect::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FUserID.get();
    case 1: return FTargetDB.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TCloudConnect::GetChildName(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return "UserID";
    case 1: return "TargetDB";
    default: return TUndoObject::GetChildName(AIndex);
  }
}

// The values are dropped, yet their bytes must be consumed, or whatever is read next would start
// in the wrong place: 5 bytes up to version 1001, 8 after it. The manifest version must therefore
// be known before this runs.
void TCloudConnect::ReadStream(TMemoryStream& AStream) {
  AStream.ReadInt32();
  if (GetManifestVersion() <= 1001)
    AStream.ReadByte();
  else
    AStream.ReadInt32();
}

void TCloudConnect::WriteStream(TMemoryStream& AStream) const {
  AStream.WriteInt32(GetUserID());
  AStream.WriteInt32(GetTargetDB());
}

// The inherited reader fills the children as usual; the guard then puts the session's values back
// on return.
void TCloudConnect::ReadStream2(TMemoryStream& AStream) {
  TKeepSession keep(*FUserID, *FTargetDB);
  TUndoObject::ReadStream2(AStream);
}

char TCloudConnect::ReadJSON(TMemoryStream& AStream) {
  TKeepSession keep(*FUserID, *FTargetDB);
  return TUndoObject::ReadJSON(AStream);
}
