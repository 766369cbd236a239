#pragma once

#include <memory>

#include "model/periods/period_set.h"

// A set of one kind of period with their results summed (Data, owned): made and worked out on the first read after the
// set was cleared, and kept. A list makes its sets again whenever it refreshes them, and most are never summed, so
// the result tree is not built before it is read. TPeriodT must answer GetData() with a node that TDataT can add.
template <class TPeriodT, class TDataT>
class TSummedPeriodSet : public TPeriodSet {
public:
  explicit TSummedPeriodSet(TPeriodList* AParentList)
      : TPeriodSet(AParentList) {}

  TDataT& GetData() const {
    if (!FData) FData = std::make_unique<TDataT>(static_cast<TPeriodSet*>(const_cast<TSummedPeriodSet*>(this)));
    if (!FData->GetIntact()) {
      FData->Clear();
      const int count = GetCount();
      for (int i = 0; i < count; ++i) FData->AddAdjacent(GetPeriod(i)->GetData(), i == 0, i == count - 1);
      FData->SetIntact(true);
    }
    return *FData;
  }
  TPeriodT* GetPeriod(int AIndex) const { return static_cast<TPeriodT*>(GetItem(AIndex)); }
  TPeriodT* First() const { return static_cast<TPeriodT*>(GetFirst()); }
  TPeriodT* Last() const { return static_cast<TPeriodT*>(GetLast()); }

  // The sum is worked out again on the next read: the periods' results changed, the set holds the same periods.
  void TouchData() {
    if (FData) FData->SetIntact(false);
  }

  void Clear() override {
    TPeriodSet::Clear();
    if (FData) FData->Clear();
  }
  // A new set has no sum until it is read.
  void Renew() override {
    TPeriodSet::Renew();
    FData.reset();
  }
  void SetDays(int ADays) override {
    TPeriodSet::SetDays(ADays);
    if (FData) FData->SetDays(static_cast<float>(ADays));
  }

private:
  mutable std::unique_ptr<TDataT> FData;  // none until the first read
};
