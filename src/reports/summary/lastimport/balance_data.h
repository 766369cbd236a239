#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/bitmap.h"

class TBalanceData;

// One row of the last import's balance check: a mob, its name as of the balance month, the plan's head count at the
// balance date and the head count the import reported for its adult groups.
class TBalanceRow {
public:
  static constexpr TColour kBalancedText = 0x000000;    // black
  static constexpr TColour kUnbalancedText = 0x0000FF;  // red

  explicit TBalanceRow(TBalanceData* AParent) : FParent(AParent) {}

  const std::string& GetEntName() const { return FEntName; }
  void SetEntName(const std::string& AValue) { FEntName = AValue; }
  const std::string& GetMobName() const { return FMobName; }
  void SetMobName(const std::string& AValue) { FMobName = AValue; }
  int32_t GetTovrelNum() const { return FTovrelNum; }  // head
  void SetTovrelNum(int32_t AValue) { FTovrelNum = AValue; }
  int32_t GetImportNum() const { return FImportNum; }  // head
  void SetImportNum(int32_t AValue) { FImportNum = AValue; }

  bool GetBalanced() const { return FTovrelNum == FImportNum; }
  // Black when balanced or in the section of unmatched mobs (which has no import count), else red.
  TColour GetTextColor() const;

private:
  TBalanceData* FParent;  // owns the row
  std::string FEntName;
  std::string FMobName;
  int32_t FTovrelNum = 0;
  int32_t FImportNum = 0;
};

// One section of the balance check: the mobs matched to import groups, or those that are not (fixed when made). Its
// rows keep the order they were added in; on the grid the section takes two heading rows above them, and nothing at
// all when it has no rows.
class TBalanceData {
public:
  explicit TBalanceData(bool AUnmatched) : FUnmatched(AUnmatched) {}

  bool GetUnmatched() const { return FUnmatched; }
  TBalanceRow& Add();
  void Clear() { FList.clear(); }
  // Raises std::out_of_range outside 0 .. Count − 1.
  TBalanceRow& GetRow(int AIndex) const;
  int Count() const { return static_cast<int>(FList.size()); }
  int RowCount() const { return FList.empty() ? 0 : Count() + 2; }
  // Every row balanced; true for an empty section.
  bool GetBalanced() const;

private:
  std::vector<std::unique_ptr<TBalanceRow>> FList;
  bool FUnmatched;
};
