#include "platform/prompt/message_prompt.h"

#include "platform/prompt/console_message_prompt.h"

namespace {

TMessagePrompt* gPrompt = nullptr;

}  // namespace

std::string PromptButtonCaption(TPromptButton AButton) {
  switch (AButton) {
    case TPromptButton::OK:
      return "OK";
    case TPromptButton::Cancel:
      return "Cancel";
    case TPromptButton::Yes:
      return "Yes";
    case TPromptButton::No:
      return "No";
  }
  return std::string();
}

TMessagePrompt& GetMessagePrompt() {
  static TConsoleMessagePrompt consolePrompt;
  return gPrompt ? *gPrompt : consolePrompt;
}

void SetMessagePrompt(TMessagePrompt* APrompt) { gPrompt = APrompt; }
