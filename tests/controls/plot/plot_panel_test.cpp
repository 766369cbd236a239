/*
 * Checks TPlotPanel, a Qt widget that paints a plot into a picture it keeps and shows that picture
 * until it is invalidated. A full paint draws the plot, runs OnPaint under a clip, then
 * OnDrawlabels without one, and finishes with the axis lines. Most tests grab the widget as an
 * image and find the pixels to check from PlotRect, which is set by painting and so is read after
 * the grab. The rest cover external canvases, image copies, fading, keys and mouse, a handler that
 * throws, and scaled displays.
 */
#include "controls/plot/plot_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas/system_colors.h"
#include "support/fake_error_display.h"
#include "support/qt/image_canvas.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {


// A bare panel: no bevels, a white plot, the left axis 0..1000.
void SetUpPanel(TPlotPanel& APanel) {
  // Without the outer bevel the corners of the panel show its plain colour, which the corner
  // checks depend on.
  APanel.SetBevelOuter(bvNone);
  APanel.Plot().SetColorPlot(clWhite);
  APanel.Plot().AxisLeft().SetMaxValue(1000);
}

// Pixels of text ink (text is smoothed, so not all of it is black).
int CountDark(const QImage& AImage, const TRect& AArea) {
  int n = 0;
  for (int y = AArea.Top; y < AArea.Bottom; ++y)
    for (int x = AArea.Left; x < AArea.Right; ++x) n += PixelAt(AImage, x, y).lightness() < 128;
  return n;
}

}  // namespace

TEST(PlotPanel, EmptyPanelShowsThePlotInsideThePanelColour) {
  TPlotPanel panel;
  EXPECT_EQ(panel.height(), 160);
  SetUpPanel(panel);
  const QImage image = GrabWidget(panel, 300, 200, "plot_panel_empty");
  const TRect r = panel.Plot().PlotRect();
  EXPECT_GT(r.Left, 20);
  EXPECT_LT(r.Bottom, 180);
  EXPECT_EQ(PixelAt(image, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), kWhite);
  for (const auto& [x, y] : {std::pair{0, 0}, {299, 0}, {0, 199}, {299, 199}}) EXPECT_EQ(PixelAt(image, x, y), kFace);
  // The axis line under the plot and the labels beside it.
  EXPECT_EQ(PixelAt(image, (r.Left + r.Right) / 2, r.Bottom), kBlack);
  // The area ends six pixels before the axis line, so that the dark pixels counted come from the
  // labels and not from the line.
  EXPECT_GT(CountDark(image, TRect{0, r.Top, r.Left - 6, r.Bottom}), 20);
}

TEST(PlotPanel, ScreenPaintRunsPlotThenClippedPaintThenLabelsThenAxisLines) {
  TPlotPanel panel;
  SetUpPanel(panel);
  std::vector<std::string> calls;
  panel.OnPaint = [&](const void* ASender, TQtCanvas& ACanvas, const TRect& ARect) {
    EXPECT_EQ(ASender, &panel);
    EXPECT_EQ(ARect.Left, panel.Plot().PlotRect().Left);
    EXPECT_TRUE(ACanvas.Painter().hasClipping());
    calls.push_back("paint");
    // Data over the whole panel: the clip keeps it inside the plot.
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(clRed);
    // This covers more than the plot on every side, so the face colour found at r.Left - 1 below
    // is there because of the clip.
    ACanvas.FillRect(TRect{0, 0, 300, 200});
  };
  panel.OnDrawlabels = [&](const void*, TQtCanvas& ACanvas, const TRect& ARect) {
    EXPECT_FALSE(ACanvas.Painter().hasClipping());
    calls.push_back("labels");
    // A label outside the plot and a line over the bottom axis line, which the axis redraws.
    ACanvas.SetBrushColour(RGBColor(0, 0, 255));
    ACanvas.FillRect(TRect{0, 0, 10, 10});
    // The strip is one pixel high and lies exactly on the bottom axis line. It is black again in
    // the finished image, so the axis lines are drawn after this handler.
    ACanvas.FillRect(TRect{ARect.Left, ARect.Bottom, ARect.Right, ARect.Bottom + 1});
  };
  const QImage image = GrabWidget(panel, 300, 200, "plot_panel_paint_order");
  EXPECT_EQ(calls, (std::vector<std::string>{"paint", "labels"}));
  const TRect r = panel.Plot().PlotRect();
  EXPECT_EQ(PixelAt(image, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), kRed);
  EXPECT_EQ(PixelAt(image, r.Left - 1, r.Top + 3), kFace);
  EXPECT_EQ(PixelAt(image, r.Left, (r.Top + r.Bottom) / 2), kBlack);  // the left axis line over the data
  EXPECT_EQ(PixelAt(image, 5, 5), QColor(0, 0, 255));
  EXPECT_EQ(PixelAt(image, (r.Left + r.Right) / 2, r.Bottom), kBlack);
}

