#pragma once

#include <cstdint>
#include <string>

#include "model/stock/sex_type.h"
#include "model/stock/livestock_species.h"

// The TM1 stock codes: a fixed four-digit numbering of stock classes grouped by species and sex (1100 sheep, 1300
// beef, 1400 dairy, 1500/1600/1700 red, wapiti and fallow deer; 1200 is a second sheep series outside the listed 56),
// each group running from its oldest class down to its youngest. A mob ages its code a year at a time with NextCode
// and PrevCode. 1066 is a code without a name that neither step changes. Stateless: every operation is static.
class TTM1Schema {
public:
  static int Count() { return 56; }
  static int32_t CodeByIndex(int AIndex);  // the listed code, or 0 outside 0..55

  static std::string Name(int32_t ACode);      // empty for a code without a name
  static std::string LongName(int32_t ACode);  // "<code> <name>"
  static TSpecies Species(int32_t ACode);      // spBeef for any code outside the series
  static TSexType Sex(int32_t ACode);          // sxHeifer for any code outside the series
  // The expected age in months at AMonth (1-12): the class's age on 1 July plus the months since; 999 for a code
  // without an age.
  static int Age(int32_t ACode, int AMonth);
  static int32_t NextCode(int32_t ACode);  // one year older; an oldest code stays
  static int32_t PrevCode(int32_t ACode);  // one year younger; an oldest or youngest code stays
};
