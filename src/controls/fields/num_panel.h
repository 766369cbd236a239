#pragma once

#include <memory>
#include <string>

#include "controls/fields/edit_panel.h"
#include "controls/fields/field_edit.h"

// The number field: a TEditPanel with a frameless edit that admits only digits, "-", "." and Backspace. It keeps no
// number of its own: its value is the edit's text, formatted on write (Decimals digits, 7 significant) and read back
// on every read, so the host's model gets what the user sees. The program's own writes fire no OnChange and leave
// Changed false; validation clamps the value into RangeMin..RangeMax (one beep per bound crossed) and formats it
// before OnValidate. With AllowMissing an empty field means "no value": IsMissing, Value 0.
class TNumPanel : public TEditPanel {
public:
  explicit TNumPanel(QWidget* AParent = nullptr);
  ~TNumPanel() override;

  // 0 when missing; an empty field with DisplayZero gets a formatted zero written into it first.
  float GetValue();
  void SetValue(float AValue);
  // Value truncated toward zero.
  int GetAsInteger();
  void SetAsInteger(int AValue) { SetValue(static_cast<float>(AValue)); }
  int GetDecimals() const { return FDecimals; }
  void SetDecimals(int ADecimals);
  bool GetDisplayZero() const { return FDisplayZero; }
  // Switching it off switches AllowMissing off too.
  void SetDisplayZero(bool AValue);
  bool GetAllowMissing() const { return FAllowMissing; }
  // Switching it on switches DisplayZero on too.
  void SetAllowMissing(bool AValue);
  bool GetIsMissing() const { return FAllowMissing && FIsMissing; }
  // Also sets AllowMissing to the value; hosts write Value first, then IsMissing.
  void SetIsMissing(bool AValue);
  float GetRangeMin() const { return FRangeMin; }
  void SetRangeMin(float AValue);
  float GetRangeMax() const { return FRangeMax; }
  void SetRangeMax(float AValue);
  Qt::Alignment GetAlignment() const { return FEdit->alignment(); }
  void SetAlignment(Qt::Alignment AAlignment) { FEdit->setAlignment(AAlignment | Qt::AlignVCenter); }
  // When the field can be edited: selects the whole text and gives the edit the focus.
  void SetFocus();
  TFieldEdit& Edit() const { return *FEdit; }

  bool GetFocused() const override;
  std::string GetText() const override;
  void PanelClick() override;
  // Clamps and formats the value, then the base's validation, then the whole text selected.
  void Validate() override;

protected:
  void Paint(TQtCanvas& ACanvas) override;
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void EditChange();
  // Clears a missing field; otherwise writes the value back clamped into the range.
  void Reformat();
  void WriteText(const std::string& AText);

  std::unique_ptr<TFieldEdit> FEdit;
  bool FAllowMissing = false;
  int FDecimals = 0;
  bool FIsMissing = false;
  float FRangeMin = -1.0e20f;
  float FRangeMax = 1.0e20f;
  bool FDisplayZero = true;
  bool FSetting = false;  // the panel writes its own text: no user change
};
