#pragma once

class TPlanFinancialData;
class TUndoObject;

// What an account asks of the plan that owns it: the plan's financial results over the whole run for all units (the
// list filled first when it is stale); nullptr when there are none. The plan answers it; tests use a fake.
class TAccountOwnerQuery {
public:
  virtual ~TAccountOwnerQuery() = default;
  virtual TPlanFinancialData* GetWholeRunFinancial() = 0;
};

// The nearest owner query on the chain AObject, parent, ... root; nullptr if none.
TAccountOwnerQuery* FindAccountOwner(const TUndoObject* AObject);
