#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/pvl_writer.h"

// Parvolin 4 files built with the test writer: the converter's fuzz seeds, the hill-farm fixture and the scaled file
// of the benchmark.

// A class record with numbers, weights, gains, one purchase and two sales.
inline TPvlClass PvlSampleClass(int32_t ANumber, int16_t AWeight, int16_t AGain) {
  TPvlClass c;
  c.N[1] = ANumber;
  c.N[2] = ANumber;
  c.N[4] = ANumber / 50;
  c.N[8] = ANumber / 100;
  c.W1 = AWeight;
  c.W2 = 40;
  for (int p = 1; p <= 12; ++p) c.G[static_cast<size_t>(p)] = AGain;
  c.Purchases[3] = ANumber / 10;
  c.PurchaseWt[3] = static_cast<int16_t>(AWeight * 10);
  c.Sales1[8] = ANumber / 5;
  c.Sales2[11] = ANumber / 4;
  c.Flags[3] = 0x10;
  c.Flags[8] = 0x02;
  c.Flags[11] = 0x04;
  return c;
}

// An enterprise of kind 1-3 with every class present but those in AAbsent (0-based record numbers).
inline TPvlEnterprise PvlSampleEnterprise(uint8_t AKind, const std::string& AName, std::vector<int> AAbsent = {}) {
  TPvlEnterprise e;
  e.Name = AName;
  e.Kind = AKind;
  e.Dam = 2;
  e.Sire = 6;
  e.Weaning = {0, 28, 0, 30, 0, 29};
  if (AKind == 2) e.Weaning = {0, 180, 0, 200, 0, 190};
  if (AKind == 3) e.Weaning = {45, 50, 0, 0, 0, 0};
  for (auto& s : e.Shearing) s = {2, 60, 250};
  e.Velvet = {14, 15, 15, 16};
  const int count = AKind == 1 ? 9 : AKind == 2 ? 15 : 10;
  const int16_t weight = AKind == 1 ? 45 : AKind == 2 ? 400 : 90;
  const int16_t gain = AKind == 1 ? 120 : AKind == 2 ? 600 : 150;
  for (int i = 0; i < count; ++i) {
    TPvlClass c = PvlSampleClass(AKind == 1 ? 400 : 60, weight, gain);
    // The mature-weight-curve classes hold live weights (sheep in tenths) rather than gains.
    if (AKind == 1 && (i == 2 || i == 5 || i == 8))
      for (int p = 1; p <= 12; ++p) c.G[static_cast<size_t>(p)] = static_cast<int16_t>(600 + 5 * p);
    if (AKind == 2 && i == 3)
      for (int p = 1; p <= 12; ++p) c.G[static_cast<size_t>(p)] = static_cast<int16_t>(450 + p);
    for (int a : AAbsent) c.Absent = c.Absent || a == i;
    e.Classes.push_back(c);
  }
  return e;
}

inline TPvlBlock PvlSampleBlock(const std::string& AName, int ACrops) {
  TPvlBlock b;
  b.Name = AName;
  b.Area = 80;
  b.PastureType = 2;
  for (int p = 1; p <= 12; ++p) b.Growth[static_cast<size_t>(p)] = static_cast<int16_t>(100 + 40 * (p % 6));
  b.NArea[4] = 20;
  b.NRate[4] = 300;
  b.NResponse[4] = 100;
  for (int c = 0; c < ACrops; ++c)
    b.Crops.push_back({static_cast<uint8_t>(1 + c % 3), static_cast<int16_t>(21 + c % 3), 17, 20, 3, 4, 0, 40});
  return b;
}

inline void PvlSampleFeeds(TPvlFile& AFile) {
  AFile.Feeds[0] = {true, "Kale", "t DM", 1000, 14, 115, 9, 600, 0, 0, 0};
  AFile.Feeds[1] = {true, "Pasture Silage", "bale", 500, 35, 100, 0, 0, 45, 0, 50};
  AFile.Feeds[2] = {true, "Hay", "bale", 25, 85, 90, 0, 0, 12, 11, 0};
  AFile.Feeds[8] = {true, "Turnips", "t DM", 1000, 10, 120, 12, 550, 0, 0, 0};
  AFile.Feeds[15] = {true, "Barley", "t", 1000, 87, 125, 0, 0, 0, 0, 380};
}

