#pragma once

#include <array>
#include <string>

#include "import/covers/tovrel_field.h"

// One column of a pasture-cover CSV file: its cells in the file's first three lines (empty where a line is shorter or
// missing) and the kind the user assigned to it.
class TCSVField {
public:
  // AIndex 0-2; other indexes read as empty and are not written.
  std::string GetCaption(int AIndex) const;
  void SetCaption(int AIndex, std::string AValue);
  TTovrelField GetTovrelField() const { return FTovrelField; }
  void SetTovrelField(TTovrelField AValue) { FTovrelField = AValue; }
  bool GetInUse() const { return FTovrelField != ffNone; }

private:
  std::array<std::string, 3> FCaptions;
  TTovrelField FTovrelField = ffNone;
};
