#pragma once

#include <string_view>

class TUndoObject;

// What a transfer's references ask of a plan (the object a mob's plan, or a farm's plan, is): its enterprise by name
// and the index of a farmlet unit by name. The plan implements it; tests use a fake.
class TMobPlanQuery {
public:
  virtual ~TMobPlanQuery() = default;

  // The enterprise of that name (an object answering TMobEnterpriseQuery); none when none is.
  virtual TUndoObject* FindEnterpriseByName(std::string_view AName) const = 0;
  // The index of the farmlet unit of that name; -1 when none is.
  virtual int FindUnitByName(std::string_view AName) const = 0;
};
