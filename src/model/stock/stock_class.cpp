/*
 * Answers questions about a stock class from one constant table, using the class index as the row
 * number. The accessors go through a single bounds-checked lookup, so an index outside the table
 * yields neutral values instead of a bad read. Plural names are built from the table's names, with
 * exceptions chosen by index, so the order of the rows is part of the logic.
 */
#include "model/stock/stock_class.h"

namespace {

// One row of the class table. The names are literals and must not be null, because the accessors
// build a std::string from them.
struct TClassInfo {
  const char* Name;
  const char* AltName;
  const char* AgeCaption;
  TSpecies Species;
  TSexType Sex;
  // In the table, the classes that cannot age are the adult ones, with both default ages 0; those
  // that can be weaned are the lambs, calves and fawns.
  bool CanAge, CanWean;
  // DefaultAge2 is negative for the classes that can be weaned. AgeGroup is 0 for the mixed
  // classes and 1 to 3 for the others.
  int DefaultAge, DefaultAge2, AgeGroup;
  int DefaultLwt;  // kg
  // Numbered 1 to 47 without repeats, in a different order from the rows: Mixed Lamb is row 30 but
  // has 10 here.
  int DBIndex;
};

// A row's position is its class index, and the index lists further down rely on it, so inserting
// or moving a row changes what they select. If kCount grows without a new row, the extra entry is
// zero-filled and its null names break Name().
constexpr TClassInfo kClasses[TStockClass::kCount] = {
    {"Ewe Lamb", "Ewe Lamb", "Lamb", spSheep, sxEwe, true, true, 6, -2, 1, 28, 1},  // 0
    {"Ewe Hogget", "Ewe Hogget", "Hogget", spSheep, sxEwe, true, false, 6, 10, 2, 50, 2},  // 1
    {"Ewe", "Ewe", "Adult", spSheep, sxEwe, false, false, 0, 0, 3, 62, 3},  // 2
    {"Ram Lamb", "Ram Lamb", "Lamb", spSheep, sxRam, true, true, 6, -2, 1, 28, 4},  // 3
    {"Ram Hogget", "Ram Hogget", "Hogget", spSheep, sxRam, true, false, 6, 10, 2, 50, 5},  // 4
    {"Ram", "Ram", "Adult", spSheep, sxRam, false, false, 0, 0, 3, 72, 6},  // 5
    {"Wether Lamb", "Wether Lamb", "Lamb", spSheep, sxWether, true, true, 6, -2, 1, 28, 7},  // 6
    {"Wether Hogget", "Wether Hogget", "Hogget", spSheep, sxWether, true, false, 6, 10, 2, 50, 8},  // 7
    {"Wether", "Wether", "Adult", spSheep, sxWether, false, false, 0, 0, 3, 55, 9},  // 8
    {"Heifer Calf", "R1 Heifer", "Calf", spBeef, sxHeifer, true, true, 8, -2, 1, 180, 13},  // 9
    {"1-Year Heifer", "R2 Heifer", "1-Year", spBeef, sxHeifer, true, false, 10, 10, 2, 380, 14},  // 10
    {"2-Year Heifer", "R3 Heifer", "2-Year", spBeef, sxHeifer, true, false, 22, 22, 3, 450, 15},  // 11
    {"Cow", "Cow", "Adult", spBeef, sxHeifer, false, false, 0, 0, 3, 480, 16},  // 12
    {"Bull Calf", "R1 Bull", "Calf", spBeef, sxBull, true, true, 8, -2, 1, 200, 17},  // 13
    {"1-Year Bull", "R2 Bull", "1-Year", spBeef, sxBull, true, false, 10, 10, 2, 420, 18},  // 14
    {"2-Year Bull", "R3 Bull", "2-Year", spBeef, sxBull, true, false, 22, 22, 3, 550, 19},  // 15
    {"Bull", "Bull", "Adult", spBeef, sxBull, false, false, 0, 0, 3, 600, 20},  // 16
    {"Steer Calf", "R1 Steer", "Calf", spBeef, sxSteer, true, true, 8, -2, 1, 190, 21},  // 17
    {"1-Year Steer", "R2 Steer", "1-Year", spBeef, sxSteer, true, false, 10, 10, 2, 400, 22},  // 18
    {"2-Year Steer", "R3 Steer", "2-Year", spBeef, sxSteer, true, false, 22, 22, 3, 500, 23},  // 19
    {"Steer", "Steer", "Adult", spBeef, sxSteer, false, false, 0, 0, 3, 500, 24},  // 20
    {"Hind Fawn", "Hind Fawn", "Fawn", spDeer, sxHind, true, true, 6, -6, 1, 35, 27},  // 21
    {"1-Year Hind", "1-Year Hind", "1-Year", spDeer, sxHind, true, false, 6, 6, 2, 55, 28},  // 22
    {"2-Year Hind", "2-Year Hind", "2-Year", spDeer, sxHind, true, false, 18, 18, 3, 70, 29},  // 23
    {"Hind", "Hind", "Adult", spDeer, sxHind, false, false, 0, 0, 3, 100, 30},  // 24
    {"Stag Fawn", "Stag Fawn", "Fawn", spDeer, sxStag, true, true, 6, -6, 1, 40, 31},  // 25
    {"1-Year Stag", "1-Year Stag", "1-Year", spDeer, sxStag, true, false, 6, 6, 2, 55, 32},  // 26
    {"2-Year Stag", "2-Year Stag", "2-Year", spDeer, sxStag, true, false, 18, 18, 3, 70, 33},  // 27
    {"3-Year Stag", "3-Year Stag", "3-Year", spDeer, sxStag, true, false, 30, 30, 3, 120, 34},  // 28
    {"Stag", "Stag", "Adult", spDeer, sxStag, false, false, 0, 0, 3, 120, 35},  // 29
    {"Mixed Lamb", "Mixed Lamb", "Lamb", spSheep, sxMixedSheep, true, true, 6, -2, 0, 28, 10},  // 30
    {"Mixed Hogget", "Mixed Hogget", "Hogget", spSheep, sxMixedSheep, true, false, 6, 10, 0, 50, 11},  // 31
    {"Mixed Calf", "R1 Mixed", "Calf", spBeef, sxMixedBeef, true, true, 8, -2, 0, 190, 25},  // 32
    {"Mixed Fawn", "Mixed Fawn", "Fawn", spDeer, sxMixedDeer, true, true, 6, -6, 0, 37, 36},  // 33
    {"Mixed Sheep", "Mixed Sheep", "Adult", spSheep, sxMixedSheep, false, false, 0, 0, 0, 55, 12},  // 34
    {"Mixed Cattle", "R2 Mixed", "Adult", spBeef, sxMixedBeef, false, false, 0, 0, 0, 500, 26},  // 35
    {"Mixed Deer", "1-Year Mixed", "Adult", spDeer, sxMixedDeer, false, false, 0, 0, 0, 100, 37},  // 36
    {"Heifer Calf", "Heifer Calf", "Calf", spDairy, sxDairyHeifer, true, true, 8, -2, 1, 180, 38},  // 37
    {"1-Year Heifer", "1-Year Heifer", "1-Year", spDairy, sxDairyHeifer, true, false, 10, 10, 2, 220, 39},  // 38
    {"2-Year Heifer", "2-Year Heifer", "2-Year", spDairy, sxDairyHeifer, true, false, 22, 22, 3, 350, 40},  // 39
    {"Cow", "Cow", "Adult", spDairy, sxDairyHeifer, false, false, 0, 0, 3, 495, 41},  // 40
    {"Bull Calf", "Bull Calf", "Calf", spDairy, sxDairyBull, true, true, 8, -2, 1, 200, 42},  // 41
    {"1-Year Bull", "1-Year Bull", "1-Year", spDairy, sxDairyBull, true, false, 10, 10, 2, 300, 43},  // 42
    {"2-Year Bull", "2-Year Bull", "2-Year", spDairy, sxDairyBull, true, false, 22, 22, 3, 490, 44},  // 43
    {"Bull", "Bull", "Adult", spDairy, sxDairyBull, false, false, 0, 0, 3, 600, 45},  // 44
    {"Mixed Calf", "Mixed Calf", "Calf", spDairy, sxMixedDairy, true, true, 8, -2, 0, 180, 46},  // 45
    {"Mixed Cattle", "Mixed Cattle", "Adult", spDairy, sxMixedDairy, false, false, 0, 0, 0, 495, 47},  // 46
};

// Stands in for an index outside the table. Its strings are empty, not null, so they convert to
// std::string. Species and sex still read as sheep and ewe, so they cannot reveal an unknown
// class; the empty name or the DBIndex of 0 can.
constexpr TClassInfo kUnknownClass = {"", "", "", spSheep, sxEwe, false, false, 0, 0, 0, 0, 0};

const TClassInfo& StockClassInfo(int32_t AIndex) {
  // Both bounds are needed because the index is signed. Either result has static storage, so the
  // reference stays valid.
  return AIndex >= 0 && AIndex < TStockClass::kCount ? kClasses[AIndex] : kUnknownClass;
}

bool IsCalfClass(int32_t AIndex) {
  switch (AIndex) {
    // These are the rows whose Name ends in "Calf", beef and dairy, mixed ones included. A new
    // calf class must be added here, or its plural becomes "Calfs".
    case 9: case 13: case 17: case 32: case 37: case 41: case 45: return true;
    default: return false;
  }
}

}  // namespace

