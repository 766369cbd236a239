#pragma once

#include <cstdint>
#include <string>

class TPaddock;

// One line of a pasture-cover CSV file: the texts of its paddock, date and cover columns and the paddock chosen for
// it (not owned). The meter's fields ride along unfilled, so both imports' records read alike.
class TCSVRecord {
public:
  std::string PaddockName;
  std::string Date;
  std::string Cover;
  int32_t RecordCount = 0;
  float Height = 0;     // mm
  float Intercept = 0;  // kg DM/ha
  float Slope = 0;      // kg DM/ha per mm
  int32_t Downloads = 0;
  TPaddock* Paddock = nullptr;

  // The trailing run of digits of PaddockName; 0 when the name does not end in a digit or the run does not fit 32
  // bits.
  int32_t GetPaddockNumber() const;
  // The digits before the first "." of Cover, every other character dropped ("1 850 kg" gives 1850, "2100.5" 2100);
  // 0 when there are none or they do not fit 32 bits.
  int32_t GetCoverAsInt() const;
  // Date read as "yyyy-mm-dd", whole days; 0 when it is not one. The import does not use it.
  int32_t GetDateAsInt() const;
};
