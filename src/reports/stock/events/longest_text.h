#pragma once

#include <cstddef>
#include <string>

#include "common/text/text_utils.h"

// The first of the longest texts (in characters) that AGet reads from the rows (pointers) of ARows; empty without
// rows. The report tables size their name and comment columns to it.
template <typename TRows, typename TGet>
std::string LongestText(const TRows& ARows, TGet AGet) {
  const std::string* longest = nullptr;
  size_t most = 0;
  for (const auto& row : ARows) {
    const std::string& text = AGet(*row);
    const size_t length = CharacterCount(text);
    if (!longest || length > most) {
      longest = &text;
      most = length;
    }
  }
  return longest ? *longest : std::string();
}