TEST(PlotPanel, PlotChangesWaitForInvalidateAndCanvasDrawingShowsWithoutHandlers) {
  TPlotPanel panel;
  SetUpPanel(panel);
  int paints = 0;
  panel.OnPaint = [&](const void*, TQtCanvas&, const TRect&) { ++paints; };
  QImage image = GrabWidget(panel, 300, 200, "plot_panel_before_change");
  const TRect r = panel.Plot().PlotRect();
  const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  EXPECT_EQ(paints, 1);
  panel.Plot().SetColorPlot(RGBColor(0, 128, 0));
  image = GrabWidget(panel, 300, 200, "plot_panel_changed_not_invalidated");
  // The new colour is stored, but the panel still shows the picture from the first paint, and the
  // handler has not run again.
  EXPECT_EQ(PixelAt(image, cx, cy), kWhite);
  EXPECT_EQ(paints, 1);

  // Drawing on the panel's canvas between paints: shown at the next repaint, the handlers not run again.
  TQtCanvas& canvas = panel.Canvas();
  // The panel's canvas draws into the kept picture, so this square appears without a full paint.
  // It lasts only until Invalidate, after which the picture is built anew and the square is gone.
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  canvas.SetBrushColour(clRed);
  canvas.FillRect(TRect{cx - 5, cy - 5, cx + 5, cy + 5});
  image = GrabWidget(panel, 300, 200, "plot_panel_canvas_drawing");
  EXPECT_EQ(PixelAt(image, cx, cy), kRed);
  EXPECT_EQ(paints, 1);

  panel.Invalidate();
  image = GrabWidget(panel, 300, 200, "plot_panel_invalidated");
  EXPECT_EQ(PixelAt(image, cx, cy), QColor(0, 128, 0));
  EXPECT_EQ(paints, 2);
}

TEST(PlotPanel, ExternalCanvasTrialRunDrawsAllButCaptions) {
  TPlotPanel panel;
  SetUpPanel(panel);
  panel.Plot().AxisLeft().SetCaption1("kg DM/ha");
  panel.Plot().AxisBottom().SetCaption1("Month of the season");
  // The panel is painted on screen first, before the counting handler is set, so that the counts
  // below start at 0 and the last grab comes after an earlier screen paint.
  GrabWidget(panel, 300, 200, "plot_panel_external_screen");
  int paints = 0;
  panel.OnPaint = [&](const void*, TQtCanvas&, const TRect&) { ++paints; };
  const auto draw = [&](bool ATrial, const std::string& AName) {
    TImageCanvas target(300, 200, kFace);
    panel.DrawToExternalCanvas(target.Canvas(), TRect{0, 0, 300, 200}, ATrial);
    // The plot is still bound to the external canvas after the call, so the caller has to undo
    // this.
    EXPECT_EQ(panel.Plot().GetCanvas(), &target.Canvas());
    const TRect r = panel.Plot().PlotRect();
    const QImage image = target.Image();
    WriteTestPng(image, AName);
    // The target is destroyed when the lambda returns, so the plot must let go of its canvas
    // before that. The rectangle and the image have been read by then.
    panel.Plot().SetCanvas(nullptr);
    return std::pair{image, r};
  };
  const auto [trial, trialRect] = draw(true, "plot_panel_external_trial");
  const auto [real, realRect] = draw(false, "plot_panel_external_real");
  EXPECT_EQ(paints, 2);
  // A trial run must lay the plot out just as the real one does, with room for the captions that
  // it leaves out; otherwise sizes taken from it would not fit the real drawing.
  EXPECT_EQ(trialRect.Left, realRect.Left);
  EXPECT_EQ(trialRect.Bottom, realRect.Bottom);
  // Below the bottom labels lies the caption: ink in the real pass only. Labels and ticks are in both.
  const TRect captionBand{realRect.Left, realRect.Bottom + 20, realRect.Right, 200};
  EXPECT_EQ(CountDark(trial, captionBand), 0);
  EXPECT_GT(CountDark(real, captionBand), 10);
  const TRect labelBand{realRect.Left - 30, realRect.Top, realRect.Left - 5, realRect.Bottom};
  EXPECT_GT(CountDark(trial, labelBand), 20);
  // Equal counts mean that the labels come out the same in both passes, not merely that both have
  // some.
  EXPECT_EQ(CountDark(trial, labelBand), CountDark(real, labelBand));
  // The screen repaints in full next time, with its own canvas.
  panel.Plot().SetTrialRun(false);
  const QImage screen = GrabWidget(panel, 300, 200, "plot_panel_external_after");
  // Two external draws and one on screen make three. The screen paint ran in full although nobody
  // called Invalidate, so drawing elsewhere must also make the panel drop its kept picture.
  EXPECT_EQ(paints, 3);
  EXPECT_NE(panel.Plot().GetCanvas(), nullptr);
}

