#pragma once

#include <vector>

// One land period of a pastoral block over all its allocation units, as the checks of its land-event lists read it:
// its first day, the area under nitrogen response and the crop area (ha).
struct TLandPeriodAreas {
  int FirstDay;
  float NitrogenArea;  // ha
  float CropArea;  // ha
};

// What the nitrogen and irrigation lists ask of the pastoral block owning them beyond its area and allocation (which
// the block base answers): its land periods of all units, in date order. The pastoral block answers it; tests use a
// fake block. A list whose block does not answer it finds no periods.
class TLandEventOwnerQuery {
public:
  virtual ~TLandEventOwnerQuery() = default;
  virtual std::vector<TLandPeriodAreas> GetLandPeriodAreas() = 0;
};
