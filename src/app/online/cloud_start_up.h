#pragma once

// The cloud work of the splash screen besides the synchronisation (which is the farm cloud link's Synchronise): the
// user's company name and the start-up banner refreshed from the service. The cloud layer implements it and installs
// one instance; not owned. Without one there is nothing to refresh.
class TCloudStartUp {
public:
  virtual ~TCloudStartUp() = default;
  virtual void UpdateUserCompany() = 0;
  // Fetches a newer start-up banner when the service offers one.
  virtual void UpdateBannerIfNeeded() = 0;
};

TCloudStartUp* GetCloudStartUp();
void SetCloudStartUp(TCloudStartUp* AStartUp);
