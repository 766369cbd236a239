#pragma once

#include <set>

#include "model/feed/feed_use_query.h"
#include "support/test_farm.h"

// A test farm that answers the feed-use query from a set of feeds the test marks as in use.
class TFeedUseTestFarm : public TTestFarm, public TFeedUseQuery {
  UNDO_CLASS(TFeedUseTestFarm, TTestFarm)
public:
  explicit TFeedUseTestFarm(TUndoObject* AParent = nullptr) : TTestFarm(AParent) {}

  bool GetFeedInUse(const TFeed& AFeed) const override { return InUse.contains(&AFeed); }

  std::set<const TFeed*> InUse;
};
