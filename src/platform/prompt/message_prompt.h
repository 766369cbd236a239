#pragma once

#include <string>
#include <vector>

// The model's way of showing a message and asking for a choice: a dialog in the windowed program (installed with
// SetMessagePrompt), the console otherwise. Standard types only, so model code can use it without a display.
enum class TPromptKind { Information, Warning, Error, Confirmation };
enum class TPromptButton { OK, Cancel, Yes, No };
// The answers to the mating-number question: leave the opening number alone, change it and keep the mating numbers
// fixed, or change it and let the mating numbers follow.
enum class TMateNumAnswer { Cancel, Keep, Reset };

class TMessagePrompt {
public:
  virtual ~TMessagePrompt() = default;
  // Shows AText with the buttons offered (in order) and returns the one chosen. An empty button list offers OK.
  virtual TPromptButton Show(const std::string& AText, TPromptKind AKind, const std::vector<TPromptButton>& AButtons) = 0;
  // Asked when the opening number of a mob whose matings hold fixed mating numbers is edited: whether the numbers
  // mated should follow. ADamLabel is the dam label of the mob's first mating, in lower case.
  virtual TMateNumAnswer AskMateNumber(const std::string& ADamLabel) = 0;
};

// The caption of a button: "OK", "Cancel", "Yes", "No".
std::string PromptButtonCaption(TPromptButton AButton);

// The mating-number question with every "ewe" replaced by ADamLabel (letter case kept; the trailing blank stays).
std::string MateNumQuestion(const std::string& ADamLabel);

// The installed prompt, or the console prompt (TConsoleMessagePrompt) when none is installed. SetMessagePrompt(nullptr)
// restores the console prompt.
TMessagePrompt& GetMessagePrompt();
void SetMessagePrompt(TMessagePrompt* APrompt);

// The two questions the model asks through the installed prompt. WarningOKCancel shows a warning with OK and Cancel
// and is true only when OK was chosen; MessageOK shows an information with OK alone.
bool WarningOKCancel(const std::string& AText);
void MessageOK(const std::string& AText);
