// Grouping the digits of a whole number while it is typed.
#include "common/text/typed_digits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(GroupTypedDigits, OnlyWholeNumbersOfFourToFifteenDigits) {
  struct TCase {
    const char* text;
    std::optional<std::string> want;
  } const kCases[] = {
      {"123", std::nullopt},
      {"1234", "1,234"},
      {"1,23", "123"},  // a digit typed after a Backspace regroups
      {"1,239", "1,239"},
      {"12,3456", "123,456"},
      {"-1234", std::nullopt},
      {"12.5", std::nullopt},
      {"12.50", std::nullopt},
      {"0012", "12"},
      {"123456789012345", "123,456,789,012,345"},
      {"1234567890123456", std::nullopt},  // beyond a double's exact digits: left as typed
      {"1a34", std::nullopt},
      {",,,,", std::nullopt},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GroupTypedDigits(c.text), c.want);
  }
}

}  // namespace
