// The message box's text: messages built with carriage returns (the Windows line end the program's texts use) show
// their lines.
#include "platform/prompt/qt/qt_message_prompt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QtMessagePrompt, CarriageReturnsShowAsLineBreaks) {
  // A lone \r becomes one line break and a \r\n pair also becomes one, not two: "\r\r" gives
  // "\n\n", but "one\r\ntwo" gives "one\ntwo".
  const struct {
    const char* text;
    const char* want;
  } kCases[] = {
      {"Could not write.  \r\rIt may be in use.", "Could not write.  \n\nIt may be in use."},
      {"one\r\ntwo", "one\ntwo"},
      {"one\ntwo", "one\ntwo"},
      {"plain", "plain"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PromptDisplayText(c.text).toStdString(), c.want);
  }
}

TEST(QtMessagePrompt, TheMatingNumberQuestionGoesToTheInstalledHandler) {
  TQtMessagePrompt prompt;
  // Without a handler the question counts as cancelled.
  EXPECT_EQ(prompt.AskMateNumber("cow"), TMateNumAnswer::Cancel);
  std::string asked;
  prompt.SetMateNumHandler([&asked](const std::string& ADamLabel) {
    asked = ADamLabel;
    return TMateNumAnswer::Reset;
  });
  EXPECT_EQ(prompt.AskMateNumber("hind"), TMateNumAnswer::Reset);
  EXPECT_EQ(asked, "hind");
  // Clearing the handler brings the Cancel answer back and drops the lambda, which refers to the
  // local asked.
  prompt.SetMateNumHandler(nullptr);
  EXPECT_EQ(prompt.AskMateNumber("cow"), TMateNumAnswer::Cancel);
}

}  // namespace
