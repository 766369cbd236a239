/*
 * Checks the small buttons beside an edit field: their drawing pixel by pixel, and when each kind
 * acts. The tick box and the left and right arrows act as the mouse goes down and get their colour
 * back from a 100 ms timer, while the ellipsis and down buttons act on the click and get it back
 * as the handler ends, even by an exception. Handlers receive the panel, not the button, as
 * sender, and the tick itself is kept in the panel. Fake timers and a fake error display let the
 * tests step time and read the message of a failed handler.
 */
#include "controls/fields/mini_button.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "controls/fields/edit_panel.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_error_display.h"
#include "support/fake_timer_factory.h"
#include "support/qt/mouse_input.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {


struct TPixel {
  int X;
  int Y;
};

// The pixels of each face's glyph on a button 16 × 19 (centre (8, 9)).
std::vector<TPixel> GlyphPixels(TButtonFace AFace, bool AChecked) {
  std::vector<TPixel> pixels;
  // Right and bottom are exclusive: rows(5, 9, 7, 11) adds the four pixels from (5, 9) to (6, 10).
  const auto rows = [&](int ALeft, int ATop, int ARight, int ABottom) {
    for (int y = ATop; y < ABottom; ++y)
      for (int x = ALeft; x < ARight; ++x) pixels.push_back({x, y});
  };
  switch (AFace) {
    case bfCheckBox:
      // The box (1, 3, 13, 15) framed; the tick three strokes deep.
      rows(1, 3, 13, 4);
      rows(1, 14, 13, 15);
      rows(1, 3, 2, 15);
      rows(12, 3, 13, 15);
      // Seven columns from x = 3 to 9, each three pixels high: down to (5, 12), then up to (9, 6).
      if (AChecked)
        for (int i = 0; i < 3; ++i)
          for (const TPixel p : {TPixel{3, 10}, {4, 11}, {5, 12}, {6, 11}, {7, 10}, {8, 9}, {9, 8}})
            pixels.push_back({p.X, p.Y - i});
      break;
    case bfEllipsis:
      // Three dots of 2 × 2 pixels with one empty column between them.
      rows(5, 9, 7, 11);
      rows(8, 9, 10, 11);
      rows(11, 9, 13, 11);
      break;
    case bfDown:
      // Rows 7, 5, 3 and 1 pixels wide, narrowing to the tip at (8, 11).
      rows(5, 8, 12, 9);
      rows(6, 9, 11, 10);
      rows(7, 10, 10, 11);
      rows(8, 11, 9, 12);
      break;
    case bfLeft:
      // Columns 1, 3, 5 and 7 pixels high around y = 9, with the tip at the left; bfRight is the
      // same shape mirrored.
      rows(6, 9, 7, 10);
      rows(7, 8, 8, 11);
      rows(8, 7, 9, 12);
      rows(9, 6, 10, 13);
      break;
    case bfRight:
      rows(6, 6, 7, 13);
      rows(7, 7, 8, 12);
      rows(8, 8, 9, 11);
      rows(9, 9, 10, 10);
      break;
  }
  return pixels;
}

}  // namespace

TEST(MiniButton, GlyphsAndSeparatorsPerFace) {
  const struct {
    const char* name;
    TButtonFace face;
    bool checked;
    int separator;
  } kCases[] = {{"tick box", bfCheckBox, false, 14}, {"ticked", bfCheckBox, true, 14}, {"ellipsis", bfEllipsis, false, 0},
                {"down", bfDown, false, 0},          {"left", bfLeft, false, 0},        {"right", bfRight, false, 0}};
  for (const auto& c : kCases)
    for (const bool enabled : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (enabled ? "" : ", disabled"));
      TEditPanel panel;
      panel.SetChecked(c.checked);
      // Declared after the panel, so it is destroyed first, while the panel it was given still
      // exists.
      TMiniButton button(&panel);
      button.SetFace(c.face);
      button.SetEnabled(enabled);
      const QImage image = GrabWidget(button, 16, 19, std::string("mini_button_") + std::to_string(c.face) +
                                                          (c.checked ? "_ticked" : "") + (enabled ? "" : "_disabled"));
      const QColor glyph = enabled ? kBlack : kShadow;
      QImage expected(16, 19, QImage::Format_RGB32);
      expected.fill(kFace);
      // The inside of the box is filled before the glyph is drawn, since the tick lies within it
      // and would be painted over. It stays kHighlight on a disabled button too.
      if (c.face == bfCheckBox) {
        for (int y = 4; y < 14; ++y)
          for (int x = 2; x < 12; ++x) expected.setPixelColor(x, y, kHighlight);
      }
      for (const TPixel p : GlyphPixels(c.face, c.checked)) expected.setPixelColor(p.X, p.Y, glyph);
      // The separator is a dark column with a light one to its right: columns 14 and 15 for the
      // tick box, 0 and 1 for the other faces.
      for (int y = 0; y < 19; ++y) {
        expected.setPixelColor(c.separator, y, kShadow);
        expected.setPixelColor(c.separator + 1, y, kHighlight);
      }
      for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(PixelAt(image, x, y), expected.pixelColor(x, y)) << x << "," << y;
    }
}

TEST(MiniButton, CaptionReplacesTheDots) {
  TEditPanel panel;
  panel.resize(200, 21);
  panel.SetFieldWidth(100);
  panel.SetEllipsis(true);
  panel.SetEllipsisText("kg");
  const QImage image = GrabWidget(panel.ButtonMore(), 16, 19, "mini_button_caption");
  // Counting starts at x = 2, so a separator in columns 0 and 1 could not pass for the caption.
  EXPECT_GT(CountOtherPixels(image, QRect(2, 0, 14, 19), kFace), 0) << "the caption";
  EXPECT_EQ(PixelAt(image, 0, 3), kFace) << "no separator";
  EXPECT_EQ(PixelAt(image, 1, 3), kFace);
}

