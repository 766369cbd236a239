/*
 * Checks that GetErrorDisplay() hands out the console display, which writes the message and a line
 * break to standard error, until a TFakeErrorDisplay is constructed; construction alone installs
 * the fake, which then receives the messages.
 */
#include "platform/error_display/error_display.h"

#include <gtest/gtest.h>

#include "support/fake_error_display.h"
#include "platform/error_display/console_error_display.h"

TEST(ErrorDisplay, ConsoleDisplayWritesToStandardError) {
  EXPECT_NE(dynamic_cast<TConsoleErrorDisplay*>(&GetErrorDisplay()), nullptr);
  testing::internal::CaptureStderr();
  GetErrorDisplay().ShowError("Unable to write to /x/settings.ini");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unable to write to /x/settings.ini\n");
}

TEST(ErrorDisplay, InstalledDisplayReceivesTheMessages) {
  TFakeErrorDisplay fake;
  GetErrorDisplay().ShowError("boom");
  EXPECT_EQ(fake.Shown(), std::vector<std::string>{"boom"});
}
