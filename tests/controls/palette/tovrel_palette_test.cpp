/*
 * Checks how a palette turns a theme and a base colour into pairs of face and text colours, and
 * how it loads and saves its choice. A fixture installs a settings store around each test, since
 * the custom theme and Initialise read from it. Expected pairs are written as tables of member
 * pointers, which one helper walks and compares. Fixed themes have literal tables, while the
 * derived ones are built from five lightened faces. The later tests cover printing, copying,
 * direct writes to a pair, stored settings and the global palette pointer.
 */
#include "controls/palette/tovrel_palette.h"

#include <gtest/gtest.h>

#include <string>

#include "common/app/product_info.h"
#include "common/app/start_folders.h"
#include "common/app/tovrel_persist.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_folders.h"

namespace {

// A settings store over a temporary folder, installed for the test.
class PaletteTest : public ::testing::Test {
protected:
  // The body runs after the members are built, so the store is complete when it is installed.
  PaletteTest() { SetPersist(&FPersist); }
  // The body runs before the members are destroyed, so the global pointer is cleared while the
  // store still exists.
  ~PaletteTest() override { SetPersist(nullptr); }

  // The order of these four members matters, as they are initialised from top to bottom: the fake
  // folders come first, then the product info, then the start folders made from it, and last the
  // store. Keeping the result of CreateStartFolders in a member is what makes the call run between
  // FInfo and FPersist.
  TFakeFolders FFolders;
  TProductInfo FInfo;
  bool FFoldersMade = CreateStartFolders(FInfo);
  TTovrelPersist FPersist{FInfo};
};

// One expected pair. The member pointer has the non-const getter's type, so a table can be used
// only with a palette that may be changed.
struct TPairCase {
  const char* name;
  TColorPair& (TTovrelPalette::*pair)();
  TColour face;
  TColour text;
};

// Reads both colours through the getter on each comparison, so it sees what a caller would see in
// the palette's present state. The trace names the pair in a failure.
void ExpectPairs(TTovrelPalette& APalette, const std::vector<TPairCase>& ACases) {
  for (const TPairCase& c : ACases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ((APalette.*c.pair)().Face(), c.face);
    EXPECT_EQ((APalette.*c.pair)().Text(), c.text);
  }
}

// The faces derived from a base by the lightening percentages: by10, by50, by70, by80, by90 with their texts.
std::vector<TPairCase> Derived(TColour A10, TColour AText10, TColour A50, TColour A70, TColour A80, TColour A90) {
  using P = TTovrelPalette;
  // Only the by-10 faces take their text colour from the caller; the lighter ones are expected to
  // carry black under both derived themes tested.
  return {{"Button", &P::Button, A90, clBlack},
          {"ButtonDown", &P::ButtonDown, A80, clBlack},
          {"ButtonPanel", &P::ButtonPanel, A90, clBlack},
          {"TreeView", &P::TreeView, A80, clBlack},
          {"ListView", &P::ListView, A80, clBlack},
          {"MenuPanel", &P::MenuPanel, A70, clBlack},
          {"MenuPanelInputs", &P::MenuPanelInputs, A70, clBlack},
          {"MenuPanelCompare", &P::MenuPanelCompare, A70, clBlack},
          {"MenuPanelCaption", &P::MenuPanelCaption, A10, AText10},
          {"Properties", &P::Properties, A50, clBlack},
          {"PropertiesPanel", &P::PropertiesPanel, A80, clBlack},
          {"PropertiesSubPanel", &P::PropertiesSubPanel, A90, clBlack},
          {"Header", &P::Header, A10, AText10},
          {"Background", &P::Background, A50, clBlack},
          {"Footnote", &P::Footnote, A70, clBlack}};
}

}  // namespace

// Each channel moves towards 255 by the percentage and is rounded to nearest. For red 83 by 10 per
// cent, 83 + 17.2 gives 100; for green 146 by 50 per cent, 146 + 54.5 = 200.5 gives 201, so halves
// go up.
TEST_F(PaletteTest, DerivedThemesLightenTheBaseColour) {
  TTovrelPalette palette;
  palette.SetTheme(ctBrand);
  EXPECT_EQ(palette.BaseColor(), RGBColor(83, 146, 56));
  // The string is hexadecimal with blue first and red last: 38 is 56, 92 is 146 and 53 is 83.
  EXPECT_EQ(palette.BaseColorAsString(), "$00389253");
  // Luminance 130.72: white text on the by-10 faces.
  ExpectPairs(palette, Derived(RGBColor(100, 157, 76), clWhite, RGBColor(169, 201, 156), RGBColor(203, 222, 195),
                               RGBColor(221, 233, 215), RGBColor(238, 244, 235)));

  palette.SetTheme(ctCustom);  // "CustomColour" unset: grey 128
  // By 10 per cent, 128 + 12.7 = 140.7 rounds to 141, which puts the caption and header exactly on
  // the value where the text is already black.
  EXPECT_EQ(palette.BaseColor(), RGBColor(128, 128, 128));
  // Luminance exactly 141: black text.
  ExpectPairs(palette, Derived(RGBColor(141, 141, 141), clBlack, RGBColor(192, 192, 192), RGBColor(217, 217, 217),
                               RGBColor(230, 230, 230), RGBColor(242, 242, 242)));
}

