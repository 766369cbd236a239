#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/stock/breed_type.h"
#include "model/stock/livestock_species.h"

class TEnterprise;
class TMemoryStream;
class TMob;
struct TParvolinContext;

// What the enterprise reader hands one class record of a Parvolin 4 stock enterprise.
struct TParvolinClassInput {
  int FClass = 0;              // stock-class index 0-29
  std::string FCaption;        // the mob's name
  TMob* FPredecessor = nullptr;  // the mob of the record this class ages from, or none
  float FWeaningWt = 0;        // kg
  bool FYoungStock = false;    // the enterprise's young-stock flag
  int FShear1 = 0;             // January-based shearing half-months of the record (sheep), 0 none
  int FShear2 = 0;
  int FVelvet = 0;             // July-based velvetting half-month (deer stags), 0 none
  float FAdjustMatureWt = 1;   // fractions
  float FAdjustWool = 1;
};

// The death numbers of an enterprise's mobs as its class records give and rewrite them, set on the mobs only where
// a later record reads a mob's model, and at the end of the enterprise: setting one runs the mob's model, and a
// record rewrites its predecessor's.
class TParvolinDeathNumbers {
public:
  void Set(TMob& AMob, int32_t ANumber);
  // Sets AMob's number if one waits; nothing otherwise.
  void ApplyTo(TMob& AMob);
  void ApplyAll();

private:
  std::vector<std::pair<TMob*, int32_t>> FWaiting;
};

// Reads one class record and turns it into a mob of AEnterprise with its opening group, gains, purchases, sales,
// shearings or velvetting and death number (and, in a short-term file, a "New " placeholder mob first). Returns the
// class mob, or none for an absent record. ACarriedDeaths passes from one record of the enterprise to the next.
// Opening weights of growing and mature classes run the predecessor's or the class mob's model, so records convert
// in file order.
TMob* ReadParvolinClass(TMemoryStream& AStream, const TParvolinContext& AContext, TEnterprise& AEnterprise,
                        const TParvolinClassInput& AInput, int32_t& ACarriedDeaths, TParvolinDeathNumbers& ADeaths);
// Passes over one class record as ReadParvolinClass reads it, converting nothing.
void SkipParvolinClass(TMemoryStream& AStream, const TParvolinContext& AContext);

// The two January-based half-months (0 none) of shearing record ARecord (1-9) of a sheep enterprise.
struct TParvolinShearing {
  int FFirst = 0;
  int FSecond = 0;
};
TParvolinShearing ReadParvolinShearing(TMemoryStream& AStream, int ARecord);

// The breed of a breed code of the product's tables; none for a code they do not list.
std::optional<TBreedType> ParvolinBreed(TSpecies ASpecies, int ACode);
