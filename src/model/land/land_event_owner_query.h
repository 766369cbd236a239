#pragma once

#include <vector>

// One land period of a pastoral block over all its allocation units, as the checks of its land-event lists read it:
// its first day, the area under nitrogen response, the crop area as the model counts it (fitted into the pastoral
// area) and the crop area before that fit (ha).
struct TLandPeriodAreas {
  int FirstDay;
  float NitrogenArea;  // ha
  float CropArea;      // ha
  float RawCropArea;   // ha
};

// What the land-event lists ask of the pastoral block owning them beyond its area and allocation (which the block base
// answers): its land periods of all units, in date order, and whether it is being imported (its crops then leave their
// feed references unresolved until the import ends). The pastoral block answers it; tests use a fake block. A list
// whose block does not answer it finds no periods and no import.
class TLandEventOwnerQuery {
public:
  virtual ~TLandEventOwnerQuery() = default;
  virtual std::vector<TLandPeriodAreas> GetLandPeriodAreas() = 0;
  virtual bool GetImporting() const { return false; }
};
