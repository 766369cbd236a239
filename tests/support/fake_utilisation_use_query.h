#pragma once

#include <set>

#include "model/land/utilisation_use_query.h"

// A use query answering from a set of profiles the test marks as in use.
class TFakeUtilisationUseQuery : public TUtilisationUseQuery {
public:
  bool GetIsInUse(const TUtilisation& AProfile) const override { return InUse.contains(&AProfile); }

  std::set<const TUtilisation*> InUse;
};
