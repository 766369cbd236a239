#pragma once

#include <cstdint>
#include <string>

#include "model/stock/sex_type.h"
#include "model/stock/livestock_species.h"

// One of the program's 47 built-in stock classes (index 0-46): a sex at an age, with its names, its default ages and
// its default live weight, all from a fixed table. An index outside the table reads as an unnamed class of no age.
// Ages are months: DefaultAge the class's typical age, DefaultAge2 its age at the start of July (negative for young
// born after July). DefaultAgeClass is 1 young, 2 one-year, 3 older or 0 mixed.
class TStockClass {
public:
  static constexpr int kCount = 47;

  explicit TStockClass(int32_t AIndex = 0) : FIndex(AIndex) {}

  int32_t Index() const { return FIndex; }
  int32_t AsInteger() const { return FIndex; }
  void SetAsInteger(int32_t AValue) { FIndex = AValue; }

  std::string Name() const;
  // The name with "s" added; a calf class ends in "Calves"; the mixed sheep, cattle and deer classes keep their name.
  std::string PluralName() const;
  std::string AltName() const;  // the name in the R1/R2/R3 series of the beef classes
  std::string AltPluralName() const;
  std::string AgeCaption() const;  // "Lamb", "Hogget", "Calf", "Fawn", "1-Year", "2-Year", "3-Year" or "Adult"
  TSpecies Species() const;
  TSexType Sex() const;
  bool CanAge() const;
  bool CanWean() const;
  int DefaultAge() const;
  int DefaultAge2() const;
  int DefaultAgeClass() const;
  int DefaultLwt() const;  // kg
  int DBIndex() const;     // the class's number in data dumps

private:
  int32_t FIndex;  // 0-46
};
