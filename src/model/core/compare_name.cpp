/*
 * Cuts farm words from a name, each longer form before its shorter one, which would leave "ing" or
 * "s" behind.
 */
#include "model/core/compare_name.h"

#include <string_view>

void TCompareName::StripNames() {
  for (std::string_view suffix : {" Farming", " Farms", " Farm", " Stations", " Station"}) {
    const size_t at = FFarmName.find(suffix);
    if (at != std::string::npos) FFarmName.erase(at, suffix.size());
  }
}
