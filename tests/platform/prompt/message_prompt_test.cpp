/*
 * Exercises message prompts from two sides: console prompts built on string streams, whose exact
 * output is compared, and the free functions and GetMessagePrompt(), which reach whichever prompt
 * is installed. TFakeMessagePrompt installs itself when constructed, so it is not passed on to the
 * code that asks. With the fake, answers are queued first, then the calls are made, then the
 * recorded prompts are read back. A console prompt that a test installs by hand must also be
 * uninstalled by hand.
 */
#include "platform/prompt/message_prompt.h"

#include <sstream>

#include <gtest/gtest.h>

#include "platform/prompt/console_message_prompt.h"
#include "support/fake_message_prompt.h"

TEST(MessagePrompt, ConsolePromptIsTheDefault) {
  // Holds only while no other prompt is installed, so a test that installs one must take it away
  // again.
  EXPECT_NE(dynamic_cast<TConsoleMessagePrompt*>(&GetMessagePrompt()), nullptr);
}

TEST(MessagePrompt, ConsoleShowsAnInformationWithoutReading) {
  std::istringstream in("yes\n");
  std::ostringstream out;
  TConsoleMessagePrompt prompt(in, out);
  EXPECT_EQ(prompt.Show("Pools", TPromptKind::Information, {TPromptButton::OK}), TPromptButton::OK);
  EXPECT_EQ(out.str(), "Pools\n");
  // An information offers nothing to choose, so the waiting "yes" stays unread and the stream is
  // still at 0.
  EXPECT_EQ(in.tellg(), 0);
}

TEST(MessagePrompt, ConsoleReadsTheChoice) {
  // Letter case and surrounding blanks do not matter and a first letter is enough: "  yes \n"
  // gives Yes, "n\n" gives No. An unknown word, an empty line and the end of the input fall back
  // to Yes here, where no Cancel is offered.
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
  // The first call used up the script, so this one gets OK, even with an empty button list.
  EXPECT_EQ(GetMessagePrompt().Show("b", TPromptKind::Information, {}), TPromptButton::OK);
  ASSERT_EQ(fake.Shown().size(), 2u);
  EXPECT_EQ(fake.Shown()[0].Text, "a");
  EXPECT_EQ(fake.Shown()[1].Kind, TPromptKind::Information);
}

TEST(MessagePrompt, ConsoleAnswersCancelToAnUnansweredWarning) {
  // Where Cancel is among the buttons it is the fallback, although OK is listed first: "later\n",
  // "\n" and the end of the input give Cancel.
  const struct {
    const char* input;
    TPromptButton want;
  } kCases[] = {{"", TPromptButton::Cancel},    {"\n", TPromptButton::Cancel}, {"later\n", TPromptButton::Cancel},
                {"ok\n", TPromptButton::OK},     {"o\n", TPromptButton::OK},    {"Cancel\n", TPromptButton::Cancel}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    std::istringstream in(c.input);
    std::ostringstream out;
    TConsoleMessagePrompt prompt(in, out);
    EXPECT_EQ(prompt.Show("Rename?", TPromptKind::Warning, {TPromptButton::OK, TPromptButton::Cancel}), c.want);
    EXPECT_EQ(out.str(), "Rename?\nOK / Cancel? ");
  }
}

TEST(MessagePrompt, WarningOKCancelIsTrueOnlyForOK) {
  TFakeMessagePrompt fake;
  // Scripted answers are handed out in the order they were queued, so "first" gets OK and "second"
  // gets Cancel.
  fake.Answer(TPromptButton::OK);
  fake.Answer(TPromptButton::Cancel);
  EXPECT_TRUE(WarningOKCancel("first"));
  EXPECT_FALSE(WarningOKCancel("second"));
  ASSERT_EQ(fake.Shown().size(), 2u);
  EXPECT_EQ(fake.Shown()[0].Text, "first");
  EXPECT_EQ(fake.Shown()[0].Kind, TPromptKind::Warning);
  EXPECT_EQ(fake.Shown()[0].Buttons, (std::vector<TPromptButton>{TPromptButton::OK, TPromptButton::Cancel}));
}

TEST(MessagePrompt, MessageOKShowsAnInformationWithOK) {
  TFakeMessagePrompt fake;
  MessageOK("Done.");
  ASSERT_EQ(fake.Shown().size(), 1u);
  EXPECT_EQ(fake.Shown()[0].Text, "Done.");
  EXPECT_EQ(fake.Shown()[0].Kind, TPromptKind::Information);
  EXPECT_EQ(fake.Shown()[0].Buttons, std::vector<TPromptButton>{TPromptButton::OK});
}

TEST(MessagePrompt, ConsoleWarningOKCancelWithNobodyToAnswerCancels) {
  std::istringstream in("");
  std::ostringstream out;
  TConsoleMessagePrompt prompt(in, out);
  SetMessagePrompt(&prompt);
  EXPECT_FALSE(WarningOKCancel("Renaming breaks transfers."));
  // The installed prompt is a local, so it is taken out before it goes out of scope. EXPECT_FALSE
  // does not leave the test when it fails, so this line is still reached.
  SetMessagePrompt(nullptr);
  EXPECT_EQ(out.str(), "Renaming breaks transfers.\nOK / Cancel? ");
}

TEST(MessagePrompt, MateNumberQuestionNamesTheDamsAndConsoleAnswersCancel) {
  EXPECT_EQ(MateNumQuestion("cow"), "Do you want the number of cows mated to reflect this change in initial number? ");
  EXPECT_EQ(MateNumQuestion("ewe"), "Do you want the number of ewes mated to reflect this change in initial number? ");
  // Only the end of the label gets the plural s, so a label of several words keeps the earlier
  // ones as they are.
  EXPECT_EQ(MateNumQuestion("ewe ewe"),
            "Do you want the number of ewe ewes mated to reflect this change in initial number? ");

  std::istringstream in("yes\n");
  std::ostringstream out;
  TConsoleMessagePrompt prompt(in, out);
  // The console prints this question but does not take "yes" as an answer to it.
  EXPECT_EQ(prompt.AskMateNumber("cow"), TMateNumAnswer::Cancel);
  EXPECT_EQ(out.str(), MateNumQuestion("cow") + "\n");
}

TEST(MessagePrompt, FakeAnswersTheMateNumberQuestionAsScriptedAndRecordsTheDamLabel) {
  TFakeMessagePrompt fake;
  fake.AnswerMateNumber(TMateNumAnswer::Keep);
  fake.AnswerMateNumber(TMateNumAnswer::Reset);
  EXPECT_EQ(GetMessagePrompt().AskMateNumber("cow"), TMateNumAnswer::Keep);
  EXPECT_EQ(GetMessagePrompt().AskMateNumber("hind"), TMateNumAnswer::Reset);
  // Two answers were queued, so the third question falls back to Cancel; its label is recorded all
  // the same.
  EXPECT_EQ(GetMessagePrompt().AskMateNumber("cow"), TMateNumAnswer::Cancel);
  EXPECT_EQ(fake.DamLabels(), (std::vector<std::string>{"cow", "hind", "cow"}));
}
