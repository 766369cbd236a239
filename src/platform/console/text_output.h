#pragma once

#include <string>
#include <string_view>

#include "platform/console/output_target.h"

// A text output on a named file or on standard output (TOutputTarget). Texts are UTF-8 and every line ends in CR LF
// whatever the platform, so outputs compare equal across platforms. The text is collected and written by Close, so
// an action that fails before it writes nothing: an existing file keeps its bytes and no file is created.
class TTextOutput {
public:
  explicit TTextOutput(TOutputTarget ATarget) : FTarget(std::move(ATarget)) {}

  void Write(std::string_view AText) { FText += AText; }
  void WriteLine(std::string_view AText = {}) {
    FText += AText;
    FText += "\r\n";
  }
  const std::string& Text() const { return FText; }
  const TOutputTarget& Target() const { return FTarget; }
  // Writes the text collected; raises TOutputError.
  void Close();

private:
  TOutputTarget FTarget;
  std::string FText;
};
