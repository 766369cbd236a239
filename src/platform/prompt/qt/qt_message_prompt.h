#pragma once

#include "platform/prompt/message_prompt.h"

#include <QString>

#include <functional>
#include <utility>

class QWidget;

// A prompt's text as the message box shows it: each carriage return (alone or before a line feed) is a line break.
QString PromptDisplayText(const std::string& AText);

// The windowed program's prompt: a modal message box over AParent (may be null) with the buttons offered; closing
// the box without a button chooses Cancel when offered, else the first button. The mating-number question goes to
// the handler the program installs (its dialog belongs to the pages above this layer), and is answered Cancel while
// none is installed.
class TQtMessagePrompt : public TMessagePrompt {
public:
  using TMateNumHandler = std::function<TMateNumAnswer(const std::string& ADamLabel)>;

  explicit TQtMessagePrompt(QWidget* AParent = nullptr) : FParent(AParent) {}

  TPromptButton Show(const std::string& AText, TPromptKind AKind, const std::vector<TPromptButton>& AButtons) override;
  TMateNumAnswer AskMateNumber(const std::string& ADamLabel) override {
    return FMateNumHandler ? FMateNumHandler(ADamLabel) : TMateNumAnswer::Cancel;
  }
  void SetMateNumHandler(TMateNumHandler AHandler) { FMateNumHandler = std::move(AHandler); }

private:
  QWidget* FParent;  // not owned
  TMateNumHandler FMateNumHandler;
};
