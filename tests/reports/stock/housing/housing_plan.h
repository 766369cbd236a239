/*
 * Prepares the inherited plan's steers and lets tests add shed moves and read them back. The
 * constructor and AddMove both create an event by its class, fill it in and then call RefreshSets.
 * Moves refreshes once more before it walks the display set, so it also finds moves that the code
 * under test has written.
 */
#pragma once

#include <vector>

#include "common/day_number.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/dispose_event.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/events/shed_move.h"
#include "model/stock/mob.h"
#include "reports/stock/lwt/live_weight_plan.h"

// The live-weight plan (July 2022 - June 2023) with the steers at 80 head, 10 of them sold on 15 September 2022.
class THousingPlan : public TLiveWeightPlan {
public:
  THousingPlan() {
    Steers.GetEvents().GetInitialEvent().GetAdult().SetNumber(80);
    auto& sale = static_cast<TSale&>(*Steers.GetEvents().AddEvent(&TSale::ClassInfo()));
    sale.SetEventDate(EncodeDate(2022, 9, 15));
    sale.SetRuleType(rtRandom);
    sale.GetSell().SetVerb(svNumber);
    sale.GetSell().SetNumber(10);
    Steers.GetEvents().RefreshSets();
  }

  static TShedMove& AddMove(TMob& AMob, double ADate, TShedMoveDirection ADirection, TShedMoveMeasure AMeasure,
                            float AValue) {
    auto& move = static_cast<TShedMove&>(*AMob.GetEvents().AddEvent(&TShedMove::ClassInfo()));
    move.SetEventDate(ADate);
    move.SetDirection(ADirection);
    move.SetMeasure(AMeasure);
    move.SetValue(AValue);
    AMob.GetEvents().RefreshSets();
    return move;
  }

  // The mob's shed moves, in event order.
  static std::vector<TShedMove*> Moves(TMob& AMob) {
    std::vector<TShedMove*> moves;
    AMob.GetEvents().RefreshSets();
    const TEventSet& events = AMob.GetEvents().GetDisplay();
    // The display set holds the sale and other events too; the cast gives null for those. What is
    // returned are pointers to the mob's own events, not copies.
    for (int i = 0; i < events.GetCount(); ++i)
      if (auto* move = dynamic_cast<TShedMove*>(events.GetEvent(i))) moves.push_back(move);
    return moves;
  }
};
