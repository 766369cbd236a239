#pragma once

#include <iosfwd>

#include "platform/prompt/message_prompt.h"

// The model's messages during a console run: nobody is there to answer, so each message becomes the line
// "Warning: " + text on the error stream, and the answer is the one that changes nothing: Cancel when offered, else
// No when offered, else the first button (OK when none is offered). The mating-number question is written the same
// way and answered Cancel.
class TConsoleWarningPrompt : public TMessagePrompt {
public:
  explicit TConsoleWarningPrompt(std::ostream& AErrors);

  TPromptButton Show(const std::string& AText, TPromptKind AKind, const std::vector<TPromptButton>& AButtons) override;
  TMateNumAnswer AskMateNumber(const std::string& ADamLabel) override;

private:
  std::ostream& FErrors;
};
