#pragma once

#include <string>

#include "model/events/dispose_event.h"

// Animals lost: a stock-out event without a model price. Type 26, sort order 51; nothing stored of its own.
class TLost : public TDisposeEvent {
  UNDO_CLASS(TLost, TDisposeEvent)
public:
  explicit TLost(TUndoObject* AParent) : TDisposeEvent(AParent) {}

  TMobEventType GetEventType() const override { return etLost; }
  std::string GetCaption() const override { return "Lost " + std::to_string(CaptionNumber()); }
  std::string GetDescription() const override { return "Lost"; }
  int GetSortOrder() const override { return 51; }
};
