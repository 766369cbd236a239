/*
 * Checks that a comma text splits into items and that items join back into one. Blanks separate
 * just as commas do, but adjacent commas keep an empty item between them. Joining quotes what
 * would otherwise split, and the last check runs both directions against each other.
 */
#include "common/comma_text.h"

#include <gtest/gtest.h>

namespace {

using TItems = std::vector<std::string>;

TEST(CommaText, Splits) {
  const struct {
    const char* text;
    TItems want;
  } kCases[] = {
      {"", {}},
      {"a,b,c", {"a", "b", "c"}},
      {"a b", {"a", "b"}},
      {"  a , b  ", {"a", "b"}},
      {"\"a b\",c", {"a b", "c"}},
      {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
      {"a,,b", {"a", "", "b"}},
      {"a,", {"a", ""}},
      {"013,020,034", {"013", "020", "034"}},
      {"\"\"", {""}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitCommaText(c.text), c.want);
  }
}

TEST(CommaText, JoinsAndRoundTrips) {
  EXPECT_EQ(JoinCommaText({"a", "b c", "d,e", "f\"g"}), "a,\"b c\",\"d,e\",\"f\"\"g\"");
  // A lone empty item is written as two quotes to tell it from an empty list, which joins to no
  // text.
  EXPECT_EQ(JoinCommaText({""}), "\"\"");
  EXPECT_EQ(JoinCommaText({}), "");
  const TItems items = {"x", "two words", "q\"uote", "c,omma", "tab\there"};
  EXPECT_EQ(SplitCommaText(JoinCommaText(items)), items);
}

}  // namespace
