/*
 * Checks the catalogue that TFieldDefList::Build fills: its sixteen entries in order, with type,
 * field, abbreviation and values, and how the entries answer questions about them. The first test
 * copies the list into plain rows and compares these with a table, under two locales. The others
 * look entries up by position (3 is "Rainfall Variation", 14 is "QT Mg"), so a changed catalogue
 * order breaks them too. Each test builds its own list, so the flags one test changes cannot reach
 * the next.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "export/overseer/field_def_list.h"

namespace {

// A plain copy of one entry. The values are held as pairs of index and caption, so two lists of
// them compare with == and a failure prints both.
struct TCatalogueRow {
  std::string Caption;
  TOSFieldType Type;
  std::string Field;
  std::string Abbrev;
  std::vector<std::pair<int, std::string>> Values;
};

std::vector<TCatalogueRow> Snapshot(const TFieldDefList& AList) {
  std::vector<TCatalogueRow> rows;
  for (int i = 0; i < AList.Count(); ++i) {
    const TFieldDef& def = AList.GetFieldDef(i);
    TCatalogueRow row{def.Caption, def.FieldType, def.OverseerField, def.Abbrev, {}};
    // Stores the value's own Index, not its position v: "Spray Effluent" counts from 0 while the
    // other entries count from 1.
    for (int v = 0; v < def.Count(); ++v) row.Values.emplace_back(def.GetValue(v).Index, def.GetValue(v).Caption);
    rows.push_back(row);
  }
  return rows;
}

// The whole catalogue, also built under a locale whose decimal separator is ",": the captions keep ".".
TEST(FieldDefList, BuildGivesTheCatalogueInOrderWhateverTheLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // The text setlocale returns may be overwritten by the next setlocale call, so it is copied
  // before the loop changes the locale.
  const std::string saved = old ? old : "C";
  for (const char* locale : {"C", "de_DE.UTF-8"}) {
    SCOPED_TRACE(locale);
    std::setlocale(LC_ALL, locale);  // may be missing; the catalogue must not change either way
    TFieldDefList list;
    list.Build();
    const std::vector<TCatalogueRow> rows = Snapshot(list);
    // An ASSERT, because the loop below indexes rows up to 15 and would read past the end of a
    // shorter list.
    ASSERT_EQ(rows.size(), 16u);
    const struct {
      int pos;
      const char* caption;
      TOSFieldType type;
      const char* field;
      const char* abbrev;
      std::vector<std::pair<int, std::string>> values;
    } kRows[] = {
        {0, "<None>", ftNull, "", "<", {{1, ""}}},
        {1, "Soil Type", ftBlockInt, "num_soil", "S", {{1, "Sedimentary"}, {2, "Volcanic"}, {3, "Pumice"},
         {4, "Podzols"}, {5, "Sands"}, {6, "Peats"}, {7, "Recent/YGE/BGE"}}},
        {2, "Rainfall", ftBlockFloat, "Rain", "R", {{1, "500"}, {2, "1000"}, {3, "1500"}}},
        {3, "Rainfall Variation", ftBlockInt, "num_RainSeason", "R", {{1, "Low"}, {2, "Moderate"}, {3, "High"}}},
        {4, "Temperature", ftBlockFloat, "MeanTemp", "T", {{1, "5"}, {2, "10"}, {3, "15"}}},
        {5, "Topography", ftBlockInt, "num_slope", "T", {{1, "Flat"}, {2, "Rolling"}, {3, "Easy"}, {4, "Steep"}}},
        {6, "PET", ftBlockInt, "num_AnnualPET", "P", {{1, "< 500"}, {2, "500-650"}, {3, "651-800"}, {4, "801-950"},
         {5, ">950"}}},
        {7, "PET Variation", ftBlockInt, "num_PETseason", "P", {{1, "Low"}, {2, "Moderate"}, {3, "High"}}},
        {8, "Hydrophobic Condition", ftBlockInt, "num_hydrophobicity", "H", {{1, "Never"}, {2, "Occasionally"},
         {3, "Frequently"}}},
        {9, "Drainage", ftBlockInt, "num_DrainageClass", "D", {{1, "Well"}, {2, "Moderately Well"}, {3, "Imperfect"},
         {4, "Poor"}, {5, "Very Poor"}}},
        {10, "Spray Effluent", ftSprayEff, "num_effapprate", "S", {{0, "None"}, {1, "Low rate"}, {2, "< 12 mm depth"},
         {3, "12-24 mm depth"}, {4, "> 24 mm depth"}}},
        {11, "Olsen P", ftBlockFloat, "olsenp", "P", {{1, "5.0"}, {2, "10.0"}, {3, "15.0"}}},
        {12, "QT K", ftBlockFloat, "qtK", "K", {{1, "5.0"}, {2, "10.0"}, {3, "15.0"}}},
        {13, "QT Ca", ftBlockFloat, "QTCa", "Ca", {{1, "5.0"}, {2, "10.0"}, {3, "15.0"}}},
        {14, "QT Mg", ftBlockFloat, "QTMg", "Mg", {{1, "10.0"}, {2, "20.0"}, {3, "30.0"}}},
        {15, "QT Na", ftBlockFloat, "QTna", "Na", {{1, "5.0"}, {2, "10.0"}, {3, "15.0"}}},
    };
    for (const auto& want : kRows) {
      SCOPED_TRACE(want.caption);
      const TCatalogueRow& got = rows[static_cast<size_t>(want.pos)];
      EXPECT_EQ(got.Caption, want.caption);
      EXPECT_EQ(got.Type, want.type);
      EXPECT_EQ(got.Field, want.field);
      EXPECT_EQ(got.Abbrev, want.abbrev);
      EXPECT_EQ(got.Values, want.values);
      // Numeric holds for ftBlockFloat alone: the ftBlockInt, ftSprayEff and ftNull entries must
      // answer false.
      EXPECT_EQ(list.GetFieldDef(want.pos).Numeric(), want.type == ftBlockFloat);
    }
  }
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(FieldDefList, IncludedValuesSkipTheLeftOutOnes) {
  TFieldDefList list;
  list.Build();
  TFieldDef& variation = list.GetFieldDef(3);
  EXPECT_EQ(variation.IncludedCount(), 3);
  // GetIncludedValue counts only the values still included. With "Low" out, 0 gives "Moderate", 1
  // gives "High" and 2 is past the end, so nullptr.
  variation.GetValue(0).Include = false;
  ASSERT_NE(variation.GetIncludedValue(0), nullptr);
  EXPECT_EQ(variation.GetIncludedValue(0)->Caption, "Moderate");
  EXPECT_EQ(variation.GetIncludedValue(1)->Caption, "High");
  EXPECT_EQ(variation.GetIncludedValue(2), nullptr);
  EXPECT_EQ(variation.IncludedCount(), 2);
  // Count and GetValue go by position and disregard Include, so this loop still reaches the value
  // left out above.
  for (int v = 0; v < variation.Count(); ++v) variation.GetValue(v).Include = false;
  EXPECT_EQ(variation.GetIncludedValue(0), nullptr);
  EXPECT_EQ(variation.IncludedCount(), 0);
}

TEST(FieldDefList, AsFloatReadsNumberCaptionsOnly) {
  TFieldDefList list;
  list.Build();
  EXPECT_EQ(list.GetFieldDef(3).GetValue(1).AsFloat(), 0);  // "Moderate"
  // Position 1 holds Index 2, and AsFloat reads the caption "1000", neither of these two numbers.
  EXPECT_EQ(list.GetFieldDef(2).GetValue(1).Index, 2);
  EXPECT_EQ(list.GetFieldDef(2).GetValue(1).AsFloat(), 1000);
  EXPECT_EQ(list.GetFieldDef(14).GetValue(2).AsFloat(), 30);
  EXPECT_EQ(list.GetFieldDef(0).GetValue(0).AsFloat(), 0);  // empty caption
}

TEST(FieldDefList, ClearFreesEntriesAndValues) {
  TFieldDefList list;
  TFieldDef& def = list.Add(ftBlockInt, "Drainage", "num_DrainageClass");
  // No abbreviation is passed to Add. In the catalogue it is often the caption's first letter, but
  // "Olsen P" has "P" and "QT Ca" has "Ca".
  EXPECT_EQ(def.Abbrev, "D");
  def.Add(1, "Well");
  // Clearing an entry drops its values but leaves the entry in the list. The reference def must
  // not be used once list.Clear() has run.
  def.Clear();
  EXPECT_EQ(def.Count(), 0);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  // A cleared list can be built again and holds the catalogue once.
  list.Build();
  EXPECT_EQ(list.Count(), 16);
}

}  // namespace
