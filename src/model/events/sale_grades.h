#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TSale;

// One carcass-weight grade of a works sale: the head that fall in it, their mean carcass weight (kg) and the range of
// the price class's increment it stands for, as the schedule labels it ("195 - 220").
class TSaleGrade {
public:
  explicit TSaleGrade(const TSale* AOwner) : FOwner(AOwner) {}

  int32_t Number = 0;
  float CarcassWt = 0;  // kg
  std::string RangeLabel;

  bool GetAny() const { return Number > 0; }
  // The works price of the sale's stock at this carcass weight, with the works charges.
  float GetPricePerHead() const;
  // 0 for a grade without a carcass weight (the run adds every increment, weighing only those with head).
  float GetPricePerKg() const;
  float GetPriceTotal() const { return GetPricePerHead() * static_cast<float>(Number); }

private:
  const TSale* FOwner;  // the sale that owns the grades; outlives them
};

// The grades of one works sale, rebuilt by the mob's run on every run: one per carcass-weight increment of the works
// price class. Owned by the sale (its Parent), never stored.
class TSaleGrades {
public:
  explicit TSaleGrades(const TSale* AParent) : FParent(AParent) {}
  TSaleGrades(const TSaleGrades&) = delete;
  TSaleGrades& operator=(const TSaleGrades&) = delete;

  const TSale* GetParent() const { return FParent; }
  // Appends an empty grade and returns it.
  TSaleGrade& Add();
  void Clear() { FGrades.clear(); }
  int GetCount() const { return static_cast<int>(FGrades.size()); }
  TSaleGrade& GetGrade(int AIndex) const { return *FGrades.at(static_cast<size_t>(AIndex)); }
  int32_t GetTotNumber() const;
  // The number-weighted mean carcass weight; 0 without head.
  float GetCarcassWt() const;
  float GetPriceTotal() const;
  float GetPricePerHead() const;
  float GetPricePerKg() const;
  // Moves the numbers one head at a time, from the middle grade outwards, until they add up to the target; grades
  // without head are passed over. A negative target counts as 0.
  void FixNumbers(int32_t ATarget);

private:
  const TSale* FParent;
  std::vector<std::unique_ptr<TSaleGrade>> FGrades;
};
