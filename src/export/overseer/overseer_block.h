#pragma once

#include <string>

#include "export/overseer/overseer_object.h"

// A block object ("TPastoralBlockv5") read from a template: it lends the properties the plan does not set to the
// blocks built from the plan, and is written only through them.
class TOverseerBlock : public TOverseerObject {
public:
  explicit TOverseerBlock(TOverseerObject* AParent) : TOverseerObject(AParent, "TPastoralBlockv5") {}

  // The old value of "BlockType" as an integer: 1 pastoral, 2 fodder crop (0 without the field).
  int GetBlockType() const { return GetIntByName("BlockType"); }
  // The new value of "Name" without its apostrophes; empty without the field.
  std::string GetName() const;
};
