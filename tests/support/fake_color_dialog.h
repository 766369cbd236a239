#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/dialog/color_dialog.h"

// A colour dialog answering from a script, installed for the fake's lifetime; records the colour each showing started
// from. With its script used up it cancels.
class TFakeColorDialog : public TColorDialog {
public:
  TFakeColorDialog() { SetColorDialog(this); }
  ~TFakeColorDialog() override { SetColorDialog(nullptr); }
  TFakeColorDialog(const TFakeColorDialog&) = delete;
  TFakeColorDialog& operator=(const TFakeColorDialog&) = delete;

  void Answer(std::optional<uint32_t> AColor) { FScript.push_back(AColor); }

  std::optional<uint32_t> Execute(uint32_t AInitial) override {
    FStarts.push_back(AInitial);
    if (FScript.empty()) return std::nullopt;
    const std::optional<uint32_t> answer = FScript.front();
    FScript.pop_front();
    return answer;
  }

  const std::vector<uint32_t>& Starts() const { return FStarts; }

private:
  std::deque<std::optional<uint32_t>> FScript;
  std::vector<uint32_t> FStarts;
};
