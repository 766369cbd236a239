#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/stock/stock_class_rule.h"

class TStockClassScheme;

// The naming rules of one sex: the class at birth, then each later class with the month it starts in. Its name is
// the scheme file's section name. Owns its rules; belongs to a scheme.
class TStockClassLine {
public:
  explicit TStockClassLine(TStockClassScheme* AParent, std::string AName = std::string());
  ~TStockClassLine();
  TStockClassLine(const TStockClassLine&) = delete;
  TStockClassLine& operator=(const TStockClassLine&) = delete;

  TStockClassScheme* GetParent() const { return FParent; }
  const std::string& GetName() const { return FName; }
  void SetName(std::string AValue) { FName = std::move(AValue); }
  bool GetLocked() const;

  int Count() const { return static_cast<int>(FRules.size()); }
  TStockClassRule* GetRule(int AIndex) const;  // nullptr outside 0..Count-1
  TStockClassRule* Add();                      // month 7, no class
  TStockClassRule* Add1(std::string AClass, int32_t AMonth);
  // This line's rules become copies of ASource's.
  void Assign(const TStockClassLine& ASource);
  void Clear();
  bool Contains(std::string_view AClass) const;

  // The class of an animal AAge whole months old in AMonth (1-12): its birth class, moved on to each later rule in
  // turn whenever the walk from its birth month reaches that rule's month. "?" when the line has no rules.
  std::string GetClassByAgeMonth(int AAge, int AMonth) const;

private:
  TStockClassScheme* FParent;
  std::string FName;
  std::vector<std::unique_ptr<TStockClassRule>> FRules;
};
