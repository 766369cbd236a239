/*
 * Connects the cloud data of the open farms to the rest of the program through global slots for
 * the farm link, start-up, help, updates, survey and sync progress. The constructor puts its own
 * members into those slots and the destructor takes them out again, so callers reach the cloud
 * only while a layer exists. StartSession settles the database and training state and then looks
 * for a stored sign-in; SignInIfNeeded asks for one if none was found. LoadManifest depends on
 * what those two leave in FSignedIn.
 */
#include "app/online/cloud_layer.h"

#include <exception>

#include "app/online/dialogs/frm_cloud_small_dialogs.h"
#include "app/online/qt_cloud_sync_progress.h"
#include "cloud/cloud_banner.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_sign_in.h"
#include "cloud/cloud_sync_progress.h"
#include "common/app/tovrel_persist.h"
#include "common/persist/memory_stream.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "model/land/pasture_library.h"
#include "platform/net/http_client.h"

int TCloudSurveyConnect::GetTargetDB() const { return FConnect.GetTargetDB(); }

void TCloudSurveyConnect::SetHandleRedirects(bool AValue) { FConnect.HTTP().State().FollowRedirects = AValue; }

void TCloudSurveyConnect::SetContentTypes(const std::string& AAccept, const std::string& AContentType) {
  THttpClientState& state = FConnect.HTTP().State();
  state.AcceptType = AAccept;
  state.ContentType = AContentType;
}

void TCloudSurveyConnect::Authenticate() { FConnect.Authenticate(); }

void TCloudSurveyConnect::SetURLExt(const std::string& AURL) { FConnect.URLExt = AURL; }

std::string TCloudSurveyConnect::GetURLExt() const { return FConnect.URLExt; }

void TCloudSurveyConnect::SetURLKey(const std::string& AKey) { FConnect.URLKey = AKey; }

std::string TCloudSurveyConnect::GetURLKey() const { return FConnect.URLKey; }

bool TCloudSurveyConnect::Get1(std::string& AReply) {
  try {
    // A standard exception ends here as false with its text in ErrMessage, so callers test one
    // result for both kinds of failure.
    return FConnect.Get1(AReply);
  } catch (const std::exception& e) {
    FConnect.ErrMessage = e.what();
    return false;
  }
}

bool TCloudSurveyConnect::Post1(const std::string& ABody) {
  try {
    FConnect.Post1(TMemoryStream(ABody));
    // The outcome of a post is read from the connection's OK afterwards, not from the call itself.
    return FConnect.OK();
  } catch (const std::exception& e) {
    FConnect.ErrMessage = e.what();
    return false;
  }
}

std::string TCloudSurveyConnect::GetErrMessage() const { return FConnect.ErrMessage; }

void TCloudSurveyConnect::SetErrMessage(const std::string& AMessage) { FConnect.ErrMessage = AMessage; }

// GetCloud and GetConnect are dereferenced unchecked, so both must exist before a layer is made.
// FData is declared ahead of the links because they are built from it, and members initialise in
// declaration order.
TCloudLayer::TCloudLayer(TFarmData& AFarms, QWidget* AMainWindow)
    : FFarms(AFarms),
      FMainWindow(AMainWindow),
      FData(*AFarms.GetCloud()),
      FSurvey(*FData.GetConnect()),
      FPasture(FData),
      FHelp(FData.GetHelp()),
      FUpdate(FData.GetUpdates()),
      FLink(FData, AMainWindow) {
  SetFarmCloudLink(&FLink);
  SetCloudStartUp(this);
  SetCloudHelp(&FHelp);
  SetCloudUpdate(&FUpdate);
  SetSurveyConnect(&FSurvey);
  SetCloudSyncProgressFactory(TQtCloudSyncProgress::Factory(AMainWindow));
  FFarms.GetPastureLibrary().SetCloud(&FPasture);
}

TCloudLayer::~TCloudLayer() {
  // A slot is cleared only while it still holds this layer's object, so one installed later by
  // someone else stays in place. Otherwise the slot would point at a destroyed member.
  if (GetFarmCloudLink() == &FLink) SetFarmCloudLink(nullptr);
  if (FFarms.GetPastureLibrary().GetCloud() == &FPasture) FFarms.GetPastureLibrary().SetCloud(nullptr);
  SetCloudSyncProgressFactory(nullptr);
  if (GetSurveyConnect() == &FSurvey) SetSurveyConnect(nullptr);
  if (GetCloudUpdate() == &FUpdate) SetCloudUpdate(nullptr);
  if (GetCloudHelp() == &FHelp) SetCloudHelp(nullptr);
  if (GetCloudStartUp() == this) SetCloudStartUp(nullptr);
}

void TCloudLayer::StartSession() {
  // A repeated call leaves the running session and its sign-in as they are.
  if (FStarted) return;
  FStarted = true;
  TCloudConnect& connect = *FData.GetConnect();
  // The cache folder is named after these values the first time it is asked for: they are set before anything else.
  const int32_t target = GetPersist().GetAsInt("TargetDB");
  connect.SetTargetDB(target);
  connect.SetTraining(TCloudData::GetTrainingFeature());
  const auto signIn = TCloudSignIn::Load(target);
  if (!signIn) {
    // Asked for by the start-up timer once the window shows; nothing is sent meanwhile (a close before it).
    connect.AwaitSignIn();
    return;
  }
  UseSignIn(signIn->UserID, signIn->Token);
  // An error the connection met before the window showed is reported now; a fresh start has none.
  if (!connect.ErrMessage.empty()) connect.DisplayStartupErrorMessage();
}

void TCloudLayer::SignInIfNeeded() {
  TCloudConnect& connect = *FData.GetConnect();
  // True after StartSession found no stored sign-in; in other sessions no dialog is shown.
  if (!connect.GetAwaitingSignIn()) return;
  const int32_t target = connect.GetTargetDB();
  TfrmCloudSignIn dialog(target, FMainWindow);
  dialog.ShowModal();
  // A dialog that reports success but whose sign-in cannot be loaded back falls through to working
  // offline.
  if (dialog.GetSignedIn()) {
    // What the store holds is what the session uses, so a later start finds the same.
    if (const auto signIn = TCloudSignIn::Load(target)) {
      UseSignIn(signIn->UserID, signIn->Token);
      return;
    }
  }
  connect.WorkOffline();
  connect.Log(kNoSignInLine);
}

void TCloudLayer::UseSignIn(int32_t AUserID, const std::string& AToken) {
  FData.GetConnect()->SignIn(AUserID, AToken);
  // Opens the way for LoadManifest; nothing in this class sets it back.
  FSignedIn = true;
}

void TCloudLayer::LoadManifest() {
  if (FSignedIn || FData.GetConnect()->GetTraining()) FData.LoadFromManifest();
}

void TCloudLayer::UpdateUserCompany() { FData.UpdateUserCompany(); }

void TCloudLayer::UpdateBannerIfNeeded() { FData.GetBanner().UpdateIfNeeded(); }
