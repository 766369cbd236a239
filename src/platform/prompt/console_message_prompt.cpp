/*
 * Asks a question over a pair of text streams: Show writes the text and captions, reads one line
 * and matches it against the buttons offered. Matching goes from strict to loose, whole caption
 * and then single letter, and ends in a fallback settled before the read.
 */
#include "platform/prompt/console_message_prompt.h"

#include <cctype>
#include <iostream>
#include <string>

namespace {

std::string Lower(std::string AText) {
  for (char& c : AText) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return AText;
}

std::string Trim(const std::string& AText) {
  const size_t first = AText.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  const size_t last = AText.find_last_not_of(" \t\r\n");
  return AText.substr(first, last - first + 1);
}

}  // namespace

TConsoleMessagePrompt::TConsoleMessagePrompt() : TConsoleMessagePrompt(std::cin, std::cout) {}

TConsoleMessagePrompt::TConsoleMessagePrompt(std::istream& AInput, std::ostream& AOutput)
    : FInput(AInput), FOutput(AOutput) {}

TPromptButton TConsoleMessagePrompt::Show(const std::string& AText, TPromptKind /*AKind*/,
                                          const std::vector<TPromptButton>& AButtons) {
  FOutput << AText << '\n';
  // With nothing to choose between, no input is read, so a plain message never uses up a line
  // meant for a later question.
  if (AButtons.size() < 2) {
    FOutput.flush();
    return AButtons.empty() ? TPromptButton::OK : AButtons.front();
  }
  for (size_t i = 0; i < AButtons.size(); ++i) FOutput << (i ? " / " : "") << PromptButtonCaption(AButtons[i]);
  FOutput << "? ";
  FOutput.flush();
  TPromptButton fallback = AButtons.front();
  // {OK, Cancel} falls back to Cancel; {Yes, No} has no Cancel and keeps its first button, Yes.
  for (TPromptButton button : AButtons)
    if (button == TPromptButton::Cancel) fallback = button;
  std::string line;
  if (!std::getline(FInput, line)) return fallback;
  const std::string answer = Lower(Trim(line));
  if (answer.empty()) return fallback;
  for (TPromptButton button : AButtons)
    if (Lower(PromptButtonCaption(button)) == answer) return button;
  // With {Yes, No}, "n" picks No, but "nope" is longer than one letter and gets the fallback.
  for (TPromptButton button : AButtons)
    if (answer.size() == 1 && Lower(PromptButtonCaption(button)).front() == answer.front()) return button;
  return fallback;
}

TMateNumAnswer TConsoleMessagePrompt::AskMateNumber(const std::string& ADamLabel) {
  FOutput << MateNumQuestion(ADamLabel) << '\n';
  FOutput.flush();
  return TMateNumAnswer::Cancel;
}
