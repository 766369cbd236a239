/*
 * Keeps counts of dams by litter size in step with the number of young as either changes. Moving a
 * dam one class up or down changes the young by one and leaves the number of dams alone, so
 * several methods first scale the classes by a share, with rounding, and then shift single dams
 * until the young agree. One class takes the rounding remainder, and CarryNegatives clears up when
 * that remainder is below 0. Orphans absorb what the dams cannot carry.
 */
#include "model/stock/lactation.h"
#include "model/stock/single_precision.h"

#include <algorithm>

#include "common/number_format.h"

namespace {


int32_t Round(double AValue) { return RoundToInt32(AValue); }

}  // namespace

// The dries absorb the whole change first. With 2 dries and 5 singles, 3 adults leave the dries at
// -2, which CarryNegatives turns into 0 dries and 3 singles.
void TLactation::SetAdults(int32_t AValue) {
  FDries += AValue - Adults();
  CarryNegatives();
}

void TLactation::SetOffspring(int32_t AValue) {
  const int32_t d = AValue - Offspring();
  if (d < 0) {
    DraftLambs(-d);
    return;
  }
  // Each step recounts the shortage, so one dam can climb several classes. For 2 dries and a
  // target of 5, both become singles (2 young), both become twins (4), then one becomes a triplet
  // dam (5) and no orphan is needed.
  int32_t m = std::min(d, FDries);
  FDries -= m;
  FSingles += m;
  m = std::min(AValue - Offspring(), FSingles);
  FSingles -= m;
  FTwins += m;
  m = std::min(AValue - Offspring(), FTwins);
  FTwins -= m;
  FTriplets += m;
  FOrphans += AValue - Offspring();
}

float TLactation::Percent() const {
  const int32_t adults = Adults();
  return adults > 0 ? Single(static_cast<double>(Offspring()) * 100 / adults) : 0.0f;
}

void TLactation::Assign(const TLactation& ALact) {
  FSpecies = ALact.FSpecies;
  FDries = ALact.FDries;
  FSingles = ALact.FSingles;
  FTwins = ALact.FTwins;
  FTriplets = ALact.FTriplets;
  FOrphans = ALact.FOrphans;
}

void TLactation::Clear() {
  FDries = 0;
  ClearLacts();
}

void TLactation::ClearLacts() {
  FSingles = 0;
  FTwins = 0;
  FTriplets = 0;
  FOrphans = 0;
}

void TLactation::Combine(const TLactation& ALact) {
  FDries += ALact.FDries;
  FSingles += ALact.FSingles;
  FTwins += ALact.FTwins;
  FTriplets += ALact.FTriplets;
  FOrphans += ALact.FOrphans;
}

// The order matters, since a deficit may pass through several classes: dries -3, singles 1 and
// twins 5 end as 0, 0 and 3. The number of dams is kept unless the triplets themselves fall below
// 0.
void TLactation::CarryNegatives() {
  if (FDries < 0) {
    FSingles += FDries;
    FDries = 0;
  }
  if (FSingles < 0) {
    FTwins += FSingles;
    FSingles = 0;
  }
  if (FTwins < 0) {
    FTriplets += FTwins;
    FTwins = 0;
  }
  if (FTriplets < 0) FTriplets = 0;
}

