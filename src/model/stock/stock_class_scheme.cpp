/*
 * Answers which class name an animal of a sex, age and month bears, and moves the naming rules
 * between memory and an INI file. A line's position ties everything together: the table gives it a
 * name and a sex, and the species lookup relies on fixed ranges of positions. The line's name
 * doubles as its section name, so loading and saving meet at the same place. Loading adds to the
 * rules already present and is meant for lines that are still empty.
 */
#include "model/stock/stock_class_scheme.h"

#include <utility>

#include "common/persist/read_error.h"
#include "common/text/text_utils.h"
#include "model/stock/stock_class_line.h"
#include "model/stock/stock_class_scheme_list.h"
#include "platform/ini/ini_file.h"

namespace {

// The lines by position: their names and the sexes they name.
constexpr struct { const char* Name; TSexType Sex; } kLines[TStockClassScheme::kLineCount] = {
    {"Ewes", sxEwe},          {"Rams", sxRam},          {"Wethers", sxWether},  {"Mixed Sheep", sxMixedSheep},
    {"Heifers/Cows", sxHeifer}, {"Bulls", sxBull},      {"Steers", sxSteer},    {"Mixed Beef", sxMixedBeef},
    {"Hinds", sxHind},        {"Stags", sxStag},        {"Mixed Deer", sxMixedDeer},
    {"Dairy Heifers/Cows", sxDairyHeifer}, {"Dairy Bulls", sxDairyBull}, {"Mixed Dairy", sxMixedDairy},
};

// Shared by LoadFromFile and SaveToFile, so that the keys written are the keys looked for.
std::string RuleKey(int AIndex) { return "Rule" + std::to_string(AIndex); }

}  // namespace

// The lines must be added in table order, because GetLineBySex uses the table position as the line
// index.
TStockClassScheme::TStockClassScheme(TStockClassSchemeList* AList) : FList(AList) {
  for (const auto& line : kLines) Add()->SetName(line.Name);
}

// Defined here because the header only declares TStockClassLine, and freeing the lines needs the
// full type.
TStockClassScheme::~TStockClassScheme() = default;

std::string TStockClassScheme::FileSafeName() const { return MakeFileSafeName(FName, true); }

TStockClassLine* TStockClassScheme::GetLine(int AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? FLines[static_cast<size_t>(AIndex)].get() : nullptr;
}

TStockClassLine* TStockClassScheme::GetLineBySex(TSexType ASex) const {
  for (int i = 0; i < kLineCount; ++i)
    if (kLines[i].Sex == ASex) return GetLine(i);
  return nullptr;
}

TStockClassLine* TStockClassScheme::Add() {
  FLines.push_back(std::make_unique<TStockClassLine>(this));
  return FLines.back().get();
}

void TStockClassScheme::Clear() { FLines.clear(); }

void TStockClassScheme::Assign(const TStockClassScheme& ASource) {
  if (&ASource == this) return;
  // Lines are paired by position up to the shorter count. Only the rules are copied, so each line
  // keeps its own name and section.
  for (int i = 0; i < Count() && i < ASource.Count(); ++i) GetLine(i)->Assign(*ASource.GetLine(i));
  FName = ASource.FName;
}

std::string TStockClassScheme::GetClassBySexAgeMonth(TSexType ASex, int AAge, int AMonth) const {
  const TStockClassLine* line = GetLineBySex(ASex);
  return line ? line->GetClassByAgeMonth(AAge, AMonth) : "?";
}

TSpecies TStockClassScheme::GetSpeciesByName(std::string_view AClass) const {
  const auto anyHolds = [&](int AFirst, int ALast) {
    for (int i = AFirst; i <= ALast; ++i)
      if (const TStockClassLine* line = GetLine(i); line && line->Contains(AClass)) return true;
    return false;
  };
  // The groups are tried in this order, so a name held by both a beef and a dairy line counts as
  // beef. The dairy lines are not searched.
  if (anyHolds(0, 3)) return spSheep;
  if (anyHolds(4, 7)) return spBeef;
  if (anyHolds(8, 10)) return spDeer;
  return spDairy;
}

int TStockClassScheme::IndexOf(std::string_view AClass) const {
  for (int i = 0; i < Count(); ++i) {
    const TStockClassLine& line = *GetLine(i);
    for (int r = 0; r < line.Count(); ++r)
      if (line.GetRule(r)->GetNewStockClass() == AClass) return i * 100 + r;
  }
  return 0;
}

bool TStockClassScheme::GetIsCurrent() const { return FList && FList->Current() == this; }

void TStockClassScheme::SetIsCurrent() {
  if (FList) FList->SetCurrentByName(FName);
}

void TStockClassScheme::LoadFromFile(const std::string& AFileName) {
  FFileName = AFileName;
  const TIniFile ini(AFileName);
  for (const auto& line : FLines) {
    for (int i = 0;; ++i) {
      const std::string key = RuleKey(i);
      // A missing key and an empty value both read as "", and either ends the line: with Rule0,
      // Rule1 and Rule3 present, Rule3 is not read.
      const std::string value = ini.ReadString(line->GetName(), key, "");
      if (value.empty()) break;
      // A rule after the first must start with its month; check before adding, so that the line keeps only the
      // rules read in full.
      if (line->Count() > 0 && !TStockClassRule::HasMonth(value))
        throw TReadError(AFileName, "The value of \"" + key + "\" in section \"" + line->GetName() +
                                        "\" does not start with a two-digit month.");
      // The rule must be in the line before its text is set, because SetAsString asks whether it
      // is the first. "00Ewe Lamb" as Rule0 thus gets month 7, not 0.
      line->Add()->SetAsString(value);
    }
  }
}

void TStockClassScheme::SaveToFile(const std::string& AFileName) const {
  TIniFile ini(AFileName);
  for (const auto& line : FLines) {
    if (line->Count() == 0) {
      // Without this, rules saved earlier would come back on the next load.
      ini.EraseSection(line->GetName());
      continue;
    }
    // The section is replaced as a whole, so that a line cut from four rules to two leaves no old
    // Rule2 and Rule3 behind.
    std::vector<std::pair<std::string, std::string>> keys;
    keys.reserve(static_cast<size_t>(line->Count()));
    for (int i = 0; i < line->Count(); ++i) keys.emplace_back(RuleKey(i), line->GetRule(i)->GetAsString());
    ini.ReplaceSection(line->GetName(), keys);
  }
}
