#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/prompt/message_prompt.h"

// Records every message shown and answers from a script, installed for the fake's lifetime. With the script used up
// (or empty) it answers the first button offered, OK when none is. The mating-number question records the dam label
// and answers from its own script, Cancel when that is used up.
class TFakeMessagePrompt : public TMessagePrompt {
public:
  struct TShown {
    std::string Text;
    TPromptKind Kind;
    std::vector<TPromptButton> Buttons;
  };

  TFakeMessagePrompt() { SetMessagePrompt(this); }
  ~TFakeMessagePrompt() override { SetMessagePrompt(nullptr); }
  TFakeMessagePrompt(const TFakeMessagePrompt&) = delete;
  TFakeMessagePrompt& operator=(const TFakeMessagePrompt&) = delete;

  void Answer(TPromptButton AButton) { FScript.push_back(AButton); }
  void AnswerMateNumber(TMateNumAnswer AAnswer) { FMateNumScript.push_back(AAnswer); }

  TPromptButton Show(const std::string& AText, TPromptKind AKind, const std::vector<TPromptButton>& AButtons) override {
    FShown.push_back({AText, AKind, AButtons});
    if (!FScript.empty()) {
      const TPromptButton answer = FScript.front();
      FScript.pop_front();
      return answer;
    }
    return AButtons.empty() ? TPromptButton::OK : AButtons.front();
  }

  TMateNumAnswer AskMateNumber(const std::string& ADamLabel) override {
    FDamLabels.push_back(ADamLabel);
    if (FMateNumScript.empty()) return TMateNumAnswer::Cancel;
    const TMateNumAnswer answer = FMateNumScript.front();
    FMateNumScript.pop_front();
    return answer;
  }

  const std::vector<TShown>& Shown() const { return FShown; }
  const std::vector<std::string>& DamLabels() const { return FDamLabels; }

private:
  std::deque<TMateNumAnswer> FMateNumScript;
  std::vector<std::string> FDamLabels;
  std::deque<TPromptButton> FScript;
  std::vector<TShown> FShown;
};