TEST_F(PaletteTest, FixedThemes) {
  using P = TTovrelPalette;
  TTovrelPalette palette;
  // A new palette has the ctTovrel8 colours before SetTheme or Initialise is called, and its base
  // colour is 0.
  EXPECT_EQ(palette.Theme(), ctTovrel8);
  EXPECT_EQ(palette.BaseColor(), 0u);
  ExpectPairs(palette, {{"Button", &P::Button, RGBColor(253, 252, 252), clBlack},
                        {"ButtonDown", &P::ButtonDown, RGBColor(236, 227, 227), clBlack},
                        {"ButtonPanel", &P::ButtonPanel, RGBColor(253, 252, 252), clBlack},
                        {"TreeView", &P::TreeView, RGBColor(236, 227, 227), clBlack},
                        {"ListView", &P::ListView, RGBColor(236, 227, 227), clBlack},
                        {"MenuPanel", &P::MenuPanel, RGBColor(207, 197, 197), clBlack},
                        {"MenuPanelCompare", &P::MenuPanelCompare, RGBColor(207, 197, 197), clBlack},
                        {"MenuPanelCaption", &P::MenuPanelCaption, RGBColor(87, 77, 79), clWhite},
                        {"Properties", &P::Properties, RGBColor(157, 147, 147), clBlack},
                        {"PropertiesSubPanel", &P::PropertiesSubPanel, clWhite, clBlack},
                        {"Header", &P::Header, RGBColor(107, 157, 80), clWhite},
                        {"Background", &P::Background, RGBColor(157, 147, 147), clBlack},
                        {"Footnote", &P::Footnote, RGBColor(236, 227, 227), clBlack}});

  palette.SetTheme(ctGray);
  ExpectPairs(palette, {{"Button", &P::Button, clBtnFace, clBlack},
                        {"ButtonDown", &P::ButtonDown, RGBColor(224, 224, 224), clBlack},
                        {"TreeView", &P::TreeView, RGBColor(191, 201, 215), clBlack},
                        {"ListView", &P::ListView, RGBColor(255, 251, 240), clBlack},
                        {"MenuPanelInputs", &P::MenuPanelInputs, RGBColor(197, 215, 185), clBlack},
                        {"MenuPanelCompare", &P::MenuPanelCompare, RGBColor(248, 188, 152), clBlack},
                        {"MenuPanelCaption", &P::MenuPanelCaption, RGBColor(0, 128, 128), clWhite},
                        {"Properties", &P::Properties, RGBColor(131, 149, 177), clBlack},
                        {"Header", &P::Header, RGBColor(191, 205, 219), clBlack},
                        {"Background", &P::Background, clBtnFace, clBlack}});
  // The system colour is stored as such; the darkness test resolves it.
  EXPECT_EQ(palette.Button().FaceAsString(), "$FF00000F");

  // Going back must rebuild the pairs, leaving nothing of the gray theme behind.
  palette.SetTheme(ctTovrel8);
  EXPECT_EQ(palette.Button().Face(), RGBColor(253, 252, 252));
}

TEST_F(PaletteTest, PrintingReadsWhiteFacesAndBlackTextsAndRestores) {
  TTovrelPalette palette;
  // Printing changes what the getters return, not what is stored, which the last two checks of
  // this test confirm by turning it off again.
  palette.SetPrinting(true);
  EXPECT_EQ(palette.MenuPanelCaption().Face(), clWhite);
  EXPECT_EQ(palette.MenuPanelCaption().Text(), clBlack);
  EXPECT_EQ(palette.Header().FaceAsString(), "$00FFFFFF");

  TTovrelPalette copy;
  copy.SetTheme(ctGray);
  copy.SetBaseColor(RGBColor(1, 2, 3));
  // Assign takes the pairs as the source shows them, here white and black because it is printing.
  // The theme and base colour of the copy stay its own.
  copy.Assign(palette);
  // With the copy's own printing mode off, a white header can only come from the copied pairs; the
  // gray theme would give 191, 205, 219.
  copy.SetPrinting(false);
  EXPECT_EQ(copy.Header().Face(), clWhite);
  EXPECT_EQ(copy.MenuPanelCaption().Text(), clBlack);
  EXPECT_EQ(copy.Theme(), ctGray);
  EXPECT_EQ(copy.BaseColor(), RGBColor(1, 2, 3));
  EXPECT_FALSE(copy.Printing());

  palette.SetPrinting(false);
  EXPECT_EQ(palette.MenuPanelCaption().Face(), RGBColor(87, 77, 79));
  EXPECT_EQ(palette.MenuPanelCaption().Text(), clWhite);
}

