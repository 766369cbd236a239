#pragma once

#include <set>

#include "model/land/pasture_type_use_query.h"

// A use query answering from a set of pasture types the test marks as in use.
class TFakePastureTypeUseQuery : public TPastureTypeUseQuery {
public:
  bool GetIsInUse(const TPastureType& AType) const override { return InUse.contains(&AType); }

  std::set<const TPastureType*> InUse;
};
