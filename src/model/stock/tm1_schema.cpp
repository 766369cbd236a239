/*
 * Decodes a stock code by arithmetic: the hundreds select a series and the last two digits a place
 * in it. Name, Sex and the age helpers start from SeriesPlace and fall back to a fixed answer when
 * it gives -1, while Species tests code ranges directly. The name tables, age offsets and sex
 * splits rely on the same order of places, so a change to one has to be matched in the others.
 * Nothing is stored between calls, so they may come in any order.
 */
#include "model/stock/tm1_schema.h"

#include <limits>

namespace {

// Marks a class without a defined age; Age hands it to callers unchanged instead of adding months
// to it.
constexpr int kUnaged = 999;
constexpr int32_t kFixedCode = 1066;

// The start and length of the listed series, in CodeByIndex order.
constexpr struct { int32_t First; int Count; } kListed[] = {
    {1100, 9}, {1300, 10}, {1400, 10}, {1500, 9}, {1600, 9}, {1700, 9}};

// Indexed by the place from SeriesPlace, so the order is part of the code numbering: 1101 has
// place 1, "2th Ewes".
constexpr const char* kSheepNames[9] = {"MA Ewes",    "2th Ewes",    "Ewe Lambs", "MA Wethers", "2th Wethers",
                                        "Wether Lambs", "MA Rams",   "2th Rams",  "Ram Lambs"};
// Shared by the beef and dairy series. The groups hold 4, 3 and 3 names, the split that IsOldest,
// IsYoungest and AgeOffset spell out place by place.
constexpr const char* kCattleNames[10] = {"MA Cows",      "2yr Heifers",     "Yearling Heifers", "Heifer Calves",
                                          "2yr+ Steers",  "Yearling Steers", "Steer Calves",     "MA Bulls",
                                          "Yearling Bulls", "Bull Calves"};
constexpr const char* kDeerNames[9] = {"MA Hinds",       "Yearling Hinds", "Weaner Hinds",
                                       "MA Stags",       "Yearling Stags", "Weaner Stags",
                                       "Breeding Stags", "Breeding Yearling Stags", "Breeding Weaner Stags"};

// Place of the code within its series (0 the first code), or -1 when the code is in no series.
int SeriesPlace(int32_t ACode, int& ASeries) {
  // Set even when the result is -1, so callers test the place before they use the series.
  ASeries = ACode / 100;
  const int place = ACode % 100;
  switch (ASeries) {
    case 11: case 12: case 15: case 16: case 17: return ACode >= 0 && place < 9 ? place : -1;
    case 13: case 14: return ACode >= 0 && place < 10 ? place : -1;
    default: return -1;
  }
}

// Each series is made of age groups of three (cattle: 4, 3, 3) running oldest first.
bool IsOldest(int32_t ACode) {
  // For cattle the groups start at places 0, 4 and 7, which no remainder by three would give,
  // hence the explicit list.
  int series;
  const int place = SeriesPlace(ACode, series);
  if (place < 0) return false;
  if (series == 13 || series == 14) return place == 0 || place == 4 || place == 7;
  return place % 3 == 0;
}

bool IsYoungest(int32_t ACode) {
  int series;
  const int place = SeriesPlace(ACode, series);
  if (place < 0) return false;
  if (series == 13 || series == 14) return place == 3 || place == 6 || place == 9;
  return place % 3 == 2;
}

// The class's age in months on 1 July, or kUnaged.
int AgeOffset(int32_t ACode) {
  int series;
  const int place = SeriesPlace(ACode, series);
  if (place < 0) return kUnaged;
  switch (series) {
    // The oldest class of a group covers animals of mixed ages, so it gets no offset. A negative
    // offset belongs to a class not yet born on 1 July: -2 reaches 0 in September.
    case 11: case 12: return place % 3 == 1 ? 10 : place % 3 == 2 ? -2 : kUnaged;
    case 13: case 14:
      switch (place) {
        case 1: return 22;
        case 2: case 5: case 8: return 10;
        case 3: case 6: case 9: return -2;
        default: return kUnaged;
      }
    default: return place % 3 == 1 ? 6 : place % 3 == 2 ? -6 : kUnaged;
  }
}

}  // namespace

// Walks the series, taking each length off the index until the rest falls inside one. Index 20
// becomes 11 after sheep and 1 after beef, which gives 1401.
int32_t TTM1Schema::CodeByIndex(int AIndex) {
  if (AIndex < 0) return 0;
  for (const auto& s : kListed) {
    if (AIndex < s.Count) return s.First + AIndex;
    AIndex -= s.Count;
  }
  return 0;
}

std::string TTM1Schema::Name(int32_t ACode) {
  int series;
  const int place = SeriesPlace(ACode, series);
  if (place < 0) return std::string();
  switch (series) {
    case 11: case 12: return kSheepNames[place];
    case 13: case 14: return kCattleNames[place];
    case 15: return std::string(kDeerNames[place]) + " (red)";
    case 16: return std::string(kDeerNames[place]) + " (wapiti)";
    default: return std::string(kDeerNames[place]) + " (fallow)";
  }
}

std::string TTM1Schema::LongName(int32_t ACode) { return std::to_string(ACode) + " " + Name(ACode); }

// Works on whole ranges, not on places, so a nameless code such as 1150 still counts as sheep.
TSpecies TTM1Schema::Species(int32_t ACode) {
  if (ACode >= 1100 && ACode <= 1299) return spSheep;
  if (ACode >= 1300 && ACode <= 1399) return spBeef;
  if (ACode >= 1400 && ACode <= 1499) return spDairy;
  if (ACode >= 1500 && ACode <= 1799) return spDeer;
  return spBeef;
}

TSexType TTM1Schema::Sex(int32_t ACode) {
  int series;
  const int place = SeriesPlace(ACode, series);
  if (place < 0) return sxHeifer;
  switch (series) {
    case 11: case 12: return place < 3 ? sxEwe : place < 6 ? sxWether : sxRam;
    case 13: return place < 4 ? sxHeifer : place < 7 ? sxSteer : sxBull;
    case 14: return place < 4 ? sxDairyHeifer : sxDairyBull;  // the dairy steer codes count as bulls
    default: return place < 3 ? sxHind : sxStag;
  }
}

int TTM1Schema::Age(int32_t ACode, int AMonth) {
  const int offset = AgeOffset(ACode);
  if (offset == kUnaged) return kUnaged;
  // The year runs from July, so January to June belong to its second half. With offset 10, July
  // gives 7 + 10 - 7 = 10 and the following June 6 + 10 + 5 = 21.
  return AMonth < 7 ? AMonth + offset + 5 : AMonth + offset - 7;
}

int32_t TTM1Schema::NextCode(int32_t ACode) {
  // A code read from a file may be any number: the ends of the range stay rather than wrap.
  if (ACode == kFixedCode || IsOldest(ACode) || ACode == std::numeric_limits<int32_t>::min()) return ACode;
  // Codes fall as animals get older: 1303 steps to 1302, 1301 and then 1300, where IsOldest stops
  // it.
  return ACode - 1;
}

int32_t TTM1Schema::PrevCode(int32_t ACode) {
  if (ACode == kFixedCode || IsOldest(ACode) || IsYoungest(ACode) || ACode == std::numeric_limits<int32_t>::max())
    return ACode;
  return ACode + 1;
}
