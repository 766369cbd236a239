#pragma once

#include <string>
#include <vector>

// The model's way of showing a message and asking for a choice: a dialog in the windowed program (installed with
// SetMessagePrompt), the console otherwise. Standard types only, so model code can use it without a display.
enum class TPromptKind { Information, Warning, Error, Confirmation };
enum class TPromptButton { OK, Cancel, Yes, No };

class TMessagePrompt {
public:
  virtual ~TMessagePrompt() = default;
  // Shows AText with the buttons offered (in order) and returns the one chosen. An empty button list offers OK.
  virtual TPromptButton Show(const std::string& AText, TPromptKind AKind, const std::vector<TPromptButton>& AButtons) = 0;
};

// The caption of a button: "OK", "Cancel", "Yes", "No".
std::string PromptButtonCaption(TPromptButton AButton);

// The installed prompt, or the console prompt (TConsoleMessagePrompt) when none is installed. SetMessagePrompt(nullptr)
// restores the console prompt.
TMessagePrompt& GetMessagePrompt();
void SetMessagePrompt(TMessagePrompt* APrompt);

// The two questions the model asks through the installed prompt. WarningOKCancel shows a warning with OK and Cancel
// and is true only when OK was chosen; MessageOK shows an information with OK alone.
bool WarningOKCancel(const std::string& AText);
void MessageOK(const std::string& AText);
