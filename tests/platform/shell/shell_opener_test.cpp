/*
 * Checks the rule that tells addresses from file paths, and that the fake opener records targets
 * while it is installed.
 */
#include "platform/shell/shell_opener.h"

#include <gtest/gtest.h>

#include "support/fake_shell_opener.h"

TEST(ShellOpener, AddressesAndPathsAreToldApart) {
  // A scheme starts with a letter and may contain +, - and dots, but the single letter of
  // "C:\\farms" is a drive.
  const struct {
    const char* target;
    bool address;
  } kCases[] = {{"https://example.org/help", true}, {"mailto:help@example.org", true}, {"/home/a/farm.tvx", false},
                {"C:\\farms", false},               {"farm.tvx", false},              {"x-tvxx+y.z:open", true},
                {"1http://x", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(HasUrlScheme(c.target), c.address);
  }
}

TEST(ShellOpener, FakeRecordsTheCalls) {
  // Must run before the fake exists, because the fake installs itself.
  EXPECT_THROW(GetShellOpener(), std::logic_error);
  TFakeShellOpener opener;
  EXPECT_TRUE(GetShellOpener().Open("https://example.org"));
  opener.Result = false;
  EXPECT_FALSE(GetShellOpener().Open("/farms"));
  EXPECT_EQ(opener.Opened, (std::vector<std::string>{"https://example.org", "/farms"}));
}
