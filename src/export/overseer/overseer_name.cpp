/*
 * Strips apostrophes, carriage returns and line feeds; other bytes pass unchanged, in order.
 */
#include "export/overseer/overseer_name.h"

std::string OverseerSafeName(std::string_view AName) {
  std::string name;
  name.reserve(AName.size());
  for (char c : AName)
    if (c != '\'' && c != '\r' && c != '\n') name += c;
  return name;
}
