/*
 * Checks the prompt that replaces a dialog on the console: the message goes as one "Warning: "
 * line to the stream given to the constructor, and the answer is picked from the offered buttons
 * without waiting for input.
 */
#include "export/console/console_warning_prompt.h"

#include <sstream>

#include <gtest/gtest.h>

TEST(ConsoleWarningPrompt, WritesAWarningLineAndAnswersWhatChangesNothing) {
  using B = TPromptButton;
  // Cancel is preferred to No, and No to Yes; OK is the answer when it stands alone or when no
  // button is offered.
  const struct {
    std::vector<B> buttons;
    B want;
  } kCases[] = {{{B::OK, B::Cancel}, B::Cancel}, {{B::Yes, B::No}, B::No}, {{B::Yes, B::No, B::Cancel}, B::Cancel},
                {{B::OK}, B::OK},                {{}, B::OK}};
  for (const auto& c : kCases) {
    std::ostringstream errors;
    TConsoleWarningPrompt prompt(errors);
    EXPECT_EQ(prompt.Show("Caf\xC3\xA9 closed.", TPromptKind::Confirmation, c.buttons), c.want);
    EXPECT_EQ(errors.str(), "Warning: Caf\xC3\xA9 closed.\n");
  }
}

TEST(ConsoleWarningPrompt, MateNumberQuestionIsAWarningAnsweredCancel) {
  std::ostringstream errors;
  TConsoleWarningPrompt prompt(errors);
  EXPECT_EQ(prompt.AskMateNumber("cow"), TMateNumAnswer::Cancel);
  EXPECT_EQ(errors.str(),
            "Warning: Do you want the number of cows mated to reflect this change in initial number? \n");
}
