#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/persist/undo_object.h"

class THttpClient;
class TMemoryStream;
class TProxy;
class TUndoInteger;

// The program's one connection to the cloud service: the signed-in user's id and token, the service database
// (TargetDB: 0 production, 1 staging, 2 test, all HTTPS on the setting "CloudHost"; 3 the local development server,
// plain HTTP on this computer's port "CloudLocalPort"; any other value no root at all), the path of the next request
// and the session's offline state, which nothing clears once set.
//
// Callers follow one order: nothing when Offline; set the client's accept and content types (they stay for later
// requests); Authenticate; set URL (and URLExt, URLKey, which they clear again); send; read OK; on failure
// DisplayErrorMessage, which shows the error dialog once and takes the session offline. No request raises: a failure
// leaves OK false and ErrMessage the error's kind followed by its message ("EHTTPErrorHTTP/1.1 404 Not Found").
//
// GET requests run on a worker thread that the caller joins (nothing else of the program runs meanwhile); the others
// run on the caller's thread. Log lines go to the application log: the address without its query (so an access key
// in it is never logged), then the path and the seconds taken ("farms 0.250s"), then a GET's error.
//
// Children "UserID" and "TargetDB". Stored forms never replace the session's values: the legacy form writes the two
// 32-bit values and on reading skips them (the database as one byte in manifests of version 1001 or lower); the
// tagged and JSON readers put the session's values back, also when the read fails.
class TCloudConnect : public TUndoObject {
  UNDO_CLASS(TCloudConnect, TUndoObject)
public:
  using TLogLine = std::function<void(const std::string& ALine)>;

  explicit TCloudConnect(TUndoObject* AParent);
  ~TCloudConnect() override;

  THttpClient& HTTP() const { return *FHTTP; }

  int32_t GetUserID() const;
  void SetUserID(int32_t AValue);
  int32_t GetTargetDB() const;
  void SetTargetDB(int32_t AValue);
  TProxy* GetProxy() const { return FProxy; }
  void SetProxy(TProxy* AProxy) { FProxy = AProxy; }
  bool GetTraining() const { return FTraining; }
  // True also takes the session offline, for good.
  void SetTraining(bool AValue);

  std::string Token;
  std::string URL;     // the next request's path below the root ("farms")
  std::string URLExt;  // a whole address that replaces root and path
  std::string URLKey;  // an access key sent as the query parameter "code"
  std::string ErrMessage;

  std::string URLRoot() const;
  std::string URLFull() const;
  std::string URLDebug() const;
  // Base64 of "<user id>:<token>" on one line.
  std::string EncodedAuth() const;
  // The last request finished and its reply's status is 2xx.
  bool OK() const;
  bool Offline() const { return FOffline || FTraining || FAwaitingSignIn; }
  bool Online() const { return !Offline(); }
  // " (Training)", " (Offline)" or empty (also while the sign-in is awaited): appended to captions.
  std::string Suffix() const;
  int StatusCode() const { return FStatusCode; }
  const std::string& StatusLine() const { return FStatusLine; }
  const std::vector<std::string>& HeaderLines() const { return FHeaderLines; }

  bool Get1(std::string& AOutput);
  bool Get2(TMemoryStream& AStream);
  void Post1(const TMemoryStream& ASource);
  void Post2(const TMemoryStream& ASource, TMemoryStream& AResponse);
  void Put1(const TMemoryStream& ASource);
  void Put2(const TMemoryStream& ASource, TMemoryStream& AResponse);
  void Delete();

  // The client's custom headers become exactly the Basic authorisation and "PreAuthenticate: true"; the proxy is
  // applied.
  void Authenticate();
  void DisplayErrorMessage() { ShowErrorDialog(false, false); }
  void DisplayStartupErrorMessage() { ShowErrorDialog(false, true); }
  // The user chose to work offline: the dialog in its not-an-error form.
  void GoOffline();
  // Offline without a dialog, an error or a log line (no sign-in is stored).
  void WorkOffline() {
    FOffline = true;
    FAwaitingSignIn = false;
  }
  // No sign-in was stored when the session started: offline, sending nothing, until the user gives one (SignIn) or
  // chooses to work offline (WorkOffline). Only this wait ends; an offline session stays offline.
  void AwaitSignIn() { FAwaitingSignIn = true; }
  bool GetAwaitingSignIn() const { return FAwaitingSignIn; }
  // Offline for no other reason than the awaited sign-in.
  bool OfflineOnlyForSignIn() const { return FAwaitingSignIn && !FOffline && !FTraining; }
  // The user's id and token; ends the wait for a sign-in.
  void SignIn(int32_t AUserID, const std::string& AToken);

  // The address Get1 sends: in the path every blank, control and non-ASCII byte and * < > # % { } | \ ^ [ ] + " `
  // as "%" and two upper-case hexadecimal digits; the same in the query but "+"; a "%" already followed by two
  // hexadecimal digits is kept.
  static std::string EncodeURL(const std::string& AURL);

  // Where log lines go; the global set's application log unless a test sets another.
  void SetLog(TLogLine ALog) { FLog = std::move(ALog); }
  // One line to that log; the cloud objects log their own lines through it.
  void Log(const std::string& ALine) const;

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  void Prepare();
  // Sends and takes the reply: the request step of every operation.
  void Request(const std::string& AMethod, const std::string& AURL, const std::optional<std::string>& ABody,
               std::string* AOutput);
  // Logs the address, sends (GETs on a worker thread, encoded for Get1), logs the time taken and a GET's error.
  void Timed(const std::string& AMethod, const std::optional<std::string>& ABody, std::string* AOutput, bool AEncode);
  void Send(const std::string& AMethod, const TMemoryStream& ASource, TMemoryStream* AResponse);
  void ShowErrorDialog(bool ANotAnError, bool AStartup);

  std::unique_ptr<THttpClient> FHTTP;
  std::unique_ptr<TUndoInteger> FUserID;
  std::unique_ptr<TUndoInteger> FTargetDB;
  TProxy* FProxy = nullptr;
  bool FOffline = false;
  bool FTraining = false;
  bool FAwaitingSignIn = false;
  bool FOK = false;
  int FStatusCode = 0;
  std::string FStatusLine;
  std::vector<std::string> FHeaderLines;
  TLogLine FLog;
};