TEST_F(PaletteTest, PairWritesAndTheBaseColourAndThemeRules) {
  TTovrelPalette palette;
  // Writing a face also chooses a readable text colour: a dark face turns the black text white.
  // Writing a text colour leaves the face alone.
  palette.Footnote().SetFace(RGBColor(10, 10, 10));
  EXPECT_EQ(palette.Footnote().Text(), clWhite);
  palette.Footnote().SetText(RGBColor(1, 2, 3));  // no rule
  EXPECT_EQ(palette.Footnote().Text(), RGBColor(1, 2, 3));
  EXPECT_EQ(palette.Footnote().Face(), RGBColor(10, 10, 10));

  // Under a fixed theme only the base colour changes.
  palette.SetBaseColor(RGBColor(83, 146, 56));
  EXPECT_EQ(palette.BaseColorAsString(), "$00389253");
  EXPECT_EQ(palette.Header().Face(), RGBColor(107, 157, 80));
  // Writing the current theme does nothing, not even put back the footnote.
  palette.SetTheme(ctTovrel8);
  EXPECT_EQ(palette.Footnote().Face(), RGBColor(10, 10, 10));

  palette.SetTheme(ctBrand);
  // Under a derived theme a new base colour rebuilds the pairs at once: 128 lightened by 10 per
  // cent gives a header of 141.
  palette.SetBaseColor(RGBColor(128, 128, 128));
  EXPECT_EQ(palette.Header().Face(), RGBColor(141, 141, 141));
}

TEST_F(PaletteTest, InitialiseAndFinaliseFollowTheSettings) {
  {
    FPersist.SetAsInt("ColourTheme", 1);
    // This value must have no effect on loading, because ctBrand brings its own base colour.
    FPersist.SetAsInt("CustomColour", 255);
    TTovrelPalette palette;
    palette.Initialise();
    EXPECT_EQ(palette.Theme(), ctBrand);
    EXPECT_EQ(palette.BaseColor(), RGBColor(83, 146, 56));
    palette.Finalise();
    // Finalise writes the base colour in use over the stored 255: 56 * 65536 + 146 * 256 + 83 =
    // 3707475.
    EXPECT_EQ(FPersist.GetAsInt("CustomColour"), 3707475);
    EXPECT_EQ(FPersist.GetAsInt("ColourTheme"), 1);
  }
  {
    FPersist.SetAsInt("ColourTheme", 3);
    // Red is the low byte, so this is pure red. Its header keeps red at 255, and the other
    // channels become 25.5, rounded to 26.
    FPersist.SetAsInt("CustomColour", 0x0000FF);
    TTovrelPalette palette;
    palette.Initialise();
    EXPECT_EQ(palette.Theme(), ctCustom);
    EXPECT_EQ(palette.Header().Face(), RGBColor(255, 26, 26));
  }
  // Numbers outside the range of themes, on either side, load as ctTovrel8 just as 0 does.
  for (const int stored : {7, -1, 0}) {
    SCOPED_TRACE(stored);
    FPersist.SetAsInt("ColourTheme", stored);
    TTovrelPalette palette;
    palette.Initialise();
    EXPECT_EQ(palette.Theme(), ctTovrel8);
    EXPECT_EQ(palette.Header().Face(), RGBColor(107, 157, 80));
  }
  {
    FPersist.SetAsInt("ColourTheme", 2);
    TTovrelPalette palette;
    palette.Initialise();
    EXPECT_EQ(palette.Theme(), ctGray);
  }
}

TEST_F(PaletteTest, UnsetThemeIsTovrel8AndGlobalPaletteNeedsInstalling) {
  TTovrelPalette palette;
  palette.Initialise();
  EXPECT_EQ(palette.Theme(), ctTovrel8);
  // Initialise fills in the base colour even under a fixed theme. With nothing stored it is grey
  // 128, not the 0 of a new palette.
  EXPECT_EQ(palette.BaseColor(), RGBColor(128, 128, 128));
  // This holds only if no earlier test has left a global palette installed, so whoever installs
  // one must clear it, as the end of this test does for its local palette.
  EXPECT_THROW(GlobalPalette(), std::logic_error);
  SetGlobalPalette(&palette);
  EXPECT_EQ(&GlobalPalette(), &palette);
  SetGlobalPalette(nullptr);
}
