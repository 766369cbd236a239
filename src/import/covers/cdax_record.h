#pragma once

#include <cstdint>
#include <string>

class TPaddock;

// One paddock record of a C-Dax pasture meter's session summary, and the paddock chosen for it (not owned).
class TCDAXRecord {
public:
  int32_t Session = 0;
  int32_t FarmID = 0;
  int32_t PaddockID = 0;
  int32_t RecordCount = 0;  // readings in the record
  float Height = 0;         // mean pasture height, mm
  float Intercept = 0;      // calibration intercept, kg DM/ha
  float Slope = 0;          // calibration slope, kg DM/ha per mm
  int32_t Downloads = 0;    // how often the record was downloaded before
  TPaddock* Paddock = nullptr;

  // FarmID × 1000 + PaddockID, in 64 bits so that no meter value overflows it.
  int64_t GetCDaxID() const { return static_cast<int64_t>(FarmID) * 1000 + PaddockID; }
  std::string GetCDaxIDAsString() const { return std::to_string(GetCDaxID()); }
  // Intercept + Height × Slope, kg DM/ha.
  float GetCover() const { return Intercept + Height * Slope; }
};
