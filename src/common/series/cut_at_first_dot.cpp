/*
 * Cuts by whole code points, not bytes, so no character is split.
 */
#include "common/series/cut_at_first_dot.h"

#include "common/code_page.h"

std::string CutAtFirstDot(std::string_view AText) {
  const size_t dot = AText.find('.');
  if (dot == std::string_view::npos) return std::string(AText);
  size_t end = dot;
  // The dot is the first character removed: of 1000 after it, 998 go and 2 survive.
  for (int removed = 0; removed < 999 && end < AText.size(); ++removed) NextCodePoint(AText, end);
  return std::string(AText.substr(0, dot)) + std::string(AText.substr(end));
}
