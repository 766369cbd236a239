#pragma once

#include <memory>
#include <vector>

#include "analysis/event_item.h"

class TAcquireAge;
class TDisposeAge;
class TMobEvent;
class TPlan;

// The stock events of a plan's first twelve run months as one flat list in date order: one item per event, from its
// adults when it has any, else from its offspring. The dump owns its items.
class TEventDump {
public:
  int GetCount() const { return static_cast<int>(FItems.size()); }
  TEventItem& GetEvent(int AIndex) const { return *FItems.at(static_cast<size_t>(AIndex)); }

  TEventItem& Add();
  // An item of code ACode for the event: date, enterprise and mob names (the mob's name over the display range),
  // the comment (over 50 characters cut to 47 and "..."), the age in months and the stock class number at the date,
  // of the mob itself or with AIsAdult false of its offspring (whose class is the species number 10, 25, 36 or 46).
  TEventItem& AddFromEvent(int ACode, TMobEvent& AEvent, bool AIsAdult);
  // An item of the part's event with the part's number and total live and carcass weights; nullptr when the part
  // holds no animals.
  TEventItem* AddFromDisposeAge(int ACode, TDisposeAge& AAge, bool AIsAdult);
  TEventItem* AddFromAcquireAge(int ACode, TAcquireAge& AAge, bool AIsAdult);
  // Frees the items, last first.
  void Clear();
  // Sets the farm calendar's display range to the run's first 12 months (the whole run when shorter; each setter
  // acts only on a change) and leaves it so, runs each mob when its stock list is stale, then lists the events of
  // every mob's display range, sorted by date and on one date by code (a stable sort). A plan outside a farm is a
  // std::runtime_error, raised before anything changes.
  void Fill(TPlan& APlan);

private:
  std::vector<std::unique_ptr<TEventItem>> FItems;
};
