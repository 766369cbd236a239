#pragma once

#include <QDialog>

#include <optional>

#include "controls/base/custom_panel.h"
#include "platform/canvas/canvas.h"

// The tint of an accent form and the form colour it gives.
enum class TFormAccent { acGray, acWhite, acLight, acMedium, acDark };

// The four tones of an accent form: Color4 the accent itself, Color3, Color2 and Color1 lightened 70, 90 and 95 per
// cent toward white; with no accent colour the grey tones A0A0A0, C0C0C0, F0F0F0, F8F8F8 and no title border.
struct TAccentColors {
  TColour Color1 = 0xF8F8F8;
  TColour Color2 = 0xF0F0F0;
  TColour Color3 = 0xC0C0C0;
  TColour Color4 = 0xA0A0A0;
  bool ShowBorder = false;
};

// The tones for a colourisation colour of the window manager (0xAARRGGBB, alpha dropped), or the grey tones for none.
TAccentColors AccentColorsFrom(std::optional<uint32_t> AColorization);
// The form colour a tint gives with the tones.
TColour AccentFormColor(TFormAccent AAccent, const TAccentColors& AColors);

// A dialog base tinted from the desktop's accent colour (the installed accent source), read at creation: a one-pixel
// title border along the top in the accent (hidden without one) and a form colour by Accent (acLight at creation).
class TAccentForm : public QDialog {
public:
  explicit TAccentForm(QWidget* AParent = nullptr);

  TFormAccent GetAccent() const { return FAccent; }
  void SetAccent(TFormAccent AAccent);
  TColour Color1() const { return FColors.Color1; }
  TColour Color2() const { return FColors.Color2; }
  TColour Color3() const { return FColors.Color3; }
  TColour Color4() const { return FColors.Color4; }
  TColour GetColor() const { return FColor; }
  TCustomPanel& TitleBarBorder() { return *FTitleBarBorder; }

protected:
  void paintEvent(QPaintEvent* AEvent) override;

private:
  void LoadColors();
  void ApplyAccent();

  TCustomPanel* FTitleBarBorder;  // owned by the widget
  TFormAccent FAccent = TFormAccent::acLight;
  TAccentColors FColors;
  TColour FColor = 0xF8F8F8;
};
