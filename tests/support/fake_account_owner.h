#pragma once

#include "common/persist/undo_object.h"
#include "model/finance/account_owner_query.h"
#include "model/finance/plan_financial_data.h"

// The owner of an account list for tests: a plan whose whole-run results (Data, or none when Empty) a test fills by
// hand. It counts the reads.
class TFakeAccountOwner : public TUndoObject, public TAccountOwnerQuery {
  UNDO_CLASS(TFakeAccountOwner, TUndoObject)
public:
  explicit TFakeAccountOwner(TUndoObject* AParent = nullptr) : TUndoObject(AParent) {}

  TPlanFinancialData* GetWholeRunFinancial() override {
    ++Reads;
    return Empty ? nullptr : &Data;
  }

  TPlanFinancialData Data{nullptr};
  bool Empty = false;
  int Reads = 0;
};
