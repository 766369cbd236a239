#include "model/periods/period_set.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "model/periods/period.h"

TPeriodSet::TPeriodSet(TPeriodList* AParentList) : FParentList(AParentList) {}

TPeriodSet::~TPeriodSet() = default;

void TPeriodSet::IndexOutOfRange() { throw std::out_of_range("Period set index out of range."); }

TPeriod* TPeriodSet::GetFirst() const {
  if (FList.empty()) throw std::out_of_range("An empty period set has no first period.");
  return FList.front();
}

TPeriod* TPeriodSet::GetLast() const {
  if (FList.empty()) throw std::out_of_range("An empty period set has no last period.");
  return FList.back();
}

double TPeriodSet::GetStartDate() const { return GetFirst()->GetStartDate(); }
double TPeriodSet::GetEndDate() const { return GetLast()->GetEndDate(); }
double TPeriodSet::GetMidDate() const { return std::trunc((GetStartDate() + GetEndDate()) / 2); }
int TPeriodSet::GetStartDateInt() const { return GetFirst()->GetStartDateInt(); }
int TPeriodSet::GetEndDateInt() const { return GetLast()->GetEndDateInt(); }

void TPeriodSet::AddPointer(TPeriod* APeriod) { FList.push_back(APeriod); }

void TPeriodSet::Reserve(int ACount) {
  if (ACount > 0) FList.reserve(FList.size() + static_cast<size_t>(ACount));
}

void TPeriodSet::Remove(const TPeriod* APeriod) { std::erase(FList, APeriod); }

void TPeriodSet::Clear() { FList.clear(); }

void TPeriodSet::Renew() {
  FList.clear();
  FCode = 0;
  FSubCode = 0;
  FDays = 0;
}

void TPeriodSet::UpdateDays() {
  if (FList.empty()) return;
  SetDays(GetEndDateInt() - GetStartDateInt() + 1);
}

void TPeriodSet::SetDays(int ADays) { FDays = ADays; }

void TPeriodSet::WriteJSON(TMemoryStream& /*AStream*/, const std::string& /*ATag*/, const std::string& /*AIndent*/,
                           const std::string& /*AComma*/, const std::string& /*ACode*/) const {}
