#pragma once

// The cloud work of the start-up besides the synchronisation (which is the farm cloud link's Synchronise): the
// session's start, the manifest loaded from the cache folder, the user's company name and the start-up banner
// refreshed from the service. The cloud layer implements it and installs one instance; not owned. Without one the
// session stays as the program made it and there is nothing to load or refresh.
class TCloudStartUp {
public:
  virtual ~TCloudStartUp() = default;
  // The window's first showing: the connection takes the stored sign-in of the chosen service database; with none
  // stored the sign-in waits for SignInIfNeeded.
  virtual void StartSession() = 0;
  // The start-up timer, before anything asks the service: when the session found no stored sign-in the user gives one
  // or chooses to work offline. Nothing to ask without a cloud layer or once a sign-in is stored.
  virtual void SignInIfNeeded() {}
  // The start-up timer: the local manifest of the signed-in user.
  virtual void LoadManifest() = 0;
  virtual void UpdateUserCompany() = 0;
  // Fetches a newer start-up banner when the service offers one.
  virtual void UpdateBannerIfNeeded() = 0;
};

TCloudStartUp* GetCloudStartUp();
void SetCloudStartUp(TCloudStartUp* AStartUp);
