#pragma once

class TFeed;

// Whether some plan of a farm uses a feed: its farmlets' unit feeding and, as they are built, its mobs' diets, its
// crops and its supplements. The farm answers it; a feed whose farm does not is never in use.
class TFeedUseQuery {
public:
  virtual ~TFeedUseQuery() = default;
  virtual bool GetFeedInUse(const TFeed& AFeed) const = 0;
};
