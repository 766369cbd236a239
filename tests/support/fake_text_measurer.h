#pragma once

#include <string>
#include <vector>

#include "platform/canvas/text_measurer.h"

// Measures 10 pixels a byte and writes down every text it was asked about, in order.
class TFakeTextMeasurer : public TTextMeasurer {
public:
  int TextWidth(const std::string& AText) const override {
    Texts.push_back(AText);
    return 10 * static_cast<int>(AText.size());
  }
  mutable std::vector<std::string> Texts;
};