inline void PvlSamplePrices(TPvlFile& AFile) {
  for (size_t i = 0; i < 14; ++i) AFile.Prices.Lamb[i] = static_cast<int16_t>(500 + 10 * i);
  for (size_t i = 0; i < 27; ++i) AFile.Prices.Cattle[i] = static_cast<int16_t>(250 + 5 * i);
  for (size_t i = 0; i < 24; ++i) AFile.Prices.Deer[i] = static_cast<int16_t>(700 + 5 * i);
  for (auto* t : {&AFile.Prices.LambFactors, &AFile.Prices.CattleFactors, &AFile.Prices.DeerFactors}) t->fill(100);
  AFile.Prices.Velvet = {60, 70, 80, 90, 100, 0};
  for (size_t i = 0; i < 18; ++i) AFile.Prices.SheepStore[i] = static_cast<int16_t>(i % 2 ? 900 : 1200);
  for (size_t i = 0; i < 26; ++i) AFile.Prices.CattleStore[i] = static_cast<int16_t>(i % 2 ? 800 : 1000);
  for (size_t i = 0; i < 18; ++i) AFile.Prices.DeerStore[i] = static_cast<int16_t>(i % 2 ? 700 : 900);
  AFile.Prices.Wool = {650, 0, 500, 0, 400, 0};
  AFile.Prices.Shearing = {150, 200, 250, 250, 300, 350};
  AFile.Prices.VelvetCost = 500;
  AFile.Prices.Nitrogen[0] = 120;
  AFile.Prices.Health = {8, 40, 25};
  AFile.CattleDressing = {520, 515, 510, 505, 500, 495};
  AFile.DeerDressing = {560, 555, 550, 545, 540, 535};
}

// A hill farm of version 4080, short term from January: a sheep and a beef enterprise with some classes absent, two
// blocks with crops and nitrogen, prices, five feeds and two supplement records.
inline TPvlFile PvlHillFarm() {
  TPvlFile file;
  file.Version = 4080;
  file.Description = "Hill country";
  file.ShortTerm = 1;
  file.StartPosition = 7;
  file.InitialCover = 1800;
  file.Enterprises.push_back(PvlSampleEnterprise(1, "Flock", {3, 4, 5, 6, 7, 8}));
  file.Enterprises.push_back(PvlSampleEnterprise(2, "Cattle", {4, 5, 6, 7, 8, 9, 10, 11, 14}));
  file.Blocks.push_back(PvlSampleBlock("Home", 2));
  file.Blocks.push_back(PvlSampleBlock("Back", 1));
  PvlSamplePrices(file);
  PvlSampleFeeds(file);
  file.Supplements = {{2, 1.5}, {3, 0.8}};
  return file;
}

struct TPvlSeed {
  const char* FFile;
  std::function<TPvlFile()> FBuild;
};

// The seeds of the predecessor_file fuzz target: each version threshold, both terms, all kinds, absent records,
// blocks with crops and supplements.
inline std::vector<TPvlSeed> PvlSeeds() {
  auto empty = [](uint16_t AVersion) {
    return [AVersion] {
      TPvlFile f;
      f.Version = AVersion;
      PvlSampleFeeds(f);
      return f;
    };
  };
  auto oneOfEach = [](uint16_t AVersion, uint8_t AShortTerm) {
    return [AVersion, AShortTerm] {
      TPvlFile f;
      f.Version = AVersion;
      f.ShortTerm = AShortTerm;
      f.StartPosition = 4;
      f.InitialCover = 1500;
      f.Enterprises = {PvlSampleEnterprise(1, "Sheep", {1}), PvlSampleEnterprise(2, "Beef", {0, 13}),
                       PvlSampleEnterprise(3, "Deer", {2})};
      f.Blocks = {PvlSampleBlock("Flats", 3)};
      f.Records21 = 1;
      f.Records61 = 1;
      PvlSamplePrices(f);
      PvlSampleFeeds(f);
      f.Supplements = {{3, 1.0}};
      return f;
    };
  };
  return {
      {"empty_4000.pvl", empty(4000)},
      {"empty_4010.pvl", empty(4010)},
      {"all_kinds_4059_long.pvl", oneOfEach(4059, 0)},
      {"all_kinds_4060_short.pvl", oneOfEach(4060, 1)},
      {"all_kinds_4079_long.pvl", oneOfEach(4079, 0)},
      {"all_kinds_4080_short.pvl", oneOfEach(4080, 1)},
      {"hill_4080.pvl", PvlHillFarm},
  };
}
