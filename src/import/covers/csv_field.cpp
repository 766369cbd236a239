/*
 * Checks the index of the three caption cells itself, so a caller may pass one unchecked.
 */
#include "import/covers/csv_field.h"

#include <utility>

std::string TCSVField::GetCaption(int AIndex) const {
  return AIndex >= 0 && AIndex < 3 ? FCaptions[static_cast<size_t>(AIndex)] : std::string();
}

void TCSVField::SetCaption(int AIndex, std::string AValue) {
  if (AIndex >= 0 && AIndex < 3) FCaptions[static_cast<size_t>(AIndex)] = std::move(AValue);
}
