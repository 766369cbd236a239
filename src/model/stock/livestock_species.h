#pragma once

#include <cstdint>
#include <string>

// The four kinds of livestock. Stored as one byte holding the ordinal.
enum TSpecies : uint8_t { spSheep = 0, spBeef = 1, spDeer = 2, spDairy = 3 };

constexpr int kSpeciesCount = 4;

// "Sheep", "Beef", "Deer" or "Dairy". A value outside the four (a damaged byte) leaves AText as it was.
void SpeciesToString(TSpecies ASpecies, std::string& AText);
