#pragma once

// What a cover log found on one day (UpdateStatus): a farm point and whether it holds a measured mass, and the same
// for the plan's block logs. Plain, not stored.
struct TCoverStatus {
  bool AnyFarmEvent = false;
  bool AnyFarmCover = false;
  bool AnyBlockEvents = false;
  bool AnyBlockCovers = false;

  void Clear() { *this = TCoverStatus(); }
  bool AnyEvents() const { return AnyFarmEvent || AnyBlockEvents; }
  bool AnyCovers() const { return AnyFarmCover || AnyBlockCovers; }
};
