/*
 * Fills the user interface's colour pairs from a theme and keeps the theme and base colour in the
 * settings. SetTheme applies a fixed table or goes through SetBaseColor to ApplyDerived, which
 * makes the faces from one colour. Initialise should run before Finalise, which otherwise
 * overwrites the stored settings with whatever the palette holds. A plain global pointer gives
 * access to one installed palette.
 */
#include "controls/palette/tovrel_palette.h"

#include <stdexcept>

#include "common/app/tovrel_persist.h"
#include "common/draw/color_utils.h"
#include "platform/canvas/system_colors.h"

namespace {

// Not owned: whoever installs a palette must replace or clear the pointer before destroying it.
TTovrelPalette* GGlobalPalette = nullptr;

}  // namespace

TTovrelPalette::TTovrelPalette() { ApplyTovrel8(); }

// Under a fixed theme the colour is only remembered and no face changes.
void TTovrelPalette::SetBaseColor(TColour ABaseColor) {
  FBaseColor = ABaseColor;
  if (FTheme == ctBrand || FTheme == ctCustom) ApplyDerived();
}

void TTovrelPalette::SetTheme(TColorTheme ATheme) {
  if (ATheme == FTheme) return;
  // Must be set before the switch, because SetBaseColor looks at FTheme to decide whether to
  // derive the faces.
  FTheme = ATheme;
  switch (ATheme) {
    case ctTovrel8:
      ApplyTovrel8();
      break;
    case ctBrand:
      SetBaseColor(kBrandColor);
      break;
    case ctGray:
      ApplyGray();
      break;
    case ctCustom:
      // Read from the settings, since FBaseColor may hold kBrandColor after the ctBrand theme.
      SetBaseColor(static_cast<TColour>(GetPersist().GetAsInt("CustomColour")));
      break;
  }
}

// Copies the pairs as they read, but neither the theme nor the base colour, so a later
// SetBaseColor still follows this palette's own theme.
void TTovrelPalette::Assign(const TTovrelPalette& ASource) {
  FButton.Assign(ASource.FButton);
  FButtonDown.Assign(ASource.FButtonDown);
  FButtonPanel.Assign(ASource.FButtonPanel);
  FTreeView.Assign(ASource.FTreeView);
  FListView.Assign(ASource.FListView);
  FMenuPanel.Assign(ASource.FMenuPanel);
  FMenuPanelInputs.Assign(ASource.FMenuPanelInputs);
  FMenuPanelCompare.Assign(ASource.FMenuPanelCompare);
  FMenuPanelCaption.Assign(ASource.FMenuPanelCaption);
  FProperties.Assign(ASource.FProperties);
  FPropertiesPanel.Assign(ASource.FPropertiesPanel);
  FPropertiesSubPanel.Assign(ASource.FPropertiesSubPanel);
  FHeader.Assign(ASource.FHeader);
  FBackground.Assign(ASource.FBackground);
  FFootnote.Assign(ASource.FFootnote);
}

void TTovrelPalette::Initialise() {
  TTovrelPersist& persist = GetPersist();
  // ctCustom first, without colours, so the base colour below derives the faces.
  FTheme = ctCustom;
  // If the stored theme is ctCustom, the SetTheme call below returns at once, and the faces
  // derived here are the final ones.
  SetBaseColor(static_cast<TColour>(persist.GetAsInt("CustomColour")));
  const int32_t stored = persist.GetAsInt("ColourTheme");
  // Only the settings dialog writes the theme (0..3); a damaged file's number is the default, never a theme that
  // does not exist.
  SetTheme(stored >= ctTovrel8 && stored <= ctCustom ? static_cast<TColorTheme>(stored) : ctTovrel8);
}

void TTovrelPalette::Finalise() {
  TTovrelPersist& persist = GetPersist();
  // A colour with top byte 0xFF becomes a negative number in the settings; the cast in Initialise
  // turns it back.
  persist.SetAsInt("CustomColour", static_cast<int32_t>(FBaseColor));
  persist.SetAsInt("ColourTheme", static_cast<int32_t>(FTheme));
}

