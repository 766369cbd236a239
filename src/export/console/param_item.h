#pragma once

#include <string>

// One item of the command line: whether it was given, and its text (a file name, a page name, a column list or a
// filter; empty for items that are plain flags). A new item is inactive with an empty text.
class TParamItem {
public:
  bool Active() const { return FActive; }
  bool Inactive() const { return !FActive; }
  // The text while active, else empty.
  std::string Name() const { return FActive ? FName : std::string(); }
  // Stores the text; the item is active exactly when the text is not empty.
  void SetName(std::string AName) {
    FName = std::move(AName);
    FActive = !FName.empty();
  }
  // Active, text unchanged.
  void Activate() { FActive = true; }
  void Clear() {
    FActive = false;
    FName.clear();
  }

private:
  bool FActive = false;
  std::string FName;
};
