/*
 * Keeps a run of demand periods and answers questions about a range of days, counting only periods
 * that lie wholly inside it. Means are weighted by days, while supplement shares come from
 * unweighted sums over an ordered walk. The shares depend on the periods being in date order with
 * their end days set, so UpdatePeriodLengths belongs after the starts are filled in and before any
 * question about a range. The scaling methods overwrite the supplement layers in place.
 */
#include "model/periods/demand_period_list.h"

#include <algorithm>
#include <stdexcept>

#include "model/periods/demand_period_list_set.h"

namespace {

bool Within(const TDemandPeriod& APeriod, int ADate1, int ADate2) {
  return APeriod.GetStartDate() >= ADate1 && APeriod.GetEndDate() <= ADate2;
}

}  // namespace

TDemandPeriodList::TDemandPeriodList(TDemandPeriodListSet* AParent) : FParent(AParent) {}

TDemandPeriodList::~TDemandPeriodList() = default;

bool TDemandPeriodList::GetOverFeed() const { return FParent && FParent->GetOverFeed(); }

// Each period has its own allocation, so the returned reference stays valid while further periods
// are added, until Clear.
TDemandPeriod& TDemandPeriodList::Add() {
  FList.push_back(std::make_unique<TDemandPeriod>());
  return *FList.back();
}

void TDemandPeriodList::Clear() { FList.clear(); }

TDemandPeriod* TDemandPeriodList::GetPeriod(int AIndex) const {
  if (AIndex < 0 || AIndex >= GetCount()) throw std::out_of_range("Demand period index out of range.");
  return FList[static_cast<size_t>(AIndex)].get();
}

TDemandPeriod* TDemandPeriodList::GetByDate(int ADay) const {
  for (const auto& period : FList)
    if (period->GetStartDate() <= ADay && period->GetEndDate() >= ADay) return period.get();
  return nullptr;
}

float TDemandPeriodList::MaxDailyME() const {
  float result = 0;
  for (const auto& period : FList) result = std::max(result, period->GetDemand().GetDailyME());
  return result;
}

bool TDemandPeriodList::AnyMobSupp() const {
  return std::any_of(FList.begin(), FList.end(), [](const auto& P) { return P->GetSuppMob().GetAny(); });
}

bool TDemandPeriodList::AnyUnitSupp() const {
  return std::any_of(FList.begin(), FList.end(), [](const auto& P) { return P->GetSuppUnit().GetAny(); });
}

bool TDemandPeriodList::AnyFarmSupp() const {
  return std::any_of(FList.begin(), FList.end(), [](const auto& P) { return P->GetSuppFarm().GetAny(); });
}

// A period that only partly overlaps the range is left out whole, not cut to fit. Ten days at 50
// and twenty at 80 give (500 + 1600) / 30 = 70.
float TDemandPeriodList::GetDailyByType(TDemandType AType, int ADate1, int ADate2) const {
  double sum = 0, days = 0;
  for (const auto& period : FList) {
    if (!Within(*period, ADate1, ADate2)) continue;
    sum += static_cast<double>(period->GetByType(AType)) * period->GetDays();
    days += period->GetDays();
  }
  return days > 0 ? static_cast<float>(sum / days) : 0.0f;
}

template <class F>
void TDemandPeriodList::WalkWithin(int ADate1, int ADate2, F AVisit) const {
  // The periods follow each other in date order, so the walk starts at the first that starts on or after ADate1: an
  // earlier one that ends after ADate2 would stop it, but then so does that first one, which starts later still.
  const auto first = std::partition_point(FList.begin(), FList.end(),
                                          [ADate1](const auto& APeriod) { return APeriod->GetStartDate() < ADate1; });
  for (auto it = first; it != FList.end(); ++it) {
    // Stopping here instead of skipping relies on later periods ending later still.
    if ((*it)->GetEndDate() > ADate2) break;
    AVisit(**it);
  }
}

// Unit supplements of 30 and 10 against net demands of 60 and 20 give 40 / 80 = 0.5, whatever the
// lengths of the two periods. Dividing the sums lets a period without demand still add its
// supplement to the top.
void TDemandPeriodList::GetProportions(int ADate1, int ADate2, float& AUnitShare, float& AFarmShare) const {
  double unit = 0, net1 = 0, farm = 0, net2 = 0;
  WalkWithin(ADate1, ADate2, [&](const TDemandPeriod& APeriod) {
    unit += APeriod.GetSuppUnit().GetDailyME();
    net1 += APeriod.GetNetDemand1();
    farm += APeriod.GetSuppFarm().GetDailyME();
    net2 += APeriod.GetNetDemand2();
  });
  double unitShare = net1 > 0 ? unit / net1 : 0;
  double farmShare = net2 > 0 ? farm / net2 : 0;
  if (!GetOverFeed()) {
    unitShare = std::min(unitShare, 1.0);
    farmShare = std::min(farmShare, 1.0);
  }
  AUnitShare = static_cast<float>(unitShare);
  AFarmShare = static_cast<float>(farmShare);
}

float TDemandPeriodList::GetProportionByType(TDemandType AType1, TDemandType AType2, int ADate1, int ADate2) const {
  double top = 0, bottom = 0;
  WalkWithin(ADate1, ADate2, [&](const TDemandPeriod& APeriod) {
    top += APeriod.GetByType(AType1);
    bottom += APeriod.GetByType(AType2);
  });
  double share = bottom > 0 ? top / bottom : 0;
  if (!GetOverFeed()) share = std::min(share, 1.0);
  return static_cast<float>(share);
}

// NetDemand1 does not depend on the unit layer, so repeating the call with the same factor gives
// the same result. It does change NetDemand2, so unit supplements have to be scaled before
// ScaleFarmSupp if the farm layer is to cover what remains.
void TDemandPeriodList::ScaleUnitSupp(int ADate1, int ADate2, float AFactor) {
  for (const auto& period : FList)
    if (Within(*period, ADate1, ADate2))
      period->GetSuppUnit().SetDailyME(static_cast<float>(static_cast<double>(period->GetNetDemand1()) * AFactor));
}

void TDemandPeriodList::ScaleFarmSupp(int ADate1, int ADate2, float AFactor) {
  for (const auto& period : FList)
    if (Within(*period, ADate1, ADate2))
      period->GetSuppFarm().SetDailyME(static_cast<float>(static_cast<double>(period->GetNetDemand2()) * AFactor));
}

// Starts on days 1, 11 and 21 with AEndDate 30 give ends on 10, 20 and 30. Two periods with the
// same start leave the earlier one with 0 days.
void TDemandPeriodList::UpdatePeriodLengths(int AEndDate) {
  if (FList.empty()) return;
  for (size_t i = 0; i + 1 < FList.size(); ++i) FList[i]->SetEndDate(FList[i + 1]->GetStartDate() - 1);
  FList.back()->SetEndDate(AEndDate);
}
