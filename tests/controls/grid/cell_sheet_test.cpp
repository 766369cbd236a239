// A sheet of cells, one per look, painted by a paint panel, grabbed at its fixed size for a person to look at, and
// probed where the looks have exact colours (nothing is antialiased but text).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell_draw.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/widget_grab.h"

namespace {

// The probes in the test are offsets into a cell of exactly this size, so changing the width or
// height moves centred and right-aligned parts away from them.
constexpr int kCellWidth = 100;
constexpr int kCellHeight = 20;
constexpr int kColumns = 4;
constexpr int kPitchX = 110;  // room for the borders drawn outside each cell
constexpr int kPitchY = 26;

// One entry of the sheet: Set prepares the cell and Paint draws it. Most looks keep the default
// Draw; the legend items and the close box replace it with their own drawing call. Faded picks the
// report that the cell is created with.
struct TLook {
  const char* Name;
  std::function<void(TReportCellDraw&)> Set;
  bool Faded = false;
  std::function<void(TReportCellDraw&)> Paint = [](TReportCellDraw& ACell) { ACell.Draw(); };
};

// The order of the list decides the place on the sheet, while the probes find a look by its name.
// Looks can therefore be added or moved freely, but a renamed one needs its probes renamed too.
std::vector<TLook> Looks() {
  const auto text = [](TCellAlignment AAlignment, const char* AText) {
    // The captures are by value because the returned function runs long after the parameters of
    // the outer one are gone.
    return [=](TReportCellDraw& c) {
      c.SetAlignment(AAlignment);
      c.SetText(AText);
    };
  };
  return {
      {"left", text(caLeft, "Left")},
      {"centre left", text(caCenterLeft, "12.5")},
      {"centre", text(caCenter, "Centre")},
      {"centre right", text(caCenterRight, "12.5")},
      {"right", text(caRight, "1,234")},
      {"hard left", text(caHardLeft, "Hard left")},
      {"prefix and suffix", [](TReportCellDraw& c) { c.SetPrefix("$"); c.SetSuffix("kg"); c.SetAsFloat(1234.5); }},
      {"drop-down", [](TReportCellDraw& c) { c.SetStyle(csList); c.SetText("Ewes"); c.SetState(csEditable); }},
      {"drop-down disabled", [](TReportCellDraw& c) { c.SetStyle(csList); c.SetText("Ewes"); c.SetState(csDisplay); }},
      {"ellipsis", [](TReportCellDraw& c) { c.SetEllipsis(true); c.SetText("More"); }},
      {"sort down", [](TReportCellDraw& c) { c.SetSortMarker(1); c.SetText("Mob"); }},
      {"sort up with button", [](TReportCellDraw& c) { c.SetSortMarker(-1); c.SetDropDown(true); c.SetText("Mob"); }},
      {"tick box", [](TReportCellDraw& c) { c.SetStyle(csCheckBox); c.SetAsBoolean(true); c.SetState(csEditable); }},
      {"tick box inactive", [](TReportCellDraw& c) { c.SetStyle(csCheckBox); }},
      {"rotated", [](TReportCellDraw& c) { c.SetRotateText(true); c.SetText("Up"); c.SetSize(6); }},
      {"bevel", [](TReportCellDraw& c) { c.SetBevel(true); c.SetColor(clBtnFace); c.SetText("Bevel"); }},
      {"legend swatch", [](TReportCellDraw& c) { c.SetText("Green leaf"); },
       false, [](TReportCellDraw& c) { c.DrawLegendItem(RGBColor(0x90, 0xEE, 0x90)); }},
      {"legend bars", [](TReportCellDraw& c) { c.SetText("Dead"); },
       false, [](TReportCellDraw& c) { c.DrawLegendItem1(RGBColor(0xDE, 0xB8, 0x87)); }},
      {"legend disc", [](TReportCellDraw& c) { c.SetText("Stem"); },
       false, [](TReportCellDraw& c) { c.DrawLegendItem2(RGBColor(0xFF, 0xFF, 0x00)); }},
      {"close box", [](TReportCellDraw&) {}, false, [](TReportCellDraw& c) { c.DrawCloseBox(); }},
      {"selected focused", [](TReportCellDraw& c) {
         c.SetSelected(true); c.SetFocused(true); c.SetState(csEditable); c.SetText("Focused"); }},
      {"selected unfocused", [](TReportCellDraw& c) { c.SetSelected(true); c.SetText("Unfocused"); }},
      {"faded", [](TReportCellDraw& c) { c.SetColor(clBlack); c.SetTextColor(clWhite); c.SetText("Faded"); }, true},
      {"shaded header", [](TReportCellDraw& c) { c.SetShaded(true); c.SetBold(true); c.SetText("Header"); }},
      {"gradient", [](TReportCellDraw& c) { c.SetGradientFill(true); c.SetColor(RGBColor(0x80, 0xA0, 0xFF)); }},
      {"prompt", [](TReportCellDraw& c) { c.SetPrompt("type a name"); }},
      {"out of range", [](TReportCellDraw& c) { c.SetRangeMax(10); c.SetAsFloat(12); }},
      {"black box, right shadow", [](TReportCellDraw& c) {
         c.Frame().Show("LTRB"); c.Frame().Right().Shadow(); c.SetText("Boxed"); }},
  };
}

// Cells fill the sheet row by row. Index 5 is column 1 of row 1: x = 5 + 110 = 115 and y = 5 + 26
// = 31, giving 115, 31, 215, 51.
TRect CellRect(int AIndex) {
  const int x = 5 + (AIndex % kColumns) * kPitchX;
  const int y = 5 + (AIndex / kColumns) * kPitchY;
  return TRect{x, y, x + kCellWidth, y + kCellHeight};
}

// The comparison is of text, since one side is a std::string. A name not found gives -1, which the
// probe reports as a failure together with the name.
int IndexOf(const std::vector<TLook>& ALooks, const std::string& AName) {
  for (size_t i = 0; i < ALooks.size(); ++i)
    if (ALooks[i].Name == AName) return static_cast<int>(i);
  return -1;
}

}  // namespace

