#pragma once

#include <memory>

#include "model/periods/period_list.h"
#include "model/periods/period_sets.h"

class TUndoObject;

// The readers of a period list typed to its period class TP and set class TS. Every reader first fills the list when
// it is not intact (RunIfNeeded); during the fill they read the list as it stands.
template <class TP, class TS>
class TTypedPeriodList : public TPeriodList {
public:
  explicit TTypedPeriodList(TUndoObject* AParent) : TPeriodList(AParent, TPeriodSet::ClassOf<TS>()) {}

  // A new empty period appended, or inserted directly after AAfter (which must be in the list).
  TP& Add() {
    auto period = std::make_unique<TP>(this);
    TP& result = *period;
    TPeriodList::Add(std::move(period));
    return result;
  }
  TP& AddAfter(const TP& AAfter) {
    auto period = std::make_unique<TP>(this);
    TP& result = *period;
    TPeriodList::AddAfter(&AAfter, std::move(period));
    return result;
  }

  // A new empty period in the place of the one at AIndex (TPeriodList::Replace).
  TP& Renew(int AIndex) {
    auto period = std::make_unique<TP>(this);
    TP& result = *period;
    TPeriodList::Replace(AIndex, std::move(period));
    return result;
  }

  void RunIfNeeded1() { RunIfNeeded(); }
  int Count() {
    RunIfNeeded();
    return GetCount();
  }
  TP* GetPeriod(int AIndex) {
    RunIfNeeded();
    return static_cast<TP*>(GetItem(AIndex));
  }
  TP* GetByDate(double ADate) {
    RunIfNeeded();
    return static_cast<TP*>(TPeriodList::GetByDate(ADate));
  }
  TP* GetByStartDate(double ADate) {
    RunIfNeeded();
    return static_cast<TP*>(TPeriodList::GetByStartDate(ADate));
  }
  TP* GetByEndDate(double ADate) {
    RunIfNeeded();
    return static_cast<TP*>(TPeriodList::GetByEndDate(ADate));
  }
  TS& GetAll() {
    RunIfNeeded();
    return static_cast<TS&>(TPeriodList::GetAll());
  }
  TS& GetDisplay() {
    RunIfNeeded();
    return static_cast<TS&>(TPeriodList::GetDisplay());
  }
  // The month (ASubCode 0) or ten-day part; null for a month before the run range's first year.
  TS* GetMonthByCode(int ACode, int ASubCode) { return GetMonthByCodeOffset(ACode, ASubCode, false); }
  // As GetMonthByCode, moved on by OffsetYears when AIsOffset.
  TS* GetMonthByCodeOffset(int ACode, int ASubCode, bool AIsOffset) {
    RunIfNeeded();
    return static_cast<TS*>(GetMonthsByCode().GetOffset(ACode, ASubCode, AIsOffset));
  }
};
