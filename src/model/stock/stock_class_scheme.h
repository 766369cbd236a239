#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/stock/sex_type.h"
#include "model/stock/livestock_species.h"

class TStockClassLine;
class TStockClassSchemeList;

// A stock-class naming scheme: for each of the fourteen sexes a line of class names by age (positions 0-13: "Ewes",
// "Rams", "Wethers", "Mixed Sheep", "Heifers/Cows", "Bulls", "Steers", "Mixed Beef", "Hinds", "Stags", "Mixed Deer",
// "Dairy Heifers/Cows", "Dairy Bulls", "Mixed Dairy"). Stored as an INI file, one section per line, one key per rule
// ("Rule0", "Rule1", ...); the scheme's name is not stored but taken from the file name. The built-in default scheme
// is locked and never saved. Owns its lines; a scheme in a list knows the list.
class TStockClassScheme {
public:
  static constexpr int kLineCount = 14;

  // Creates the fourteen lines, without rules.
  explicit TStockClassScheme(TStockClassSchemeList* AList = nullptr);
  ~TStockClassScheme();
  TStockClassScheme(const TStockClassScheme&) = delete;
  TStockClassScheme& operator=(const TStockClassScheme&) = delete;

  TStockClassSchemeList* GetList() const { return FList; }
  const std::string& GetName() const { return FName; }
  void SetName(std::string AValue) { FName = std::move(AValue); }
  bool GetLocked() const { return FLocked; }
  void SetLocked(bool AValue) { FLocked = AValue; }
  const std::string& GetFileName() const { return FFileName; }  // last loaded from; empty when built in or new
  // The name without the characters file names cannot hold, blanks kept.
  std::string FileSafeName() const;

  int Count() const { return static_cast<int>(FLines.size()); }
  TStockClassLine* GetLine(int AIndex) const;  // nullptr outside 0..Count-1
  TStockClassLine* GetLineBySex(TSexType ASex) const;  // nullptr for a value outside the fourteen sexes
  TStockClassLine* Add();
  void Clear();
  // Each line takes copies of the rules of ASource's line at the same place, and the name is copied; Locked and
  // FileName stay.
  void Assign(const TStockClassScheme& ASource);

  // The class name of an animal of ASex, AAge whole months old, in AMonth (1-12); "?" when its line has no rules.
  std::string GetClassBySexAgeMonth(TSexType ASex, int AAge, int AMonth) const;
  // The species of the first line group (sheep 0-3, beef 4-7, deer 8-10) holding the class name; spDairy otherwise.
  TSpecies GetSpeciesByName(std::string_view AClass) const;
  // Line position x 100 + rule index of the first rule carrying the name; 0 when none does.
  int IndexOf(std::string_view AClass) const;

  bool GetIsCurrent() const;
  // Makes the list's schemes of this name current (the last of them wins) and stores the name in the settings.
  void SetIsCurrent();

  // Appends the rules of each line's section, from Rule0 up to the first missing or empty key. A value that is not
  // a rule stops the load with TReadError naming the file and the key; the rules read before it stay.
  void LoadFromFile(const std::string& AFileName);
  // Writes every line's section in place of the old one; TIniWriteError when the file cannot be written.
  void SaveToFile(const std::string& AFileName) const;

private:
  TStockClassSchemeList* FList;
  std::string FName;
  bool FLocked = false;
  std::string FFileName;
  std::vector<std::unique_ptr<TStockClassLine>> FLines;
};