void TLactation::Build(int32_t AAdults, int32_t AOffspring) {
  const int64_t limit = static_cast<int64_t>(AAdults) * (FSpecies == spSheep ? 3 : 1);
  const int32_t a = static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(AOffspring, limit)));
  Clear();
  // Leaves before the division; without dams the young are not kept as orphans either.
  if (AAdults == 0) return;
  const float c = Single(static_cast<double>(a) / AAdults);
  if (FSpecies != spSheep) {
    FSingles = a;
    FDries = AAdults - a;
    return;
  }
  const double cd = c;
  const double adults = AAdults;
  // Shares of triplet, twin and single dams at c young per dam. For 100 ewes with 150 young the
  // shares are about 0.016, 0.469 and 0.504, giving 2, 47 and 50 dams, 1 dry, and 150 young.
  const float t = c < 1 ? 0.0f : Single(0.3035 * cd * cd - 0.7095 * cd + 0.3973);
  const float w = c < 1 ? Single(0.025 * cd) : Single(-0.604 * cd * cd + 2.4069 * cd - 1.7821);
  const float s = c < 1 ? Single(0.95 * cd) : Single(0.2769 * cd * cd - 1.5837 * cd + 2.2566);
  FTriplets = std::max(0, Round(t * adults));
  FTwins = std::max(0, Round(w * adults));
  // Not held at 0 like the two above: the singles curve dips just under 0 near 2.9 young per dam,
  // and CarryNegatives then takes the deficit from the twins so that the dams still add up.
  FSingles = Round(s * adults);
  FDries = AAdults - FTriplets - FTwins - FSingles;
  CarryNegatives();

  // The young matched to the number given, not to the limited one.
  for (; Offspring() < AOffspring && FDries > 0; --FDries) ++FSingles;
  for (; Offspring() < AOffspring && FSingles > 0; --FSingles) ++FTwins;
  for (; Offspring() < AOffspring && FTwins > 0; --FTwins) ++FTriplets;
  for (; Offspring() > AOffspring && FTriplets > 0; --FTriplets) ++FTwins;
  for (; Offspring() > AOffspring && FTwins > 0; --FTwins) ++FSingles;
  for (; Offspring() > AOffspring && FSingles > 0; --FSingles) ++FDries;
  // Reached with every dam at triplets: 10 ewes given 35 young end as 10 triplet dams and 5
  // orphans.
  if (Offspring() < AOffspring) FOrphans = AOffspring - Offspring();
}

void TLactation::BuildFromScan(int32_t AAdults, int32_t AN0, int32_t AN1, int32_t AN2, int32_t AN3) {
  const double n = static_cast<double>(AN0) + AN1 + AN2 + AN3;
  if (n == 0) {
    Clear();
    FDries = AAdults;
    return;
  }
  FTriplets = Round(AN3 * static_cast<double>(AAdults) / n);
  FTwins = Round(AN2 * static_cast<double>(AAdults) / n);
  FSingles = Round(AN1 * static_cast<double>(AAdults) / n);
  // The dries take the rounding remainder, which can be negative: 5 dams scanned 0, 1, 1, 1 round
  // to 2 in each class with young, the dries become -1, and the singles drop to 1.
  FDries = AAdults - FTriplets - FTwins - FSingles;
  CarryNegatives();
}

// Spreads only the added dams by the curve; litters already in the tally are not spread again.
void TLactation::Add(int32_t AAdults, float APct) {
  TLactation added(FSpecies);
  added.Build(AAdults, Round(static_cast<double>(AAdults) * APct / 100));
  Combine(added);
}

void TLactation::AddFromScan(int32_t AAdults, int32_t AN0, int32_t AN1, int32_t AN2, int32_t AN3) {
  TLactation added(FSpecies);
  added.BuildFromScan(AAdults, AN0, AN1, AN2, AN3);
  Combine(added);
}

void TLactation::ApplyLoss(float APct) {
  SetOffspring(Round(static_cast<double>(Offspring()) * (100 - static_cast<double>(APct)) / 100));
}

int32_t TLactation::DraftRandom(int32_t AX) {
  if (AX == 0 || Adults() == 0) return 0;
  if (AX >= Adults()) {
    const int32_t young = Offspring();
    Clear();
    return young;
  }
  const int32_t adults = Adults();
  const int32_t young = Offspring();
  const double c = Single(1 - static_cast<double>(AX) / adults);
  const int32_t target = Round(young * c);
  FTriplets = Round(FTriplets * c);
  FTwins = Round(FTwins * c);
  FSingles = Round(FSingles * c);
  // Fixes the dams at exactly adults - AX whatever the rounding did; SetOffspring then brings the
  // young to their own scaled total.
  FDries = adults - AX - Lacts();
  CarryNegatives();
  SetOffspring(target);
  return young - Offspring();
}

