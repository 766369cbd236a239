/*
 * Holds the built-in monthly sward and energy rows and hands them out by reference or pointer into
 * constant tables, so callers must not free them. Uncontrolled rows can also be found from a
 * type's name, directly or through the object that owns a target. A separate rule rebalances green
 * and dead when stem changes.
 */
#include "model/land/pasture_defaults.h"

#include <algorithm>
#include <string>

#include "common/persist/store_object.h"

namespace {

// DefaultPasture indexes this table by TDefaultPastureKind without a range check, so the entries
// must keep the enum's order. Each has controlled rows, then uncontrolled, green before stem.
const TDefaultPasture kDefaultPastures[] = {
    {"Low Quality",
     {{55, 55, 55, 60, 65, 75, 75, 75, 75, 75, 70, 55}, {20, 15, 10, 5, 0, 0, 0, 0, 0, 0, 5, 20}},
     {{40, 40, 40, 45, 50, 65, 70, 75, 75, 75, 70, 50}, {30, 20, 15, 5, 0, 0, 0, 0, 0, 0, 5, 25}}},
    {"Medium Quality",
     {{60, 60, 65, 70, 75, 80, 85, 85, 85, 85, 75, 60}, {10, 5, 0, 0, 0, 0, 0, 0, 0, 0, 5, 20}},
     {{40, 40, 45, 55, 60, 70, 80, 85, 85, 85, 75, 55}, {35, 20, 10, 0, 0, 0, 0, 0, 0, 0, 5, 20}}},
    {"High Quality",
     {{70, 70, 75, 80, 85, 90, 95, 95, 95, 90, 80, 75}, {10, 5, 0, 0, 0, 0, 0, 0, 0, 0, 10, 15}},
     {{55, 50, 60, 70, 75, 85, 90, 95, 95, 90, 75, 65}, {20, 15, 10, 0, 0, 0, 0, 0, 0, 0, 15, 25}}},
    {"UK",
     {{95, 95, 95, 90, 80, 85, 70, 70, 75, 80, 85, 90}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
     {{90, 90, 90, 90, 75, 65, 55, 50, 60, 70, 75, 85}, {0, 0, 0, 0, 15, 25, 20, 15, 10, 0, 0, 0}}},
};

// Row order here is green, dead, stem, unlike the sward rows.
const TEnergyRows kDefaultEnergy = {
    {10.9f, 10.9f, 10.7f, 10.7f, 10.7f, 10.4f, 10.4f, 10.8f, 11.3f, 11.3f, 11.3f, 10.9f},
    {7.9f, 7.9f, 6.3f, 6.3f, 6.3f, 5.4f, 5.4f, 5.4f, 8.1f, 8.1f, 8.1f, 7.9f},
    {9.4f, 9.4f, 5.8f, 5.8f, 5.8f, 5.0f, 5.0f, 5.0f, 10.9f, 10.9f, 10.9f, 9.4f}};

const TEnergyRows kUKEnergy = {
    {10.4f, 10.8f, 11.3f, 11.3f, 11.3f, 10.9f, 10.9f, 10.9f, 10.7f, 10.7f, 10.7f, 10.4f},
    {5.4f, 5.4f, 8.1f, 8.1f, 8.1f, 7.9f, 7.9f, 7.9f, 6.3f, 6.3f, 6.3f, 5.4f},
    {5.0f, 5.0f, 10.9f, 10.9f, 10.9f, 9.4f, 9.4f, 9.4f, 5.8f, 5.8f, 5.8f, 6.0f}};

}  // namespace

const TDefaultPasture& DefaultPasture(TDefaultPastureKind AKind) { return kDefaultPastures[AKind]; }

const TEnergyRows& DefaultEnergy() { return kDefaultEnergy; }

const TEnergyRows& UKEnergy() { return kUKEnergy; }

const TSwardRows* UncontrolledRowsForName(const std::string& AName) {
  const TSwardRows* rows = nullptr;
  // Each later match overwrites the earlier one, so "Low to Medium" gives the Medium rows. The
  // words match anywhere in the name.
  if (AName.find("Low") != std::string::npos) rows = &kDefaultPastures[dpLow].Uncontrolled;
  if (AName.find("Medium") != std::string::npos) rows = &kDefaultPastures[dpMedium].Uncontrolled;
  if (AName.find("High") != std::string::npos) rows = &kDefaultPastures[dpHigh].Uncontrolled;
  return rows;
}

const TSwardRows* UncontrolledRowsForOwner(const TUndoObject* AOwner) {
  // The cast gives nullptr both for a null owner and for one that is not a TStoreObject.
  const auto* owner = dynamic_cast<const TStoreObject*>(AOwner);
  return owner ? UncontrolledRowsForName(owner->GetName()) : nullptr;
}

TSwardSplit SplitForStem(float AGreen, float AStem) {
  // Capping stem at 95 leaves room for the 5 of dead, so green cannot be pushed below 0. Green 80
  // with stem 30 gives dead 5 and green 65; green 60 with stem 20 keeps green 60, with dead 20.
  const float stem = std::clamp(AStem, 0.0f, 95.0f);
  const float dead = std::max(100 - (AGreen + stem), 5.0f);
  return {100 - (stem + dead), dead};
}
