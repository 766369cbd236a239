#pragma once

#include <cstdint>
#include <string>

#include "app/online/cloud_service_links.h"
#include "app/online/cloud_start_up.h"
#include "app/online/qt_cloud_farm_link.h"
#include "app/online/survey_connect.h"
#include "cloud/cloud_pasture_link.h"

class QWidget;
class TCloudConnect;
class TCloudData;
class TFarmData;

// The feedback survey's requests over the program's cloud connection: its HTTP client's redirect switch and types,
// the connection's authorisation, whole address (URLExt) and access key (URLKey). The connection logs the address
// without its query, so the key never reaches the log. A request that raises leaves its message in ErrMessage and
// answers false.
class TCloudSurveyConnect : public TSurveyConnect {
public:
  explicit TCloudSurveyConnect(TCloudConnect& AConnect) : FConnect(AConnect) {}

  int GetTargetDB() const override;
  void SetHandleRedirects(bool AValue) override;
  void SetContentTypes(const std::string& AAccept, const std::string& AContentType) override;
  void Authenticate() override;
  void SetURLExt(const std::string& AURL) override;
  std::string GetURLExt() const override;
  void SetURLKey(const std::string& AKey) override;
  std::string GetURLKey() const override;
  bool Get1(std::string& AReply) override;
  bool Post1(const std::string& ABody) override;
  std::string GetErrMessage() const override;
  void SetErrMessage(const std::string& AMessage) override;

private:
  TCloudConnect& FConnect;
};

// The windowed program's cloud layer over the global set's cloud data, made once the set of open farms exists and
// the main window is made: it installs the start-up steps (with the news banner), the survey's connection, the
// synchronisation's progress dialog over the main window, the growth library's cloud link, the help sets and the
// update service of the cloud data, and the farms' live link with the cloud file dialog over the main window (so the
// file commands Open, Add, Reopen, Save, Save As and Close, and the window's close, take their cloud path), and takes
// them away again when freed (before the window goes).
//
// The session starts (StartSession, once) with the setting "TargetDB" as the connection's database and the Training
// switch as its training state; the sign-in stored for that database gives the user id and token. With none stored
// the start-up timer asks for one (SignInIfNeeded, TfrmCloudSignIn over the main window) before anything asks the
// service, and until then the session is offline and sends nothing: "Sign In" stores it through the credential store
// and the session goes on online with it; "Work Offline" (or closing the dialog) works offline without another
// dialog, and the log says so. The token is never logged or shown. The manifest (LoadManifest) is read for a
// signed-in user or a training session; otherwise there is none to read.
class TCloudLayer : public TCloudStartUp {
public:
  static constexpr const char* kNoSignInLine = "No cloud sign-in stored; working offline";

  TCloudLayer(TFarmData& AFarms, QWidget* AMainWindow);
  ~TCloudLayer() override;
  TCloudLayer(const TCloudLayer&) = delete;
  TCloudLayer& operator=(const TCloudLayer&) = delete;

  void StartSession() override;
  void SignInIfNeeded() override;
  void LoadManifest() override;
  void UpdateUserCompany() override;
  void UpdateBannerIfNeeded() override;

  bool GetSignedIn() const { return FSignedIn; }
  TQtCloudFarmLink& Link() { return FLink; }
  TCloudSurveyConnect& Survey() { return FSurvey; }
  TCloudPastureLink& PastureLink() { return FPasture; }
  TCloudHelpLink& Help() { return FHelp; }
  TCloudUpdateLink& Update() { return FUpdate; }

private:
  // The connection takes the user id and token of a sign-in.
  void UseSignIn(int32_t AUserID, const std::string& AToken);

  TFarmData& FFarms;
  QWidget* FMainWindow;
  TCloudData& FData;
  TCloudSurveyConnect FSurvey;
  TCloudPastureLink FPasture;
  TCloudHelpLink FHelp;
  TCloudUpdateLink FUpdate;
  TQtCloudFarmLink FLink;
  bool FStarted = false;
  bool FSignedIn = false;
};