int32_t TLactation::DraftLact(int32_t AX) {
  if (AX == 0 || Lacts() == 0) return 0;
  if (AX >= Lacts()) {
    const int32_t young = Offspring();
    ClearLacts();
    return young;
  }
  const int32_t lacts = Lacts();
  const int32_t young = Offspring();
  const double c = Single(1 - static_cast<double>(AX) / lacts);
  FTriplets = Round(FTriplets * c);
  FTwins = Round(FTwins * c);
  // The singles are the remainder here, as the dries must not change. Drafting 3 from 3 twin and 3
  // triplet dams rounds both to 2, so the singles become -1 and the twins end at 1.
  FSingles = lacts - AX - FTriplets - FTwins;
  CarryNegatives();
  return young - Offspring();
}

int32_t TLactation::DraftAdults(int32_t AX) {
  if (AX == 0 || Adults() == 0) return 0;
  const int32_t adults = Adults();
  const int32_t left = adults - AX;
  const int32_t young = Offspring();
  const double c = Single(static_cast<double>(left) / adults);
  FTriplets = Round(FTriplets * c);
  FTwins = Round(FTwins * c);
  FSingles = Round(FSingles * c);
  FDries = left - Lacts();
  CarryNegatives();
  // The young go back to the dams that stay.
  for (; Offspring() < young && FSingles > 0; --FSingles) ++FTwins;
  for (; Offspring() < young && FTwins > 0; --FTwins) ++FTriplets;
  // By now no singles or twins are left, so each dry dam takes up to three young before the next
  // is used.
  while (Offspring() < young && FDries > 0) {
    --FDries;
    ++FSingles;
    if (Offspring() < young) {
      --FSingles;
      ++FTwins;
    }
    if (Offspring() < young) {
      --FTwins;
      ++FTriplets;
    }
  }
  if (Offspring() < young) FOrphans += young - Offspring();
  return 0;
}

int32_t TLactation::DraftDriesPlus(int32_t AX) {
  if (AX == 0) return 0;
  if (AX < FDries) {
    FDries -= AX;
    return 0;
  }
  // With AX equal to the dries, DraftAdults gets 0 and changes nothing.
  const int32_t dries = FDries;
  FDries = 0;
  DraftAdults(AX - dries);
  return 0;
}

int32_t TLactation::DraftDries(int32_t AX) {
  if (AX != 0 && FDries != 0) FDries = AX >= FDries ? 0 : FDries - AX;
  return 0;
}

int32_t TLactation::DraftLambs(int32_t AX) {
  if (AX == 0 || Offspring() == 0) return 0;
  const int32_t young = Offspring();
  if (AX >= young) {
    // Must come before ClearLacts, which zeroes the classes being counted.
    FDries += Lacts();
    ClearLacts();
    return young;
  }
  const int32_t target = std::max(0, young - AX);
  // A first estimate moves the share f of each class down one, including dams just arrived from
  // above; the loops below correct it to the exact target.
  const double f = Single(static_cast<double>(AX) / young);
  int32_t k = Round(FTriplets * f);
  FTriplets -= k;
  FTwins += k;
  k = Round(FTwins * f);
  FTwins -= k;
  FSingles += k;
  k = Round(FSingles * f);
  FSingles -= k;
  FDries += k;
  while (Offspring() > target) {
    if (FTriplets > 0) {
      --FTriplets;
      ++FTwins;
    }
    if (Offspring() > target && FTwins > 0) {
      --FTwins;
      ++FSingles;
    }
    if (Offspring() > target && FSingles > 0) {
      --FSingles;
      ++FDries;
    }
    // Orphans go last, once no dam has young left.
    if (Offspring() > target && Lacts() == 0) FOrphans -= Offspring() - target;
  }
  // Rounding can take too many: one triplet dam losing 2 of 3 has f = 0.667, so each k is 1 and
  // she ends dry; this loop makes her a single again.
  while (Offspring() < target) {
    if (FDries > 0) {
      --FDries;
      ++FSingles;
    }
    if (Offspring() < target && FSingles > 0) {
      --FSingles;
      ++FTwins;
    }
    if (Offspring() < target && FTwins > 0) {
      --FTwins;
      ++FTriplets;
    }
    if (Offspring() < target && FDries == 0 && FSingles == 0 && FTwins == 0) FOrphans += target - Offspring();
  }
  return young - Offspring();
}
