#pragma once

#include <iosfwd>

#include "platform/prompt/message_prompt.h"

// Writes the message to an output stream (standard output by default); with more than one button it lists their
// captions and reads one line of the input stream (standard input by default): the first button whose caption the
// answer equals, ignoring case and surrounding blanks, or whose first letter it is. An answer that names no button,
// and the end of the input, choose Cancel when it is offered (a console run with nobody to answer never goes ahead
// with what a warning holds back), else the first button. The mating-number question is written and answered Cancel.
class TConsoleMessagePrompt : public TMessagePrompt {
public:
  TConsoleMessagePrompt();
  TConsoleMessagePrompt(std::istream& AInput, std::ostream& AOutput);

  TPromptButton Show(const std::string& AText, TPromptKind AKind, const std::vector<TPromptButton>& AButtons) override;
  TMateNumAnswer AskMateNumber(const std::string& ADamLabel) override;

private:
  std::istream& FInput;
  std::ostream& FOutput;
};