TEST(PlotPanel, ImageCopiesKeepTheBinding) {
  TPlotPanel panel;
  SetUpPanel(panel);
  panel.SetColor(RGBColor(250, 240, 200));
  GrabWidget(panel, 300, 200, "plot_panel_copies_screen");
  TQtCanvas* screen = panel.Plot().GetCanvas();
  ASSERT_NE(screen, nullptr);
  QImage bitmap;
  panel.FillBitmap(bitmap, 200, 100);
  WriteTestPng(bitmap, "plot_panel_fill_bitmap");
  EXPECT_EQ(bitmap.size(), QSize(200, 100));
  EXPECT_EQ(PixelAt(bitmap, 0, 0), QColor(250, 240, 200));
  EXPECT_EQ(PixelAt(bitmap, 199, 99), QColor(250, 240, 200));
  // The copy is painted through a canvas of its own, so both the canvas and the paint rectangle of
  // the screen, 300 wide, must be put back.
  EXPECT_EQ(panel.Plot().GetCanvas(), screen);
  EXPECT_EQ(panel.Plot().GetPaintRect().Right, 300);

  QByteArray jpeg;
  panel.FillJPEG(jpeg, 160, 90);
  ASSERT_FALSE(jpeg.isEmpty());
  QImage decoded;
  ASSERT_TRUE(decoded.loadFromData(jpeg, "JPEG"));
  // JPEG changes colours slightly, so the decoded image is checked for its size and not pixel by
  // pixel.
  EXPECT_EQ(decoded.size(), QSize(160, 90));
  EXPECT_EQ(panel.Plot().GetCanvas(), screen);
}

TEST(PlotPanel, FadedPanelWashesOutFaceAndAxisTexts) {
  TPlotPanel panel;
  SetUpPanel(panel);
  panel.SetFaded(true);
  EXPECT_TRUE(panel.Plot().GetFaded());
  // Fading replaces the panel's colour and the colour of the axis fonts themselves, so both must
  // return to their normal values when it is switched off below.
  EXPECT_EQ(panel.GetColor(), RGBColor(252, 252, 252));
  EXPECT_EQ(panel.Plot().AxisLeft().GetLabelFont().Color, clSilver);
  const QImage image = GrabWidget(panel, 300, 200, "plot_panel_faded");
  EXPECT_EQ(PixelAt(image, 0, 0), QColor(252, 252, 252));
  const TRect r = panel.Plot().PlotRect();
  EXPECT_EQ(PixelAt(image, (r.Left + r.Right) / 2, r.Bottom), QColor(204, 204, 204));  // the faded axis line
  // Silver text and lines of 204 are both lighter than the limit of 128, so one dark pixel is
  // enough to show a part that was not faded.
  EXPECT_EQ(CountDark(image, TRect{0, 0, 300, 200}), 0);
  panel.SetFaded(false);
  EXPECT_EQ(panel.GetColor(), clBtnFace);
  EXPECT_EQ(panel.Plot().AxisBottom().GetLabelFont().Color, clBlack);
}

TEST(PlotPanel, ArrowKeysAndTypedCharactersReachTheHandlers) {
  TPlotPanel panel;
  std::vector<int> downs;
  std::string typed;
  panel.OnKeyDown = [&](QWidget&, int& AKey, TShiftState) { downs.push_back(AKey); };
  panel.OnKeyPress = [&](QWidget&, char& AKey) { typed += AKey; };
  GrabWidget(panel, 100, 80, "plot_panel_keys");
  EXPECT_EQ(panel.focusPolicy(), Qt::StrongFocus);
  QTest::keyClick(&panel, Qt::Key_Left);
  QTest::keyClick(&panel, Qt::Key_Down);
  QTest::keyClick(&panel, Qt::Key_A);
  QTest::keyClick(&panel, Qt::Key_5);
  // OnKeyDown gets Windows virtual-key codes, not Qt's: 37 and 40 are the left and down arrows, 65
  // is the A key and 53 the 5 key.
  EXPECT_EQ(downs, (std::vector<int>{37, 40, 65, 53}));
  // The arrows type nothing. The A key gives a small a because Shift is not held, although its key
  // code is that of the capital letter.
  EXPECT_EQ(typed, "a5");

  // The -1 cannot come from a click inside the panel, so it would show that the mouse handler was
  // not called.
  int clicks = 0, downsAt = -1;
  panel.OnClick = [&](QWidget&) { ++clicks; };
  panel.OnMouseDown = [&](QWidget&, TShiftFlag AButton, TShiftState, int AX, int) {
    EXPECT_EQ(AButton, ssLeft);
    downsAt = AX;
  };
  QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(downsAt, 30);
}

