#pragma once

#include "model/feed/supp_period.h"
#include "model/feed/supp_period_set.h"
#include "model/periods/typed_period_list.h"

class TUndoObject;

// A supplement's ten-day periods over the plan's run range, three per month, filled on demand by the supplement's
// fill handler and kept until touched. Every set it gives is a supplement period set. A refill frees the periods, so
// no period or set may be held across a touch.
class TSuppPeriodList : public TTypedPeriodList<TSuppPeriod, TSuppPeriodSet> {
public:
  explicit TSuppPeriodList(TUndoObject* AParent) : TTypedPeriodList<TSuppPeriod, TSuppPeriodSet>(AParent) {}
};
