/*
 * Keeps the ordered rules of one sex and works out from them which class name an animal bears at a
 * given age. Each rule is created in place with a pointer back to its line. GetClassByAgeMonth
 * reads the rules front to back and never skips one, so they must stand from youngest class to
 * oldest.
 */
#include "model/stock/stock_class_line.h"

#include <cstdint>

#include "model/stock/stock_class_scheme.h"

TStockClassLine::TStockClassLine(TStockClassScheme* AParent, std::string AName)
    : FParent(AParent), FName(std::move(AName)) {}

TStockClassLine::~TStockClassLine() = default;

bool TStockClassLine::GetLocked() const { return FParent && FParent->GetLocked(); }

TStockClassRule* TStockClassLine::GetRule(int AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? FRules[static_cast<size_t>(AIndex)].get() : nullptr;
}

TStockClassRule* TStockClassLine::Add() {
  FRules.push_back(std::make_unique<TStockClassRule>(this));
  return FRules.back().get();
}

TStockClassRule* TStockClassLine::Add1(std::string AClass, int32_t AMonth) {
  TStockClassRule* rule = Add();
  rule->SetNewStockClass(std::move(AClass));
  rule->SetMonth(AMonth);
  return rule;
}

// Add1 builds new rules, so the copies have this line as their parent. A line assigned to itself
// must return first, or Clear would empty the source.
void TStockClassLine::Assign(const TStockClassLine& ASource) {
  if (&ASource == this) return;
  Clear();
  for (const auto& rule : ASource.FRules) Add1(rule->GetNewStockClass(), rule->GetMonth());
}

void TStockClassLine::Clear() { FRules.clear(); }

bool TStockClassLine::Contains(std::string_view AClass) const {
  for (const auto& rule : FRules)
    if (rule->GetNewStockClass() == AClass) return true;
  return false;
}

std::string TStockClassLine::GetClassByAgeMonth(int AAge, int AMonth) const {
  if (FRules.empty()) return "?";
  std::string result = FRules.front()->GetNewStockClass();
  if (FRules.size() == 1 || AAge <= 0) return result;

  // The birth month, 1-12.
  int month = static_cast<int>(((static_cast<int64_t>(AMonth) - AAge - 1) % 12 + 12) % 12 + 1);
  // A 14-month-old in September was born in July: the walk starts at August, meets a July rule on
  // its 12th step and ends two steps later, in the second class.
  size_t next = 1;
  int idle = 0;  // months walked since the pointer last moved
  for (int walked = 0; walked < AAge; ++walked) {
    month = month == 12 ? 1 : month + 1;
    const TStockClassRule& rule = *FRules[next];
    if (month == rule.GetMonth()) {
      result = rule.GetNewStockClass();
      if (next + 1 == FRules.size()) break;  // the last class holds from here on
      ++next;
      idle = 0;
    } else if (++idle > 12) {
      break;  // the pointed rule's month is none of the twelve: nothing changes any more
    }
  }
  return result;
}
