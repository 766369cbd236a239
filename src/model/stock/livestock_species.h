#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>

// The four kinds of livestock. Stored as one byte holding the ordinal.
enum TSpecies : uint8_t { spSheep = 0, spBeef = 1, spDeer = 2, spDairy = 3 };

constexpr int kSpeciesCount = 4;

// A set of species, one bit per TSpecies.
using TSpeciesSet = std::bitset<kSpeciesCount>;

inline TSpeciesSet SpeciesSetOf(std::initializer_list<TSpecies> ASpecies) {
  TSpeciesSet set;
  for (TSpecies species : ASpecies) set.set(species);
  return set;
}

// False for a value outside the four (a damaged byte).
inline bool SpeciesSetHas(const TSpeciesSet& ASet, TSpecies ASpecies) {
  return ASpecies < kSpeciesCount && ASet.test(ASpecies);
}

// "Sheep", "Beef", "Deer" or "Dairy". A value outside the four (a damaged byte) leaves AText as it was.
void SpeciesToString(TSpecies ASpecies, std::string& AText);