TEST(CellSheet, EachLookPaintsItsColours) {
  const std::vector<TLook> looks = Looks();
  TQuorReport plain;
  // Fading belongs to the report and not to the cell, so the sheet needs a second report for the
  // faded look.
  TQuorReport faded;
  faded.SetFaded(true);
  TPaintPanel panel;
  panel.SetColor(clWhite);
  int pixelsPerInch = 0;
  // The handler runs during the grab below and captures by reference, so the looks and both
  // reports must live until then.
  panel.OnPaint = [&](TQtCanvas& ACanvas) {
    pixelsPerInch = ACanvas.GetPixelsPerInch();
    for (size_t i = 0; i < looks.size(); ++i) {
      TReportCellDraw cell(looks[i].Faded ? &faded : &plain);
      cell.SetCanvas(&ACanvas);
      // Reset comes before the rectangle and the look, so that it can't undo what they set.
      cell.Reset();
      cell.SetRect(CellRect(static_cast<int>(i)));
      looks[i].Set(cell);
      looks[i].Paint(cell);
    }
  };
  // Rounds up to whole rows: 28 looks in 4 columns give (28 + 3) / 4 = 7 rows, a picture of 445 by
  // 187.
  const int rows = (static_cast<int>(looks.size()) + kColumns - 1) / kColumns;
  const QImage image = GrabWidget(panel, kColumns * kPitchX + 5, rows * kPitchY + 5, "report_cells");
  // The value starts at 0, so this also proves that the paint handler ran. The pixel positions
  // below hold for 96 pixels per inch.
  EXPECT_EQ(pixelsPerInch, 96);
  const auto at = [&](const std::string& ALook, int AX, int AY) {
    const int index = IndexOf(looks, ALook);
    EXPECT_GE(index, 0) << ALook;
    const TRect r = CellRect(index);
    return FromQColor(PixelAt(image, r.Left + AX, r.Top + AY));
  };

  EXPECT_EQ(at("selected focused", 3, 3), RGBColor(0, 120, 215));
  EXPECT_EQ(at("selected unfocused", 3, 3), RGBColor(166, 202, 240));
  // Fading keeps a fifth of the colour and fills up with white: black becomes 255 * 4 / 5 = 204,
  // and silver, 63 below white, ends about 13 below it at 242.
  EXPECT_EQ(at("faded", 3, 3), RGBColor(204, 204, 204));
  EXPECT_EQ(at("faded", 0, 10), RGBColor(242, 242, 242));  // the silver border, faded
  // Three corners of the arrow: seven pixels wide at the top, from 89 to 95, with its tip three
  // rows lower in the middle. Pixel 96 is already background.
  EXPECT_EQ(at("drop-down", 89, 8), RGBColor(0x40, 0x40, 0x40));
  EXPECT_EQ(at("drop-down", 95, 8), RGBColor(0x40, 0x40, 0x40));
  EXPECT_EQ(at("drop-down", 92, 11), RGBColor(0x40, 0x40, 0x40));
  EXPECT_EQ(at("drop-down", 96, 8), clWhite);
  EXPECT_EQ(at("drop-down disabled", 92, 11), RGBColor(109, 109, 109));
  // The pairs of probes straddle the edges of the box: it covers 43 to 56, 14 pixels centred in
  // 100, and starts at row 3, which centres it in 20 as well.
  EXPECT_EQ(at("tick box", 42, 10), clWhite);
  EXPECT_NE(at("tick box", 43, 10), clWhite);
  EXPECT_NE(at("tick box", 56, 10), clWhite);
  EXPECT_EQ(at("tick box", 57, 10), clWhite);
  EXPECT_EQ(at("tick box", 50, 2), clWhite);
  EXPECT_NE(at("tick box", 50, 3), clWhite);
  EXPECT_EQ(at("close box", 44, 5), clBlack);
  EXPECT_EQ(at("close box", 54, 14), clBlack);
  // Inside the black outline the face is silver, and the cross has strokes two pixels wide: 46 and
  // 47 belong to the left one, 51 to the right one, and 49 is the gap between them.
  EXPECT_EQ(at("close box", 45, 6), clSilver);
  EXPECT_EQ(at("close box", 46, 7), clBlack);
  EXPECT_EQ(at("close box", 47, 7), clBlack);
  EXPECT_EQ(at("close box", 51, 7), clBlack);
  EXPECT_EQ(at("close box", 49, 7), clSilver);
  EXPECT_EQ(at("close box", 43, 10), clWhite);
  EXPECT_EQ(at("shaded header", 3, 3), RGBColor(240, 240, 240));
  EXPECT_EQ(at("legend swatch", 5, 5), RGBColor(0x90, 0xEE, 0x90));
  EXPECT_EQ(at("black box, right shadow", 0, 10), clBlack);
  // Offset 100 is the first pixel past the cell: the right border is drawn outside the rectangle,
  // while the left one lies on offset 0.
  EXPECT_EQ(at("black box, right shadow", 100, 10), clBlack);
}
