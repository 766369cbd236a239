// The palette's pairs under each theme, drawn as swatches for a person to look at and probed at their centres.
#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

#include <array>

#include "common/app/product_info.h"
#include "common/app/start_folders.h"
#include "common/app/tovrel_persist.h"
#include "controls/palette/tovrel_palette.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/qt/widget_grab.h"
#include "support/fake_folders.h"

namespace {

using TPairGetter = const TColorPair& (TTovrelPalette::*)() const;
// The pointer type picks the const overload of each getter, since the palette has a non-const one
// of the same name. A pair's index here is its row on the sheet, both when painting and when
// probing, so the order may change freely but both loops must keep using this array.
constexpr std::array<TPairGetter, 15> kPairs = {
    &TTovrelPalette::Button,          &TTovrelPalette::ButtonDown,         &TTovrelPalette::ButtonPanel,
    &TTovrelPalette::TreeView,        &TTovrelPalette::ListView,           &TTovrelPalette::MenuPanel,
    &TTovrelPalette::MenuPanelInputs, &TTovrelPalette::MenuPanelCompare,   &TTovrelPalette::MenuPanelCaption,
    &TTovrelPalette::Properties,      &TTovrelPalette::PropertiesPanel,    &TTovrelPalette::PropertiesSubPanel,
    &TTovrelPalette::Header,          &TTovrelPalette::Background,         &TTovrelPalette::Footnote};
// The index of a theme is its column and also its place in the arrays of palettes, whose size of 4
// is written out separately and must follow this list.
constexpr std::array<TColorTheme, 4> kThemes = {ctTovrel8, ctBrand, ctGray, ctCustom};
constexpr int kSwatchWidth = 40;
constexpr int kSwatchHeight = 20;

// One column per theme, one 40 × 20 swatch per pair: the face with "Aa" in its text colour.
class TPaletteSheet : public QWidget {
public:
  // Keeps a reference only, so the palettes must outlive the widget.
  explicit TPaletteSheet(std::array<TTovrelPalette, 4>& APalettes) : FPalettes(APalettes) {}

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    TQtCanvas canvas(painter);
    canvas.SetFont(TFont{"Arial", 6});
    canvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
    for (size_t column = 0; column < kThemes.size(); ++column)
      for (size_t row = 0; row < kPairs.size(); ++row) {
        const TColorPair& pair = (FPalettes[column].*kPairs[row])();
        const int x = static_cast<int>(column) * kSwatchWidth;
        const int y = static_cast<int>(row) * kSwatchHeight;
        canvas.SetBrushColour(pair.Face());
        canvas.FillRect(x, y, x + kSwatchWidth, y + kSwatchHeight);
        // Changing a copy of the current font keeps Arial 6 and replaces only the colour.
        TFont font = canvas.GetFont();
        font.Color = pair.Text();
        canvas.SetFont(font);
        // The text starts near the corner and must leave the swatch's centre uncovered, because
        // the test reads the face colour there.
        canvas.TextOut(x + 2, y + 2, "Aa");
      }
  }

private:
  std::array<TTovrelPalette, 4>& FPalettes;
};

}  // namespace

TEST(PaletteSheet, EachSwatchShowsItsFace) {
  TFakeFolders folders;
  TProductInfo info;
  ASSERT_TRUE(CreateStartFolders(info));
  TTovrelPersist persist(info);
  // Installed before any theme is set, because the custom theme takes its base colour from the
  // settings.
  SetPersist(&persist);
  std::array<TTovrelPalette, 4> palettes;
  for (size_t i = 0; i < kThemes.size(); ++i) palettes[i].SetTheme(kThemes[i]);
  TPaletteSheet sheet(palettes);
  const QImage image =
      GrabWidget(sheet, kSwatchWidth * 4, kSwatchHeight * static_cast<int>(kPairs.size()), "palette_sheet");
  for (size_t column = 0; column < kThemes.size(); ++column)
    for (size_t row = 0; row < kPairs.size(); ++row) {
      SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
      // Column 2, row 3 is probed at x = 2 * 40 + 20 = 100 and y = 3 * 20 + 10 = 70.
      const QColor centre = PixelAt(image, static_cast<int>(column) * kSwatchWidth + kSwatchWidth / 2,
                                    static_cast<int>(row) * kSwatchHeight + kSwatchHeight / 2);
      EXPECT_EQ(centre, ToQColor((palettes[column].*kPairs[row])().Face()));
    }
  // The installed pointer refers to a local, so it is cleared before that goes out of scope.
  SetPersist(nullptr);
}
