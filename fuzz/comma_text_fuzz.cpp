// Comma text over arbitrary bytes, as string lists and daily series read it from settings and files: the items it
// splits into must join into a text that splits into the same items again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/comma_text.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(comma_text)(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> items = SplitCommaText(text);
  if (SplitCommaText(JoinCommaText(items)) != items) std::abort();
  return 0;
}
