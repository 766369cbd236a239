/*
 * Queues texts for the user and shows them in one go, reached through a global pointer that has to
 * be set before GetUserMessages is called.
 */
#include "model/events/user_message_list.h"

#include <stdexcept>

#include "platform/prompt/message_prompt.h"

namespace {

TUserMessageList* gUserMessages = nullptr;

}  // namespace

void TUserMessageList::Add(const std::string& AText) { FMessages.push_back(std::make_unique<TUserMessage>(AText)); }

void TUserMessageList::ShowAll() {
  for (const auto& message : FMessages) MessageOK(message->Content);
  Clear();
}

TUserMessageList& GetUserMessages() {
  if (!gUserMessages) throw std::logic_error("GetUserMessages: no user message list is installed");
  return *gUserMessages;
}

// Stores the pointer without deleting the list it replaces; null uninstalls it.
void SetUserMessages(TUserMessageList* AList) { gUserMessages = AList; }