// This and the accessors below look the row up at each call and keep nothing, so they follow
// FIndex and work for an unknown class too.
std::string TStockClass::Name() const { return StockClassInfo(FIndex).Name; }
std::string TStockClass::AltName() const { return StockClassInfo(FIndex).AltName; }
std::string TStockClass::AgeCaption() const { return StockClassInfo(FIndex).AgeCaption; }
TSpecies TStockClass::Species() const { return StockClassInfo(FIndex).Species; }
TSexType TStockClass::Sex() const { return StockClassInfo(FIndex).Sex; }
bool TStockClass::CanAge() const { return StockClassInfo(FIndex).CanAge; }
bool TStockClass::CanWean() const { return StockClassInfo(FIndex).CanWean; }
int TStockClass::DefaultAge() const { return StockClassInfo(FIndex).DefaultAge; }
int TStockClass::DefaultAge2() const { return StockClassInfo(FIndex).DefaultAge2; }
int TStockClass::DefaultAgeClass() const { return StockClassInfo(FIndex).AgeGroup; }
int TStockClass::DefaultLwt() const { return StockClassInfo(FIndex).DefaultLwt; }
int TStockClass::DBIndex() const { return StockClassInfo(FIndex).DBIndex; }

std::string TStockClass::PluralName() const {
  std::string name = Name();
  // An unknown class has an empty name; returning now keeps it from becoming "s".
  if (name.empty()) return name;
  switch (FIndex) {
    // These names already serve as plurals, so they must leave before the "s" is added.
    case 34: case 35: case 36: case 46: return name;  // "Mixed Sheep", "Mixed Cattle", "Mixed Deer"
    default: break;
  }
  if (IsCalfClass(FIndex)) {
    // Drops the "f" so that "ve" and the shared "s" below complete the word: "Heifer Calf",
    // "Heifer Cal", "Heifer Calve", "Heifer Calves".
    name.pop_back();  // "Calf" -> "Calves"
    name += "ve";
  }
  // The other names take a plain "s", such as "Ewe Hoggets" and "Cows".
  return name + "s";
}

std::string TStockClass::AltPluralName() const {
  // Rows 9 to 20 are beef, whose alternative names do not end in "Calf", so a plain "s" is enough:
  // row 9 gives "R1 Heifers" where PluralName gives "Heifer Calves".
  if ((FIndex >= 9 && FIndex <= 20) || FIndex == 30 || FIndex == 31 || FIndex == 33) return AltName() + "s";
  // The alternative names of these rows end in "Mixed" and stay unchanged: "R1 Mixed", "R2 Mixed",
  // "1-Year Mixed".
  if (FIndex == 32 || FIndex == 35 || FIndex == 36) return AltName();
  // In the remaining rows both names are the same, so the ordinary plural serves, including its
  // calf rule for dairy. An unknown index also arrives here and gives an empty string. If one of
  // these rows gets its own alternative name, it needs a case above.
  return PluralName();
}
