#pragma once

class TPastureType;

// Whether a pasture type is in use: whether some pastoral block of some plan of the type's farm refers to it. The
// farm's pasture-type list asks the query it is given and answers no while it has none.
class TPastureTypeUseQuery {
public:
  virtual ~TPastureTypeUseQuery() = default;
  virtual bool GetIsInUse(const TPastureType& AType) const = 0;
};
