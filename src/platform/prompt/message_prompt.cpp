/*
 * Sends the model's questions to the installed prompt, or to a console prompt while the pointer is
 * null. The pointer is not owned and is read at each question, so a newly set prompt answers from
 * the next one on.
 */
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

bool WarningOKCancel(const std::string& AText) {
  return GetMessagePrompt().Show(AText, TPromptKind::Warning, {TPromptButton::OK, TPromptButton::Cancel}) ==
         TPromptButton::OK;
}

void MessageOK(const std::string& AText) {
  GetMessagePrompt().Show(AText, TPromptKind::Information, {TPromptButton::OK});
}

std::string MateNumQuestion(const std::string& ADamLabel) {
  std::string text = "Do you want the number of ewes mated to reflect this change in initial number? ";
  const std::string ewe = "ewe";
  // The search resumes behind the inserted label, so a label that itself contains "ewe" is not
  // replaced again: "ewe lamb" moves it on by 8.
  for (size_t at = text.find(ewe); at != std::string::npos; at = text.find(ewe, at + ADamLabel.size()))
    text.replace(at, ewe.size(), ADamLabel);
  return text;
}
