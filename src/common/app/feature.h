#pragma once

#include <string>

// One switch of optional behaviour: the user's choice (off at creation) and whether this system offers it (every
// switch is available and visible here). Active only when both available and chosen.
class TFeature {
public:
  bool GetActive() const { return FAvailable && FActive; }
  bool GetInactive() const { return !GetActive(); }
  void SetActive(bool AActive) { FActive = AActive; }
  void ToggleActive() { FActive = !FActive; }
  bool Available() const { return FAvailable; }
  bool Visible() const { return FVisible; }

  // "1" when the user's choice is on, else "0", whatever the availability.
  std::string GetActiveAsString() const { return FActive ? "1" : "0"; }
  // On for exactly "1", off for any other text.
  void SetActiveAsString(const std::string& AText) { FActive = AText == "1"; }

private:
  bool FActive = false;
  bool FAvailable = true;
  bool FVisible = true;
};
