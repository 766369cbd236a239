#pragma once

#include <cstdint>

#include "model/stock/livestock_species.h"

// A tally of a mob's breeding females by litter size: dries, singles, twins and triplets, with the young that have
// no dam in the tally (orphans). The mob run keeps one for pregnancy and one for lactation. It turns a percentage of
// young into litter sizes with a fixed curve for sheep (other species have singles only), takes scanning results as
// they are, and stays consistent when dams or young leave the mob. Counts are head; rounding is halves to even.
class TLactation {
public:
  explicit TLactation(TSpecies ASpecies) : FSpecies(ASpecies) {}

  TSpecies GetSpecies() const { return FSpecies; }
  int32_t GetDries() const { return FDries; }
  void SetDries(int32_t AValue) { FDries = AValue; }
  int32_t GetSingles() const { return FSingles; }
  void SetSingles(int32_t AValue) { FSingles = AValue; }
  int32_t GetTwins() const { return FTwins; }
  void SetTwins(int32_t AValue) { FTwins = AValue; }
  int32_t GetTriplets() const { return FTriplets; }
  void SetTriplets(int32_t AValue) { FTriplets = AValue; }
  int32_t GetOrphans() const { return FOrphans; }
  void SetOrphans(int32_t AValue) { FOrphans = AValue; }

  int32_t Adults() const { return FDries + FSingles + FTwins + FTriplets; }
  // Changes the dries by the difference; a class driven below 0 passes its deficit to the next class up.
  void SetAdults(int32_t AValue);
  // Dams with young.
  int32_t Lacts() const { return FSingles + FTwins + FTriplets; }
  int32_t Offspring() const { return FOrphans + FSingles + 2 * FTwins + 3 * FTriplets; }
  // Moves dams between classes (and orphans last) until the young number AValue.
  void SetOffspring(int32_t AValue);
  // Young per 100 dams; 0 without dams.
  float Percent() const;

  void Assign(const TLactation& ALact);
  void Clear();
  // Clears all but the dries.
  void ClearLacts();
  void Combine(const TLactation& ALact);
  // Replaces the tally: AAdults dams with AOffspring young, spread by the litter-size curve.
  void Build(int32_t AAdults, int32_t AOffspring);
  // Replaces the tally by scanning results (dams found with 0 to 3 young) scaled to AAdults; orphans stay.
  void BuildFromScan(int32_t AAdults, int32_t AN0, int32_t AN1, int32_t AN2, int32_t AN3);
  void Add(int32_t AAdults, float APct);
  void AddFromScan(int32_t AAdults, int32_t AN0, int32_t AN1, int32_t AN2, int32_t AN3);
  void ApplyLoss(float APct);

  // Drafts; each returns the young that left with the drafted dams.
  // AX dams at random, with their young.
  int32_t DraftRandom(int32_t AX);
  // AX dams with young, with their young.
  int32_t DraftLact(int32_t AX);
  // AX dams; their young stay with the others (or as orphans). Returns 0.
  int32_t DraftAdults(int32_t AX);
  // AX dams, dries first; the young stay. Returns 0.
  int32_t DraftDriesPlus(int32_t AX);
  // AX dry dams. Returns 0.
  int32_t DraftDries(int32_t AX);
  // AX young; the dams stay.
  int32_t DraftLambs(int32_t AX);

private:
  // A negative class passes its deficit to the next one up (dries, singles, twins, triplets) and becomes 0; negative
  // triplets become 0.
  void CarryNegatives();

  TSpecies FSpecies;
  int32_t FDries = 0;
  int32_t FSingles = 0;
  int32_t FTwins = 0;
  int32_t FTriplets = 0;
  int32_t FOrphans = 0;
};
