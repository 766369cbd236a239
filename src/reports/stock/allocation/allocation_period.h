#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/bitmap.h"

// One member's values in one period of the feed allocation report. DM is the member's daily intake of standard dry
// matter (kg StdDM/day, per the chosen denominator); DMCum the sum of DM of this member and of every member after it
// in the period; Pct that sum as a percentage of the period's total; Color the member's colour.
struct TAllocationPeriodMob {
  float DM = 0;
  float DMCum = 0;
  float Pct = 0;
  TColour Color = 0;
};

// One period of the feed allocation report: an entry per member, in member order (owned), its length in days and,
// after Update, the members' total DM.
class TAllocationPeriod {
public:
  TAllocationPeriodMob& Add();
  int Count() const { return static_cast<int>(FList.size()); }
  TAllocationPeriodMob& GetMob(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }

  // DMCum and Pct of every entry from the last back to the first, then the period's DM; every Pct 0 when the total
  // is not above 0.
  void Update();

  int Days = 0;
  float DM = 0;  // kg StdDM/day

private:
  std::vector<std::unique_ptr<TAllocationPeriodMob>> FList;
};
