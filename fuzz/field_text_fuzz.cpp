// The text rules of the input fields on any typed text: capitalising keeps the length and every byte but ASCII
// letters, reading a number never fails, and a formatted value reads back to itself within its decimals.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/text/field_text.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(field_text)(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string capitalised = Capitalise(text);
  if (capitalised.size() != text.size()) std::abort();
  for (size_t i = 0; i < text.size(); ++i)
    if (capitalised[i] != text[i] && !(text[i] >= 'a' && text[i] <= 'z' && capitalised[i] == text[i] - 32))
      std::abort();
  const float value = ReadFieldNumber(text);
  if (!std::isfinite(value)) std::abort();
  const int decimals = size > 0 ? data[0] % 8 : 2;
  const std::string shown = FormatFieldNumber(value, decimals);
  const float again = ReadFieldNumber(shown);
  if (!std::isfinite(again)) std::abort();
  if (FormatFieldNumber(again, decimals) != shown) std::abort();
  return 0;
}
