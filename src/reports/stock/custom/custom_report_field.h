#pragma once

#include <string>
#include <utility>

// One value of the custom report's catalogue: its row caption, its code (65-81, the letters A to Q), the decimals of
// its monthly values and its unit text (kept with the field; the report does not show it). Selected is the user's
// choice; Enabled says whether the value applies to the kind of page on which the settings were last confirmed, so a
// selected field counts only while it is enabled too.
class TCustomReportField {
public:
  TCustomReportField(char16_t ACode, std::string ACaption, std::string AUnits, int ADecimals)
      : FCaption(std::move(ACaption)), FCode(ACode), FDecimals(ADecimals), FUnits(std::move(AUnits)) {}
  TCustomReportField(const TCustomReportField&) = delete;
  TCustomReportField& operator=(const TCustomReportField&) = delete;

  const std::string& GetCaption() const { return FCaption; }
  char16_t GetCode() const { return FCode; }
  int GetDecimals() const { return FDecimals; }
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool AValue) { FEnabled = AValue; }
  bool GetSelected() const { return FSelected; }
  void SetSelected(bool AValue) { FSelected = AValue; }
  const std::string& GetUnits() const { return FUnits; }

private:
  std::string FCaption;
  char16_t FCode;
  int FDecimals;
  bool FEnabled = true;
  bool FSelected = false;
  std::string FUnits;
};
