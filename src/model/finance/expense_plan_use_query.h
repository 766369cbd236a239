#pragma once

class TExpensePlan;

// Whether an expense plan is in use: whether some plan of its farm uses it (a plan naming none uses the farm's first
// expense plan). The farm's expense-plan list asks the query it is given and answers no while it has none.
class TExpensePlanUseQuery {
public:
  virtual ~TExpensePlanUseQuery() = default;
  virtual bool GetIsInUse(const TExpensePlan& APlan) const = 0;
};
