#pragma once

#include <string>
#include <vector>

#include "controls/text/text_box_canvas.h"
#include "platform/canvas/canvas.h"

// A text-box surface that draws nothing and writes down what it is asked, in order: "SetFontSize 8",
// "TextWidth Ewes", "TextHeight Ewes" and "TextOut 12,3 Ewes". Text measures CharWidth pixels a byte wide and
// LineHeight pixels high. Given the canvas beneath, every TextOut also notes that canvas's background mode then, as
// " transparent" or " opaque" after the text.
class TRecordingTextBoxCanvas : public TTextBoxCanvas {
public:
  explicit TRecordingTextBoxCanvas(const TCanvas* ABeneath = nullptr) : FBeneath(ABeneath) {}

  mutable std::vector<std::string> Calls;
  int CharWidth = 6;    // pixels a byte
  int LineHeight = 13;  // pixels

  // The TextOut calls only, without the "TextOut " prefix.
  std::vector<std::string> Texts() const {
    std::vector<std::string> result;
    for (const auto& call : Calls)
      if (call.rfind("TextOut ", 0) == 0) result.push_back(call.substr(8));
    return result;
  }

  int GetFontSize() const override { return FFontSize; }
  void SetFontSize(int ASize) override {
    FFontSize = ASize;
    Calls.push_back("SetFontSize " + std::to_string(ASize));
  }
  int TextWidth(const std::string& AText) const override {
    Calls.push_back("TextWidth " + AText);
    return CharWidth * static_cast<int>(AText.size());
  }
  int TextHeight(const std::string& AText) const override {
    Calls.push_back("TextHeight " + AText);
    return LineHeight;
  }
  void TextOut(int AX, int AY, const std::string& AText) override {
    std::string call = "TextOut " + std::to_string(AX) + "," + std::to_string(AY) + " " + AText;
    if (FBeneath)
      call += FBeneath->GetBackgroundMode() == TBackgroundMode::bmTransparent ? " transparent" : " opaque";
    Calls.push_back(call);
  }

private:
  const TCanvas* FBeneath;
  int FFontSize = 10;  // points
};