void TTovrelPalette::ApplyTovrel8() {
  // Applied in this order; a pair named after another takes that pair's face (the stored one, also while printing).
  const TColour button = LightenColor(RGBColor(236, 227, 227), 90);
  const TColour tree = RGBColor(236, 227, 227);
  const TColour menu = RGBColor(207, 197, 197);
  const TColour propertiesPanel = RGBColor(236, 227, 227);
  const TColour background = RGBColor(157, 147, 147);
  FButton.SetFace(button);
  FButtonDown.SetFace(RGBColor(236, 227, 227));
  FButtonPanel.SetFace(button);
  FTreeView.SetFace(tree);
  FListView.SetFace(tree);
  FMenuPanel.SetFace(menu);
  FMenuPanelInputs.SetFace(menu);
  FMenuPanelCompare.SetFace(menu);
  FMenuPanelCaption.SetFace(RGBColor(87, 77, 79));
  FPropertiesPanel.SetFace(propertiesPanel);
  FPropertiesSubPanel.SetFace(RGBColor(255, 255, 255));
  FHeader.SetFace(LightenColor(RGBColor(90, 146, 60), 10));
  FBackground.SetFace(background);
  FProperties.SetFace(background);
  FFootnote.SetFace(propertiesPanel);
}

// SetFace also rewrites the text colour, so applying any theme discards text colours set
// separately.
void TTovrelPalette::ApplyGray() {
  FButton.SetFace(clBtnFace);
  FButtonDown.SetFace(RGBColor(224, 224, 224));
  FButtonPanel.SetFace(clBtnFace);
  FTreeView.SetFace(RGBColor(191, 201, 215));
  FListView.SetFace(RGBColor(255, 251, 240));
  FMenuPanel.SetFace(RGBColor(209, 215, 226));
  FMenuPanelInputs.SetFace(RGBColor(197, 215, 185));
  FMenuPanelCompare.SetFace(RGBColor(248, 188, 152));
  FMenuPanelCaption.SetFace(RGBColor(0, 128, 128));
  FProperties.SetFace(RGBColor(131, 149, 177));
  FPropertiesPanel.SetFace(clBtnFace);
  FPropertiesSubPanel.SetFace(RGBColor(255, 255, 255));
  FHeader.SetFace(RGBColor(191, 205, 219));
  FBackground.SetFace(clBtnFace);
  FFootnote.SetFace(clBtnFace);
}

// Every shade comes straight from FBaseColor, not from another shade, so the order of the calls
// does not matter.
void TTovrelPalette::ApplyDerived() {
  const TColour by10 = LightenColor(FBaseColor, 10);
  const TColour by50 = LightenColor(FBaseColor, 50);
  const TColour by70 = LightenColor(FBaseColor, 70);
  const TColour by80 = LightenColor(FBaseColor, 80);
  const TColour by90 = LightenColor(FBaseColor, 90);
  FButton.SetFace(by90);
  FButtonDown.SetFace(by80);
  FButtonPanel.SetFace(by90);
  FTreeView.SetFace(by80);
  FListView.SetFace(by80);
  FMenuPanel.SetFace(by70);
  FMenuPanelInputs.SetFace(by70);
  FMenuPanelCompare.SetFace(by70);
  FMenuPanelCaption.SetFace(by10);
  FProperties.SetFace(by50);
  FPropertiesPanel.SetFace(by80);
  FPropertiesSubPanel.SetFace(by90);
  FHeader.SetFace(by10);
  FBackground.SetFace(by50);
  FFootnote.SetFace(by70);
}

// For callers that cannot work without a palette; FindGlobalPalette returns null instead of
// throwing.
TTovrelPalette& GlobalPalette() {
  if (!GGlobalPalette) throw std::logic_error("No global palette is installed.");
  return *GGlobalPalette;
}

TTovrelPalette* FindGlobalPalette() { return GGlobalPalette; }

// Passing null uninstalls the palette, after which GlobalPalette throws.
void SetGlobalPalette(TTovrelPalette* APalette) { GGlobalPalette = APalette; }
