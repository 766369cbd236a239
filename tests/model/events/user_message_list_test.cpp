/*
 * Checks that queued user messages are shown in order through a prompt and then cleared, and that
 * the program-wide list must be set before it is used.
 */
#include "model/events/user_message_list.h"

#include <gtest/gtest.h>

#include "support/fake_message_prompt.h"

TEST(UserMessageListTest, ShowAllShowsEachInOrderAndEmptiesTheList) {
  TFakeMessagePrompt prompt;
  TUserMessageList messages;
  messages.ShowAll();
  EXPECT_TRUE(prompt.Shown().empty());
  messages.Add("First");
  messages.Add("Second");
  EXPECT_EQ(messages.GetCount(), 2);
  EXPECT_EQ(messages.GetMessage(1).Content, "Second");
  messages.ShowAll();
  ASSERT_EQ(prompt.Shown().size(), 2u);
  EXPECT_EQ(prompt.Shown()[0].Text, "First");
  EXPECT_EQ(prompt.Shown()[1].Text, "Second");
  EXPECT_EQ(prompt.Shown()[0].Kind, TPromptKind::Information);
  EXPECT_EQ(messages.GetCount(), 0);
}

TEST(UserMessageListTest, TheProgramsListIsInstalledExplicitly) {
  EXPECT_THROW(GetUserMessages(), std::logic_error);
  TUserMessageList messages;
  SetUserMessages(&messages);
  GetUserMessages().Add("x");
  EXPECT_EQ(messages.GetCount(), 1);
  // The program-wide pointer must not outlive the local list, so it is cleared before that goes.
  SetUserMessages(nullptr);
}
