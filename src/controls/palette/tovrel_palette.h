#pragma once

#include <string>

#include "controls/palette/color_pair.h"
#include "controls/palette/color_theme.h"

// The screen colours of the user interface: fifteen colour pairs that follow a colour theme. The themes ctBrand and
// ctCustom derive every face from BaseColor by lightening it; ctTovrel8 and ctGray set fixed faces. Writing BaseColor
// re-derives the faces only under a derived theme; writing the current theme again does nothing. While Printing is
// set every face reads white and every text black. One palette, GlobalPalette(), follows the settings
// ("ColourTheme", "CustomColour") through Initialise and Finalise; frames keep copies filled by Assign. Plain C++,
// main thread only.
class TTovrelPalette {
public:
  // The ctTovrel8 colours, Theme ctTovrel8, BaseColor 0, not printing.
  TTovrelPalette();
  TTovrelPalette(const TTovrelPalette&) = delete;
  TTovrelPalette& operator=(const TTovrelPalette&) = delete;

  TColour BaseColor() const { return FBaseColor; }
  void SetBaseColor(TColour ABaseColor);
  std::string BaseColorAsString() const { return ColorToHexString(FBaseColor); }

  TColorPair& Button() { return FButton; }
  TColorPair& ButtonDown() { return FButtonDown; }
  TColorPair& ButtonPanel() { return FButtonPanel; }
  TColorPair& TreeView() { return FTreeView; }
  TColorPair& ListView() { return FListView; }
  TColorPair& MenuPanel() { return FMenuPanel; }
  TColorPair& MenuPanelInputs() { return FMenuPanelInputs; }
  TColorPair& MenuPanelCompare() { return FMenuPanelCompare; }
  TColorPair& MenuPanelCaption() { return FMenuPanelCaption; }
  TColorPair& Properties() { return FProperties; }
  TColorPair& PropertiesPanel() { return FPropertiesPanel; }
  TColorPair& PropertiesSubPanel() { return FPropertiesSubPanel; }
  TColorPair& Header() { return FHeader; }
  TColorPair& Background() { return FBackground; }
  TColorPair& Footnote() { return FFootnote; }
  const TColorPair& Button() const { return FButton; }
  const TColorPair& ButtonDown() const { return FButtonDown; }
  const TColorPair& ButtonPanel() const { return FButtonPanel; }
  const TColorPair& TreeView() const { return FTreeView; }
  const TColorPair& ListView() const { return FListView; }
  const TColorPair& MenuPanel() const { return FMenuPanel; }
  const TColorPair& MenuPanelInputs() const { return FMenuPanelInputs; }
  const TColorPair& MenuPanelCompare() const { return FMenuPanelCompare; }
  const TColorPair& MenuPanelCaption() const { return FMenuPanelCaption; }
  const TColorPair& Properties() const { return FProperties; }
  const TColorPair& PropertiesPanel() const { return FPropertiesPanel; }
  const TColorPair& PropertiesSubPanel() const { return FPropertiesSubPanel; }
  const TColorPair& Header() const { return FHeader; }
  const TColorPair& Background() const { return FBackground; }
  const TColorPair& Footnote() const { return FFootnote; }

  TColorTheme Theme() const { return FTheme; }
  void SetTheme(TColorTheme ATheme);
  bool Printing() const { return FPrinting; }
  void SetPrinting(bool APrinting) { FPrinting = APrinting; }

  // Each pair from the source's pair of the same name; BaseColor, Theme and Printing are not copied.
  void Assign(const TTovrelPalette& ASource);
  // Takes the theme and base colour from the settings store: "CustomColour" as the base under ctCustom, then
  // "ColourTheme" (a stored number outside 0..3 counts as ctTovrel8, the default).
  void Initialise();
  // Stores BaseColor as "CustomColour" and Theme as "ColourTheme".
  void Finalise();

  // The base colour the ctBrand theme derives from: (83, 146, 56).
  static constexpr TColour kBrandColor = 0x389253;

private:
  void ApplyTovrel8();
  void ApplyGray();
  void ApplyDerived();

  TColour FBaseColor = 0;
  TColorPair FButton{*this};
  TColorPair FButtonDown{*this};
  TColorPair FButtonPanel{*this};
  TColorPair FTreeView{*this};
  TColorPair FListView{*this};
  TColorPair FMenuPanel{*this};
  TColorPair FMenuPanelInputs{*this};
  TColorPair FMenuPanelCompare{*this};
  TColorPair FMenuPanelCaption{*this};
  TColorPair FProperties{*this};
  TColorPair FPropertiesPanel{*this};
  TColorPair FPropertiesSubPanel{*this};
  TColorPair FHeader{*this};
  TColorPair FBackground{*this};
  TColorPair FFootnote{*this};
  TColorTheme FTheme = ctTovrel8;
  bool FPrinting = false;
};

// The program's palette, installed by the windowed start-up code; std::logic_error when none is installed.
TTovrelPalette& GlobalPalette();
// The installed palette, or nullptr when none is (a frame built without the window around it).
TTovrelPalette* FindGlobalPalette();
void SetGlobalPalette(TTovrelPalette* APalette);
