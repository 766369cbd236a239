#pragma once

#include <cstdint>
#include <string>

class TFarm;
class TFarmData;

// What the cloud file dialog is shown for: the first open of a session, an open that replaces the farms, an add that
// joins them, a store of a farm as a cloud model, and the choice of a model whose file another command reads.
enum TCloudDialogMode { dtWelcome, dtOpen, dtAdd, dtSave, dtSelect };

// How a reopen of a cloud model ended: the model is not in the listing, the user declined a read-only copy, its file
// was read into a new farm, or the cache file could not be read (the new farm stays; the caller offers the dialog).
enum class TCloudReopen { NotFound, Declined, Opened, ReadFailed };

// The cloud model chosen in the dialog's select mode: its pseudo file name ("Hill | Plan B"), the path of its current
// file in the cache, and the name of the cloud farm it belongs to.
struct TCloudSelection {
  std::string PseudoFileName1;
  std::string FilePath;
  std::string FarmName;
};

// The HTTP proxy the cloud connection goes through.
struct TProxySettings {
  bool UseProxy = false;
  std::string Server;
  int32_t Port = 0;
  bool Authenticate = false;  // basic authentication with the user name and password
  std::string Username;
  std::string Password;
};

// What the farm and the set of open farms ask of the live cloud layer: the farm's cloud model (its lock, its units,
// its area) and the cloud models a split farm is saved to. The cloud layer implements it and installs one instance at
// start-up; with none installed (the model tests, the console tool) a farm has no live link: units are allowed,
// there is no model, no lock to release and no cache to write. What the farm file stores of the link (monitoring,
// cloud flag, cloud farm id) the farm's TCloudInfo answers, link or not.
class TFarmCloudLink {
public:
  virtual ~TFarmCloudLink() = default;

  virtual bool GetAllowUnits(const TFarm& AFarm) const = 0;
  virtual bool GetRetainLock(const TFarm& AFarm) const = 0;
  // Whether the farm is linked to a cloud model, which scales a lone pastoral block's area by itself.
  virtual bool GetHasModel(const TFarm& /*AFarm*/) const { return false; }
  // The farm area (ha) registered with the farm's cloud model; 0 without a model or without a registered area.
  virtual float GetFarmArea(const TFarm& /*AFarm*/) const { return 0; }
  // Counts one use of an activity (a page's or command's code) for the farm's cloud model, sent with the next
  // synchronisation; a farm without a model logs nothing.
  virtual void LogActivity(const TFarm& /*AFarm*/, int32_t /*ACode*/) {}
  // Refreshes the farm's automatic prices from its cloud model's current file, whose price date is reset first so
  // that the file's prices are taken again.
  virtual void UpdatePrices(TFarm& /*AFarm*/) {}
  // Releases the farm's lock on its cloud model.
  virtual void Unlock(TFarm& AFarm) = 0;
  // A farm that held two plans is split: ACopy, the "Actual" part, takes ASource's cloud model, which is renamed
  // "Actual" and saved from ACopy into the cache.
  virtual void SplitActual(TFarm& ACopy, TFarm& ASource) = 0;
  // ASource, now the "Plan" part, loses its model; a cloud farm that is not read-only gets a new model "Plan" in the
  // folder "Plans" of its cloud farm in AGlobalSet's cloud data, saved from ASource into the cache.
  virtual void SplitPlan(TFarm& ASource, TFarmData& AGlobalSet) = 0;

  // The file commands' calls. Synchronises the local listing, cache and manifest with the service (only the local
  // step while offline or in a read-only session).
  virtual void Synchronise(bool /*AAlways*/, bool /*ADownloadAll*/, bool /*AShowDialog*/) {}
  // Shows the cloud file dialog in AMode over AFarms (synchronised first, the listing's visibility recomputed for
  // dtWelcome); open and add modes read the chosen models into AFarms, dtSave stores AFarm. True when the user
  // completed it.
  virtual bool ShowDialog(TCloudDialogMode /*AMode*/, TFarmData& /*AFarms*/, TFarm* /*AFarm*/) { return false; }
  // Whether the dialog's save mode can store a farm now: the session is online or in training, or the manifest holds
  // a cloud farm the user may add files to (stored in the cache, uploaded at a later synchronisation). False when the
  // service cannot be reached and the manifest offers nowhere to store it.
  virtual bool GetCanStoreNewModel() const { return true; }
  // Shows the cloud file dialog in dtSelect; true with the choice (downloaded) when the user completed it.
  virtual bool SelectModel(TCloudSelection& /*ASelection*/) { return false; }
  // Brings a farm read from a cloud model up to date from the model's linked data (after an open).
  virtual void UpdateFarmFromDataLinker(TFarm& /*AFarm*/) {}
  // Writes the farm into its model's current cache file (marked modified with AModified); false when it cannot (a
  // long-term farm into a monitoring model, a write error), the link having said why.
  virtual bool SaveToCache(TFarm& /*AFarm*/, bool /*AModified*/) { return false; }
  // Reopens the cloud model AModelID into a new farm of AFarms, asking first about a read-only copy where the model
  // is locked by another user or the user is an associate: the farm is read from the model's cache file, takes its
  // prices, and is read-only where it must be. The caller then runs what follows an open (the automatic import) and
  // ends with UpdateReopenedFarm.
  virtual TCloudReopen ReopenModel(int /*AModelID*/, TFarmData& /*AFarms*/) { return TCloudReopen::NotFound; }
  // The end of a reopen: the farm's model is marked as needing an update and brings the farm up to date from its
  // linked data (UpdateFarmFromDataLinker); nothing for a farm without a model.
  virtual void UpdateReopenedFarm(TFarm& /*AFarm*/) {}
  // The cloud cache folder; empty when there is none.
  virtual std::string GetCacheDir() const { return {}; }
  // The farm's cloud model id (0 for none), the model's name and the name of the cloud farm it belongs to (empty for
  // none).
  virtual int32_t GetModelID(const TFarm& /*AFarm*/) const { return 0; }
  virtual std::string GetModelName(const TFarm& /*AFarm*/) const { return {}; }
  virtual std::string GetModelFarmName(const TFarm& /*AFarm*/) const { return {}; }
  // Works offline for the rest of the run.
  virtual void GoOffline() {}
  // Moves the cache folder aside and starts an empty cache.
  virtual void ResetCache() {}
  // The number of cache files changed locally and not yet uploaded (models locked by another user not counted).
  virtual int GetUpdatedFileCount() const { return 0; }
  // Sets or clears the farm's flag that keeps its cloud lock when it is closed.
  virtual void SetRetainLock(TFarm& /*AFarm*/) {}
  virtual void ClearRetainLock(TFarm& /*AFarm*/) {}
  // The proxy settings as the cloud layer keeps them (the password in its protected store), and storing them there.
  // A link that keeps none works as the program without a cloud layer does (FarmCloudLoadProxy).
  virtual TProxySettings LoadProxy();
  virtual void SaveProxy(const TProxySettings& AProxy);
};

