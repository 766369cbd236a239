#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/text/month_names.h"

class TStockClassLine;

// One step of a naming line: the class name an animal takes and the month of the year (1-12) in which it takes it.
// The first rule of a line is the class at birth, and its month is not used. Created by its line, which owns it.
class TStockClassRule {
public:
  explicit TStockClassRule(TStockClassLine* AParent) : FParent(AParent) {}

  TStockClassLine* GetParent() const { return FParent; }
  int32_t GetMonth() const { return FMonth; }
  void SetMonth(int32_t AValue) { FMonth = AValue; }
  const std::string& GetNewStockClass() const { return FNewStockClass; }
  void SetNewStockClass(std::string AValue) { FNewStockClass = std::move(AValue); }

  // The scheme file's value: the month as two digits ("00" for the first rule of its line), then the class name.
  std::string GetAsString() const;
  // The first rule of a line takes month 7 whatever the text; any other takes the whole number of the first two
  // characters (TConvertError when they are not one). The class is the rest, at most 99 characters.
  void SetAsString(std::string_view AText);
  // Whether SetAsString takes AText for a rule that is not the first of its line.
  static bool HasMonth(std::string_view AText);

  std::string GetMonthAsString(const TMonthNames& ANames = TMonthNames::English()) const;
  // The first month whose full name is exactly AText; unchanged when none is.
  void SetMonthAsString(std::string_view AText, const TMonthNames& ANames = TMonthNames::English());
  bool GetLocked() const;

private:
  bool IsFirst() const;

  TStockClassLine* FParent;
  int32_t FMonth = 7;  // 1-12
  std::string FNewStockClass;
};
