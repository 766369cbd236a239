#include "platform/prompt/message_prompt.h"

#include <sstream>

#include <gtest/gtest.h>

#include "platform/prompt/console_message_prompt.h"
#include "support/fake_message_prompt.h"

TEST(MessagePrompt, ConsolePromptIsTheDefault) {
  EXPECT_NE(dynamic_cast<TConsoleMessagePrompt*>(&GetMessagePrompt()), nullptr);
}

TEST(MessagePrompt, ConsoleShowsAnInformationWithoutReading) {
  std::istringstream in("yes\n");
  std::ostringstream out;
  TConsoleMessagePrompt prompt(in, out);
  EXPECT_EQ(prompt.Show("Pools", TPromptKind::Information, {TPromptButton::OK}), TPromptButton::OK);
  EXPECT_EQ(out.str(), "Pools\n");
  EXPECT_EQ(in.tellg(), 0);
}

TEST(MessagePrompt, ConsoleReadsTheChoice) {
  const struct {
    const char* input;
    TPromptButton want;
  } kCases[] = {{"No\n", TPromptButton::No},   {"  yes \n", TPromptButton::Yes}, {"n\n", TPromptButton::No},
                {"maybe\n", TPromptButton::Yes}, {"", TPromptButton::Yes},        {"\n", TPromptButton::Yes}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    std::istringstream in(c.input);
    std::ostringstream out;
    TConsoleMessagePrompt prompt(in, out);
    EXPECT_EQ(prompt.Show("Save?", TPromptKind::Confirmation, {TPromptButton::Yes, TPromptButton::No}), c.want);
    EXPECT_EQ(out.str(), "Save?\nYes / No? ");
  }
}

TEST(MessagePrompt, FakeRecordsAndAnswersFromItsScript) {
  TFakeMessagePrompt fake;
  fake.Answer(TPromptButton::Cancel);
  EXPECT_EQ(GetMessagePrompt().Show("a", TPromptKind::Warning, {TPromptButton::OK, TPromptButton::Cancel}),
            TPromptButton::Cancel);
  EXPECT_EQ(GetMessagePrompt().Show("b", TPromptKind::Information, {}), TPromptButton::OK);
  ASSERT_EQ(fake.Shown().size(), 2u);
  EXPECT_EQ(fake.Shown()[0].Text, "a");
  EXPECT_EQ(fake.Shown()[1].Kind, TPromptKind::Information);
}
