// The own small controls side by side, for a person to look at: edit fields in each state, panel buttons with every
// arrow style and direction, their glyph places, enabled and disabled, and button bars. Written as
// "own_controls_sheet.png" (and three times enlarged as "own_controls_sheet_x3.png").
#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "controls/buttons/button_bar.h"
#include "controls/buttons/button_bar_item.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/edit_panel.h"
#include "controls/fields/mini_button.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// No button here sets an arrow fill, so this has to equal the fill a TPanelButton starts with.
const QColor kArrowFill(128, 128, 128);

// Green with black diagonals where x + y is a multiple of 5, such as (2, 3), inside a white margin
// 2 pixels wide.
QImage Glyph() {
  QImage glyph(16, 16, QImage::Format_RGB32);
  glyph.fill(Qt::white);
  for (int y = 2; y < 14; ++y)
    for (int x = 2; x < 14; ++x) glyph.setPixelColor(x, y, (x + y) % 5 == 0 ? QColor(0, 0, 0) : QColor(0, 128, 0));
  return glyph;
}

}  // namespace

TEST(OwnControlsSheet, EveryStateSideBySide) {
  QWidget sheet;
  // The fill takes the palette's Window colour, which makes the gaps between the controls white.
  sheet.setAutoFillBackground(true);
  QPalette palette = sheet.palette();
  palette.setColor(QPalette::Window, QColor(255, 255, 255));
  sheet.setPalette(palette);

  // Each entry pairs a caption with the calls that bring a field into that state, and takes one
  // row of the sheet.
  const std::vector<std::pair<const char*, std::function<void(TEditPanel&)>>> kFields = {
      {"Value", [](TEditPanel& p) {
         p.SetPrefix("$");
         p.SetSuffix("/hd");
         p.SetText("12.50");
       }},
      {"Prompt", [](TEditPanel& p) { p.SetPrompt("type a name"); }},
      {"Read-only", [](TEditPanel& p) {
         p.SetReadOnly(true);
         p.SetSuffix("kg");
         p.SetText("455");
       }},
      {"Disabled", [](TEditPanel& p) {
         p.SetText("455");
         p.SetSuffix("kg");
         p.SetEnabled(false);
       }},
      {"Unticked", [](TEditPanel& p) {
         p.ButtonTick().Show();
         p.SetCheckToEnable(true);
         p.SetText("3");
       }},
      {"Ticked", [](TEditPanel& p) {
         p.ButtonTick().Show();
         p.SetCheckToEnable(true);
         // The one call that sets this entry apart from the one before, so the two rows show what
         // the tick changes.
         p.SetChecked(true);
         p.SetText("3");
       }},
      {"Ellipsis, list", [](TEditPanel& p) {
         p.SetEllipsis(true);
         p.ButtonDown().Show();
         p.SetText("Romney");
       }},
      {"Arrows", [](TEditPanel& p) {
         p.ButtonPrev().Show();
         p.ButtonNext().Show();
         p.SetText("Jul 2026");
       }},
      {"Hidden text", [](TEditPanel& p) {
         p.SetHideText(true);
         p.SetText("secret");
       }},
      {"Ellipsis text", [](TEditPanel& p) {
         p.SetEllipsis(true);
         p.SetEllipsisText("ha");
         p.SetText("120");
       }},
  };
  for (size_t i = 0; i < kFields.size(); ++i) {
    auto* field = new TEditPanel(&sheet);
    // The tenth row ends at 4 + 9 * 25 + 21 = 250. An eleventh would run from 254 to 275 and
    // overlap the button bar at 264.
    field->setGeometry(4, 4 + static_cast<int>(i) * 25, 200, 21);
    field->SetFieldWidth(110);
    field->SetCaption(kFields[i].first);
    // Runs after the shared width and caption are set, so an entry can still override them.
    kFields[i].second(*field);
  }

  // Arrows: a row per style; columns left, right, up, down, then double and quad pointing left.
  std::vector<TPanelButton*> arrows;
  // Counts through the enumerators as ints, so the styles must have consecutive values with
  // asChevron last.
  for (int style = asSingle; style <= asChevron; ++style)
    for (int column = 0; column < 6; ++column) {
      auto* button = new TPanelButton(&sheet);
      // The last column ends at 220 + 5 * 44 + 40 = 480, ten pixels short of the glyph buttons.
      button->setGeometry(220 + column * 44, 4 + style * 29, 40, 25);
      button->SetArrow(true);
      button->SetArrowStyle(static_cast<TArrowStyle>(style));
      // Columns 0 to 3 are cast straight to TArrowDir, which ties the order of the columns to the
      // order of its values.
      button->SetArrowDir(column < 4 ? static_cast<TArrowDir>(column) : adLeft);
      button->SetDouble(column == 4);
      button->SetQuad(column == 5);
      arrows.push_back(button);
    }

  // Glyph places with a caption, enabled and disabled.
  for (int pos = ipLeft; pos <= ipBottom; ++pos)
    for (int column = 0; column < 2; ++column) {
      auto* button = new TPanelButton(&sheet);
      button->setGeometry(490 + column * 92, 4 + pos * 44, 88, 40);
      button->SetGlyph(Glyph());
      button->SetCaption("Stock");
      button->SetIconPos(static_cast<TIconPos>(pos));
      // The left position also carries an arrow, which puts glyph, caption and arrow together on
      // one button.
      button->SetArrow(pos == ipLeft);
      button->SetArrowPos(apRight);
      button->SetArrowStyle(asMini);
      button->SetArrowDir(adDown);
      button->SetEnabled(column == 0);
    }
  const struct {
    const char* caption;
    std::function<void(TPanelButton&)> setUp;
  } kLooks[] = {
      {"Hidden caption", [](TPanelButton&) {}},
      {"Shortened caption", [](TPanelButton& b) { b.SetAutoHideCaption(false); }},
      {"Shadow", [](TPanelButton& b) { b.SetExtraShadow(true); }},
      {"Down", [](TPanelButton& b) {
         b.SetExtraShadow(true);
         b.SetDown(true);
       }},
  };
  for (int i = 0; i < 4; ++i) {
    auto* button = new TPanelButton(&sheet);
    // A grid of two by two: i = 3 lands at x 582, y 213. The first two buttons are 60 wide and
    // have a glyph, too little room for their captions, so one hides its caption and the other
    // shortens it.
    button->setGeometry(490 + (i % 2) * 92, 184 + (i / 2) * 29, i < 2 ? 60 : 88, 25);
    if (i < 2) button->SetGlyph(Glyph());
    button->SetCaption(kLooks[i].caption);
    kLooks[i].setUp(*button);
  }

  // Button bars.
  auto* bar = new TButtonBar(&sheet);
  bar->setGeometry(4, 264, 300, 23);
  for (const char* caption : {"Month", "Ten days", "Year"}) bar->Add().SetCaption(caption);
  bar->SetItemIndex(1);
  auto* lines = new TButtonBar(&sheet);
  lines->setGeometry(4, 292, 400, 36);
  lines->SetMultiSelect(true);
  const char* kLines[][2] = {{"Sheep", "su/ha"}, {"Beef", "su/ha"}, {"Deer", "su/ha"}, {"Dairy", "(off)"}};
  for (const auto& line : kLines) {
    TButtonBarItem& item = lines->Add();
    item.SetCaption1(line[0]);
    item.SetCaption2(line[1]);
  }
  // Called once the four items exist, so that all of them get the colours.
  lines->SetButtonColors(RGBColor(236, 227, 227), RGBColor(180, 210, 160));
  // Items 0 and 2 are down together, which is why the bar was made multi-select.
  lines->GetItem(0).SetDown(true);
  lines->GetItem(2).SetDown(true);
  lines->GetItem(3).SetEnabled(false);

  // The lower bar ends at y 292 + 36 = 328 and the right column of buttons at x 582 + 88 = 670. A
  // control placed beyond 680 by 334 would be cut off.
  const QImage image = GrabWidget(sheet, 680, 334, "own_controls_sheet");
  // Scaling without smoothing turns each pixel into a block of 3 by 3, so edges stay sharp.
  WriteTestPng(image.scaled(image.width() * 3, image.height() * 3), "own_controls_sheet_x3");

  for (const TPanelButton* button : arrows) {
    SCOPED_TRACE(std::to_string(button->GetArrowStyle()) + "/" + std::to_string(button->GetArrowDir()));
    // Leaves out the outermost ring of pixels, so that the edge does not count as part of the
    // arrow.
    const QRect area = button->geometry().adjusted(1, 1, -1, -1);
    // The chevron is too thin to show its fill.
    if (button->GetArrowStyle() != asChevron) {
      EXPECT_GT(CountPixels(image, area, kArrowFill), 0) << "the arrow's fill";
    }
    EXPECT_GT(CountPixels(image, area, QColor(0, 0, 0)), 4) << "its outline";
  }
  // The bar's inner 298 pixels divide at 99 and 199, so x 292 falls in the third item and x 150 in
  // the second. The probes keep away from the captions.
  EXPECT_EQ(PixelAt(image, 4 + 300 - 8, 264 + 12), QColor(240, 240, 240)) << "the bar's last item, up";
  EXPECT_EQ(PixelAt(image, 4 + 150, 264 + 3), QColor(255, 255, 255)) << "the middle item, down";
  EXPECT_EQ(PixelAt(image, 4 + 3, 292 + 3), QColor(180, 210, 160)) << "the first line item, down";
}
