#pragma once

#include <cstdint>

class TFarm;
class TFarmData;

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