// The installed link, or nullptr. Not owned.
TFarmCloudLink* GetFarmCloudLink();
void SetFarmCloudLink(TFarmCloudLink* ALink);

// The live questions, with the answers of a farm without a live link when none is installed.
bool FarmCloudAllowsUnits(const TFarm& AFarm);
bool FarmCloudHasModel(const TFarm& AFarm);
float FarmCloudFarmArea(const TFarm& AFarm);
// Logs one use of the activity code for the farm's cloud model; does nothing while no link is installed.
void FarmCloudLogActivity(const TFarm& AFarm, int32_t ACode);
// The farm's prices taken again from its cloud model; nothing without a live link or a model.
void FarmCloudUpdatePrices(TFarm& AFarm);
// The stored questions, answered from the farm's stored link (TFarm::GetCloud) whether a live link is installed or
// not: monitoring, a cloud farm, and the cloud farm's identifier (0 for none).
bool FarmCloudIsMonitoring(const TFarm& AFarm);
bool FarmCloudIsCloud(const TFarm& AFarm);
int32_t FarmCloudFarmID(const TFarm& AFarm);

// The file commands' and main window's calls, with the answers of a program without a cloud layer when no link is
// installed: offline, nothing to synchronise or unlock, no dialog (false), no cache (empty folder, saves fail), no
// model (not found, id 0, empty name), nothing waiting for upload.
// Offline unless a cloud connection is installed (GetCloudStatus) and online.
bool FarmCloudOffline();
// Offline by the user's choice or for want of a connection: offline, but not only because the sign-in is still asked
// for. The main window's "Offline" panel and caption say so.
bool FarmCloudShownOffline();
// " (Offline)" while shown offline, else empty: the main window's caption suffix.
std::string FarmCloudSuffix();
void FarmCloudSynchronise(bool AAlways, bool ADownloadAll, bool AShowDialog);
bool FarmCloudShowDialog(TCloudDialogMode AMode, TFarmData& AFarms, TFarm* AFarm);
// Whether the installed link's save dialog can store a farm now; false without a link.
bool FarmCloudCanStoreNewModel();
// The select mode's choice; false when cancelled or without a link.
bool FarmCloudSelectModel(TCloudSelection& ASelection);
void FarmCloudUpdateFromDataLinker(TFarm& AFarm);
bool FarmCloudSaveToCache(TFarm& AFarm, bool AModified);
TCloudReopen FarmCloudReopenModel(int AModelID, TFarmData& AFarms);
void FarmCloudUpdateReopenedFarm(TFarm& AFarm);
std::string FarmCloudCacheDir();
void FarmCloudUnlock(TFarm& AFarm);
int32_t FarmCloudModelID(const TFarm& AFarm);
std::string FarmCloudModelName(const TFarm& AFarm);
void FarmCloudGoOffline();
void FarmCloudResetCache();
int FarmCloudUpdatedFileCount();
void FarmCloudSetRetainLock(TFarm& AFarm);
void FarmCloudClearRetainLock(TFarm& AFarm);
// The proxy settings, through the installed link. Without one they are the global set's TProxy, through its cloud
// services (loaded first when it is not): the five plain settings "UseProxy", "ProxyServer", "ProxyPort", "ProxyAuth"
// and "ProxyUsername" in the settings store, the password in the credential store, never in a settings file or the
// log. Without a global set or its cloud services loading gives the defaults and storing does nothing.
TProxySettings FarmCloudLoadProxy();
void FarmCloudSaveProxy(const TProxySettings& AProxy);
