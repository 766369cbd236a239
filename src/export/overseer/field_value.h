#pragma once

#include <string>

// One choice value of an Overseer field definition: the code Overseer stores and the caption shown, which for a
// number entry is the number itself ("." whatever the locale).
class TFieldValue {
public:
  TFieldValue(int AIndex, std::string ACaption) : Caption(std::move(ACaption)), Index(AIndex) {}

  // The caption read as a number; 0 when it is not one ("Moderate").
  double AsFloat() const;

  std::string Caption;
  int Index;
  bool Include = true;
};