TEST(PlotPanel, AFailingPaintHandlerIsShownAndThePanelGoesOn) {
  TFakeErrorDisplay errors;
  TPlotPanel panel;
  SetUpPanel(panel);
  // An exception must not leave a paint event, as Qt does not support throwing through its event
  // loop. The panel has to catch it, show the message once and still display its picture.
  panel.OnPaint = [](const void*, TQtCanvas&, const TRect&) { throw std::runtime_error("No data for this plot."); };
  const QImage image = GrabWidget(panel, 100, 80, "plot_panel_failing_handler");
  EXPECT_EQ(errors.Shown(), (std::vector<std::string>{"No data for this plot."}));
  EXPECT_EQ(PixelAt(image, 0, 0), kFace);
  // The clip set for the handler is gone.
  EXPECT_FALSE(panel.Canvas().Painter().hasClipping());
}

// On a scaled display the panel paints at the display's resolution: a sloped line one pixel wide stays continuous and
// the axis labels are drawn at device resolution, not enlarged from a picture at 100 %.
TEST(PlotPanel, PaintsAtTheDevicePixelRatio) {
  for (const double ratio : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    TPlotPanel panel;
    SetUpPanel(panel);
    TRect line;
    panel.OnPaint = [&](const void*, TQtCanvas& ACanvas, const TRect& ARect) {
      // The handler stores the line's ends in panel coordinates; the checks after the grab
      // multiply them by the ratio to find the device pixels.
      line = TRect{ARect.Left + 10, ARect.Top + 10, ARect.Right - 10, ARect.Bottom - 30};
      ACanvas.SetPenColour(clBlack);
      ACanvas.SetPenWidth(1);
      ACanvas.MoveTo(line.Left, line.Bottom);
      ACanvas.LineTo(line.Right, line.Top);
    };
    // The ratio times ten gives 10, 15 and 20, which keeps a decimal point out of the file name.
    const std::string name = "plot_panel_ratio_" + std::to_string(static_cast<int>(ratio * 10));
    const QImage image = GrabWidget(panel, 300, 200, name, ratio);
    ASSERT_EQ(image.width(), static_cast<int>(std::ceil(300 * ratio)));
    // Each device column the line crosses holds ink within two device pixels of the ideal line.
    const int first = static_cast<int>(std::ceil(line.Left * ratio));
    // LineTo leaves out its end pixel, so the last column looked at comes from Right - 1.
    const int last = static_cast<int>((line.Right - 1) * ratio);
    int missing = 0;
    for (int x = first; x <= last; ++x) {
      // t runs from 0 at the lower left end to 1 at the upper right. Dividing x by the ratio turns
      // the device column back into a panel coordinate, and the next line turns the height into a
      // device row.
      const double t = (x / ratio - line.Left) / (line.Right - line.Left);
      const int y = static_cast<int>((line.Bottom - t * (line.Bottom - line.Top)) * ratio);
      bool ink = false;
      // The cast drops the fraction, so the search reaches 2 pixels up and down at ratios 1.0 and
      // 1.5, and 4 at 2.0.
      for (int dy = -2 * static_cast<int>(ratio); dy <= 2 * static_cast<int>(ratio) && !ink; ++dy)
        ink = PixelAt(image, x, y + dy) == kBlack;
      missing += !ink;
    }
    EXPECT_EQ(missing, 0);
    // At ratio 2 each panel pixel covers exactly a 2 by 2 block, which the loops below step
    // through; at 1.5 there are no such whole blocks.
    if (ratio == 2.0) {
      // Text drawn at device resolution has ink edges inside 2 × 2 blocks; a picture enlarged from 100 % has none.
      const TRect r = panel.Plot().PlotRect();
      int split = 0, dark = 0;
      for (int y = r.Top * 2; y < r.Bottom * 2; y += 2)
        for (int x = 0; x < (r.Left - 6) * 2; x += 2) {
          const QColor a = PixelAt(image, x, y);
          dark += a.lightness() < 128;
          // A block counts as split when its right or lower neighbour differs from its top left
          // pixel. The dark count beside it makes sure that there is text in the area at all.
          split += a != PixelAt(image, x + 1, y) || a != PixelAt(image, x, y + 1);
        }
      EXPECT_GT(dark, 20);
      EXPECT_GT(split, 20);
    }
  }
}
