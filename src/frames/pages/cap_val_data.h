#pragma once

#include <memory>
#include <string>
#include <vector>

class TEnterprise;
class TSpeciesGroup;

// The stock of one mob at one moment of a capital value report: head, live weight per head (kg) and the capital
// value of them all (the farm's currency); the per-head and per-kg values are derived, 0 where their divisor is not
// positive.
class TCapValPoint {
public:
  float GetNumber() const { return FNumber; }
  void SetNumber(float AValue) { FNumber = AValue; }
  float GetLiveWt() const { return FLiveWt; }  // kg/head
  void SetLiveWt(float AValue) { FLiveWt = AValue; }
  float GetTotal() const { return FTotal; }
  void SetTotal(float AValue) { FTotal = AValue; }

  bool GetAny() const { return FNumber != 0; }
  float GetPerHead() const;  // currency/head
  float GetPerKg() const;    // currency/kg live weight

private:
  float FNumber = 0;
  float FLiveWt = 0;  // kg/head
  float FTotal = 0;
};

// One mob of a capital value report: its name and its stock at the opening and the close of the display range.
class TCapValRow {
public:
  const std::string& GetName() const { return FName; }
  void SetName(std::string AValue) { FName = std::move(AValue); }
  TCapValPoint& GetStart() { return FStart; }
  const TCapValPoint& GetStart() const { return FStart; }
  TCapValPoint& GetFinish() { return FFinish; }
  const TCapValPoint& GetFinish() const { return FFinish; }

  // Head at either end.
  bool GetAny() const { return FStart.GetAny() || FFinish.GetAny(); }
  float GetTotChange() const { return FFinish.GetTotal() - FStart.GetTotal(); }

private:
  std::string FName;
  TCapValPoint FStart;
  TCapValPoint FFinish;
};

// The rows of a capital value report, one per mob with head at either end of the display range, in the order of
// the mobs (and of their enterprises), built afresh by each fill from the mobs' period results; reading them runs
// the model on demand. Holds its rows; refers to nothing of the model once filled.
class TCapValData {
public:
  // Appends an empty row and returns it.
  TCapValRow& Add();
  void Clear();
  // The mobs of the enterprise, their period lists for the unit (-1 all units); rows without head at either end
  // are dropped.
  void FillFromEnterprise(TEnterprise& AEnterprise, int AUnit);
  // The same over every enterprise of the species group, in order.
  void FillFromGroup(TSpeciesGroup& AGroup, int AUnit);

  int GetCount() const { return static_cast<int>(FList.size()); }
  // std::out_of_range outside 0..Count-1.
  const TCapValRow& GetRow(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  float GetTotStart() const;
  float GetTotFinish() const;
  float GetTotChange() const { return GetTotFinish() - GetTotStart(); }
  // The name of the most characters, the first of equal lengths; empty without rows.
  std::string GetLongestName() const;

private:
  void AddMobs(TEnterprise& AEnterprise, int AUnit);
  void DropEmptyRows();

  std::vector<std::unique_ptr<TCapValRow>> FList;
};
