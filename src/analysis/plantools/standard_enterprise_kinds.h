#pragma once

#include <span>
#include <string>

#include "model/stock/livestock_species.h"

// The fifteen kinds of standard enterprise, numbered 0 to 14: the one source of their names, species, base counts and
// captions for the generator, the Tools menu and the show-day window.
struct TStandardEnterpriseKind {
  const char* Name;         // the enterprise the kind makes
  TSpecies Species;
  int BaseCount;            // the size at which the kind's tables are written
  const char* MenuItem;     // the Tools menu item
  const char* MenuCaption;  // what the menu item reads
  const char* ShortName;    // the show-day reply's name
  const char* UnitSuffix;   // shown behind the show-day number field
};

constexpr int kStandardEnterpriseKinds = 15;

// The kinds in number order.
std::span<const TStandardEnterpriseKind> StandardEnterpriseKinds();
// The kind of that number; nullptr outside 0 to 14.
const TStandardEnterpriseKind* FindStandardEnterpriseKind(int AKind);
// The size the kind's tables are written at: 1000 for kinds 0, 1, 10 and 11, 100 for every other number.
int StandardBaseCount(int AKind);
// The number, a blank and the menu caption ("9 Steers - Weaners to 2 year old"); the number and a blank outside 0 to
// 14.
std::string StandardLongCaption(int AKind);
// Empty outside 0 to 14.
std::string StandardShortName(int AKind);
std::string StandardUnitSuffix(int AKind);
