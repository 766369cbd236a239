/*
 * Takes the name from the field's new value, so it follows what WriteFromTemplate last stored
 * there.
 */
#include "export/overseer/overseer_block.h"

std::string TOverseerBlock::GetName() const {
  const TOverseerField* field = GetFieldByName("Name");
  return field ? field->New().AsString() : std::string();
}
