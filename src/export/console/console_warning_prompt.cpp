/*
 * Answers the model's prompts at once, without waiting for input, after writing the question to
 * the stream given at construction. That stream is kept by reference and must outlive the prompt.
 */
#include "export/console/console_warning_prompt.h"

#include <algorithm>
#include <ostream>

TConsoleWarningPrompt::TConsoleWarningPrompt(std::ostream& AErrors) : FErrors(AErrors) {}

TPromptButton TConsoleWarningPrompt::Show(const std::string& AText, TPromptKind,
                                          const std::vector<TPromptButton>& AButtons) {
  FErrors << "Warning: " << AText << '\n';
  const auto offered = [&](TPromptButton AButton) {
    return std::find(AButtons.begin(), AButtons.end(), AButton) != AButtons.end();
  };
  if (offered(TPromptButton::Cancel)) return TPromptButton::Cancel;
  if (offered(TPromptButton::No)) return TPromptButton::No;
  // The empty test comes first because front() on an empty list is undefined.
  return AButtons.empty() ? TPromptButton::OK : AButtons.front();
}

TMateNumAnswer TConsoleWarningPrompt::AskMateNumber(const std::string& ADamLabel) {
  FErrors << "Warning: " << MateNumQuestion(ADamLabel) << '\n';
  return TMateNumAnswer::Cancel;
}