TEST(MiniButton, PressesActAsTheMouseGoesDownAndRestoreTheColourAfter100ms) {
  const struct {
    const char* name;
    TButtonFace face;
    bool toggles;
  } kCases[] = {{"tick box", bfCheckBox, true}, {"left", bfLeft, false}, {"right", bfRight, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Created before the panel, so the fake factory is in place when the buttons need a timer.
    TFakeTimerFactory timers;
    TEditPanel panel;
    TMiniButton& button = c.face == bfCheckBox ? panel.ButtonTick() : c.face == bfLeft ? panel.ButtonPrev()
                                                                                         : panel.ButtonNext();
    button.Show();
    int clicks = 0;
    TColour during = 0;
    button.SetOnClick([&](QWidget& ASender) {
      EXPECT_EQ(&ASender, &panel);
      // Read inside the handler: the pressed colour has to be set before the handler runs.
      during = button.GetColor();
      ++clicks;
    });
    button.Click();
    EXPECT_EQ(clicks, 0) << "a click does nothing";
    button.MouseDown();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(during, clBtnShadow);
    // Just the tick box changes the panel's tick; the arrows leave it off.
    EXPECT_EQ(panel.GetChecked(), c.toggles);
    EXPECT_EQ(button.GetColor(), clBtnShadow);
    timers.AdvanceAll(99);
    EXPECT_EQ(button.GetColor(), clBtnShadow);
    // A second press while shown pressed keeps the colour to come back to.
    button.MouseDown();
    // The second press takes the tick off again, so the result is the same for all three faces.
    EXPECT_FALSE(panel.GetChecked());
    timers.AdvanceAll(100);
    EXPECT_EQ(button.GetColor(), clBtnFace);
  }
}

TEST(MiniButton, ClicksActOnTheClickAndRestoreTheColourAlsoWhenTheHandlerFails) {
  for (const TButtonFace face : {bfEllipsis, bfDown}) {
    SCOPED_TRACE(face);
    TEditPanel panel;
    TMiniButton& button = face == bfEllipsis ? panel.ButtonMore() : panel.ButtonDown();
    // A colour other than the default shows that the button returns to what it had before, not to
    // clBtnFace.
    button.SetColor(RGBColor(10, 20, 30));
    TColour during = 0;
    button.SetOnClick([&](QWidget& ASender) {
      EXPECT_EQ(&ASender, &panel);
      during = button.GetColor();
      throw std::runtime_error("The value could not be looked up.");
    });
    button.MouseDown();
    EXPECT_EQ(during, 0u) << "no action on the mouse going down";
    // The exception reaches the caller of Click, and the colour is back without any timer having
    // to run.
    EXPECT_THROW(button.Click(), std::runtime_error);
    EXPECT_EQ(during, clBtnShadow);
    EXPECT_EQ(button.GetColor(), RGBColor(10, 20, 30));
  }
}

TEST(MiniButton, DisabledButtonDoesNothing) {
  TFakeTimerFactory timers;
  TEditPanel panel;
  int clicks = 0;
  // Covers both ways of acting: the tick box on the press, the other two on the click.
  for (TMiniButton* button : {&panel.ButtonTick(), &panel.ButtonMore(), &panel.ButtonDown()}) {
    button->SetOnClick([&](QWidget&) { ++clicks; });
    button->SetEnabled(false);
    button->MouseDown();
    button->Click();
    EXPECT_EQ(button->GetColor(), clBtnFace);
  }
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(panel.GetChecked());
  // An ignored press must not start the timer that restores the colour.
  EXPECT_TRUE(timers.Timers().empty());
}

TEST(MiniButton, MouseOnTheTickBoxAndAFailingHandlerShown) {
  TFakeTimerFactory timers;
  TFakeErrorDisplay errors;
  TEditPanel panel;
  panel.resize(200, 21);
  panel.SetFieldWidth(100);
  panel.ButtonTick().Show();
  panel.SetCheckToEnable(true);
  GrabWidget(panel, 200, 21, "mini_button_tick_unchecked");
  // The field box takes the first 100 pixels, so x = 108 falls on the tick box beside it. With
  // SetCheckToEnable the tick also enables the panel.
  ClickThroughWindow(panel, QPoint(108, 10));
  EXPECT_TRUE(panel.GetChecked());
  EXPECT_TRUE(panel.GetEnabled());
  // A double click is two presses: the tick goes on and off again.
  DoubleClickThroughWindow(panel, QPoint(108, 10));
  // The panel was ticked before, so the two presses take it off and put it on again; a double
  // click counted as one press would leave it off.
  EXPECT_TRUE(panel.GetChecked());
  panel.ButtonTick().SetOnClick([](QWidget&) { throw std::runtime_error("No stock class."); });
  ClickThroughWindow(panel, QPoint(108, 10));
  // The tick changes before the handler runs and is not put back when that throws.
  EXPECT_FALSE(panel.GetChecked());
  // Thrown during a mouse event, the exception has no caller in the test to catch it, so its
  // message goes to the error display.
  ASSERT_EQ(errors.Shown().size(), 1u);
  EXPECT_EQ(errors.Shown()[0], "No stock class.");
  timers.AdvanceAll(100);
  EXPECT_EQ(panel.ButtonTick().GetColor(), clBtnFace);
}
