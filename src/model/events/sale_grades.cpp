#include "model/events/sale_grades.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/events/sale.h"

float TSaleGrade::GetPricePerHead() const { return FOwner ? FOwner->ClassPricePerHead(CarcassWt) : 0; }

float TSaleGrade::GetPricePerKg() const { return CarcassWt != 0 ? GetPricePerHead() / CarcassWt : 0; }

TSaleGrade& TSaleGrades::Add() {
  FGrades.push_back(std::make_unique<TSaleGrade>(FParent));
  return *FGrades.back();
}

int32_t TSaleGrades::GetTotNumber() const {
  int32_t total = 0;
  for (const auto& grade : FGrades) total += grade->Number;
  return total;
}

float TSaleGrades::GetCarcassWt() const {
  const int32_t total = GetTotNumber();
  if (total <= 0) return 0;
  double sum = 0;
  for (const auto& grade : FGrades) sum += static_cast<double>(grade->Number) * grade->CarcassWt;
  return static_cast<float>(sum / total);
}

float TSaleGrades::GetPriceTotal() const {
  float total = 0;
  for (const auto& grade : FGrades) total += grade->GetPriceTotal();
  return total;
}

float TSaleGrades::GetPricePerHead() const {
  const int32_t total = GetTotNumber();
  return total > 0 ? GetPriceTotal() / static_cast<float>(total) : 0;
}

float TSaleGrades::GetPricePerKg() const { return GetCarcassWt() > 0 ? GetPricePerHead() / GetCarcassWt() : 0; }

void TSaleGrades::FixNumbers(int32_t ATarget) {
  // A negative target would take every grade to 0 and then find nothing left to take.
  const int32_t target = ATarget < 0 ? 0 : ATarget;
  const int32_t sum = GetTotNumber();
  if (sum == target || sum == 0) return;
  int64_t d = static_cast<int64_t>(sum) - target;
  const int count = GetCount();
  const int middle = count / 2;
  // Whole sweeps at once: each moves every grade with head by one, so a large difference costs no more than a small
  // one. Taking stops short of the sweep that would empty the smallest grade.
  int64_t withHead = 0;
  int32_t smallest = 0;
  for (const auto& grade : FGrades) {
    if (grade->Number <= 0) continue;
    smallest = withHead == 0 ? grade->Number : std::min(smallest, grade->Number);
    ++withHead;
  }
  const int64_t most = d > 0 ? smallest : INT32_MAX;
  const int64_t sweeps = withHead == 0 ? 0 : std::min<int64_t>((d < 0 ? -d : d) / withHead, most);
  for (auto& grade : FGrades)
    if (grade->Number > 0) grade->Number += static_cast<int32_t>(d > 0 ? -sweeps : sweeps);
  d += d > 0 ? -sweeps * withHead : sweeps * withHead;
  while (d != 0) {
    for (int step = 0; step < 2 * count + 1 && d != 0; ++step) {
      // middle, middle - 1, middle + 1, middle - 2, middle + 2, ...
      const int offset = (step + 1) / 2;
      const int i = step % 2 == 1 ? middle - offset : middle + offset;
      if (i < 0 || i >= count) continue;
      TSaleGrade& grade = *FGrades[static_cast<size_t>(i)];
      if (grade.Number <= 0) continue;
      if (d > 0) {
        --grade.Number;
        --d;
      } else {
        ++grade.Number;
        ++d;
      }
    }
  }
}
