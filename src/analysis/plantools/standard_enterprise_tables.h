#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

// The tables the standard enterprises are built from, one set per kind (standard_enterprise_kinds.h). Dates are a day
// and a month of the July-to-June year: July to December fall in the start year Y, January to June in Y + 1. A field
// left at kUnset (or a null name) is not set: the object keeps the default of a new one.

constexpr int kUnset = -1;
// An empty cell of a gain table.
constexpr float kNoGain = std::numeric_limits<float>::quiet_NaN();
// The event type of a row that stands for one death on the 16th of every month with a count in Monthly.
constexpr int kMonthlyDeaths = 1000;

struct TStandardMobRow {
  const char* Name;
  bool MixedAge = false;
  int StartAge = kUnset;  // months at the run's start; -2: born two months after it
  int Sex = kUnset;       // TSexType
  int Sire = kUnset;      // TBreedType
  int Dam = kUnset;       // TBreedType
  int32_t Number = 0;     // opening adults, head
  float LiveWt = 0;       // opening adults, kg; 0 not set
  float AdjustWool = 0;   // sheep; 0 not set
  const char* AgedFrom = nullptr;  // OpenState osAged with this OtherMob
  bool GrazedOn = false;           // Ownership osGrazedOn
  const char* Contract = nullptr;  // found by name among the farm's contracts
  bool Excluded = false;           // ExcludeRepro and ExcludeHealth
};

// Body-weight gains of the months July to June, kg per head per day; kNoGain sets nothing.
struct TStandardGainRow {
  const char* Mob;
  std::array<float, 12> Gains;
};

struct TStandardEventRow {
  const char* Mob;
  int Type;  // TMobEventType of a sale, purchase, shearing, death, transfer out or in; or kMonthlyDeaths
  int Day = 0;
  int Month = 0;
  // Disposals: the rule type, the Sell rule's verb, number, cut-off (kg live weight) and percent, the Keep rule's
  // number (verb svNumber, active), the sale's destination and a transfer out's destination mob.
  int RuleType = kUnset;
  int SellVerb = kUnset;
  int32_t Sell = kUnset;
  float CutOff = kUnset;
  float Percent = kUnset;
  int32_t Keep = kUnset;
  int Dest = kUnset;
  const char* ToMob = nullptr;
  // Purchases and transfers in: the adults' number, live weight, wool weight and actual price per head.
  int32_t Number = 0;
  float LiveWt = 0;
  float WoolWt = 0;
  float PricePerHead = 0;
  // kMonthlyDeaths: the deaths of each month from July; a month of 0 has none.
  std::array<int32_t, 12> Monthly = {};
};

struct TStandardMatingRow {
  const char* Dam;
  int Day;
  int Month;
  int32_t LactDays = kUnset;
  int Sire = kUnset;      // TBreedType of the Mate part
  float PregPct = kUnset;  // %
  float TailLoss = kUnset;  // %
  const char* MalesTo = nullptr;
  const char* FemalesTo = nullptr;
};

// A kind's tables, each made of parts shared between the variants of a kind, in the order they apply.
struct TStandardEnterpriseTables {
  std::vector<std::span<const TStandardMobRow>> Mobs;
  std::vector<std::span<const TStandardGainRow>> Gains;
  std::vector<std::span<const TStandardEventRow>> Events;
  std::vector<std::span<const TStandardMatingRow>> Matings;
};

// The tables of kind AKind (0 to 14); nullptr for any other number.
const TStandardEnterpriseTables* StandardEnterpriseTables(int AKind);
