#pragma once

#include <string>

#include "model/events/acquire.h"

// Animals found or reinstated. Type 27, sort order 52. Reinstated animals are those whose comment holds the word
// "Reinstated".
class TFound : public TAcquire {
  UNDO_CLASS(TFound, TAcquire)
public:
  explicit TFound(TUndoObject* AParent) : TAcquire(AParent) {}

  bool GetReinstated() const;
  // True puts "Reinstated " before the comment; false removes every occurrence of the word (the blanks stay).
  void SetReinstated(bool AValue);

  TMobEventType GetEventType() const override { return etFound; }
  std::string GetCaption() const override;
  std::string GetDescription() const override { return "Found"; }
  int GetSortOrder() const override { return 52; }
  int GetZUZCode() const override { return GetReinstated() ? 1 : 0; }
};
