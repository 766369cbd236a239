// The reproduction-numbers dialog of an acquisition's pregnancy and lactation figures.
#include "frames/events/editors/frm_repro_num.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <string>

#include "controls/grid/quor_report.h"
#include "model/events/acquire_repro.h"
#include "support/fake_screen.h"
#include "support/qt/widget_grab.h"

namespace {

// Looks at the dialog while it would be shown and closes it.
class TLookingRunner : public TDialogRunner {
public:
  // Installs itself as the dialog runner for as long as it lives, so it must be constructed before
  // the dialog is opened.
  TLookingRunner() { SetDialogRunner(this); }
  ~TLookingRunner() override { SetDialogRunner(nullptr); }
  // A copy would clear the registration in its own destructor while the first runner was still in
  // use.
  TLookingRunner(const TLookingRunner&) = delete;
  TLookingRunner& operator=(const TLookingRunner&) = delete;

  // The function passed in is never called, so no modal loop starts and the test does not wait for
  // a user.
  TModalResult ShowModal(const std::string& AClassName, const std::function<TModalResult()>&) override {
    Shown = AClassName;
    // Only a class name is handed over, so the form itself is looked up by type among the open
    // top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* form = dynamic_cast<TfrmReproNum*>(w)) {
        Caption = form->windowTitle().toStdString();
        Place = form->geometry();
        // Row 5 is the last row, the one that holds the percentage.
        Figure = form->CellText(5, 0);
      }
    return TModalResult::mrOK;
  }

  std::string Shown;
  std::string Caption;
  QRect Place;
  std::string Figure;
};

}  // namespace

TEST(ReproNumTest, TableOfTheFigure) {
  TAcquireRepro repro(nullptr);
  repro.SetMissing(false);
  repro.SetPct(135);
  TfrmReproNum form;
  EXPECT_EQ(form.windowTitle().toStdString(), "Repro Numbers");
  EXPECT_EQ(form.width(), TfrmReproNum::kClientWidth);
  EXPECT_EQ(form.height(), TfrmReproNum::kClientHeight);
  form.SetRepro(&repro);
  // The first entry is the header, which the grid numbers as row -1. That is why the loop reads
  // kRows[r + 1]: the percentage is entry 6 but grid row 5.
  const char* kRows[][3] = {{"", "Ewes", "Lambs"}, {"Empty", "", ""}, {"Single", "", ""}, {"Twin", "", ""},
                            {"Triple", "", ""},   {"Total", "", ""}, {"135.0%", "", ""}};
  for (int r = -1; r < 6; ++r)
    for (int c = 0; c < 3; ++c) {
      SCOPED_TRACE(testing::Message() << r << "," << c);
      EXPECT_EQ(form.CellText(r, c), kRows[r + 1][c]);
    }
  // The form reads the figure afresh, with no second SetRepro. Zero shows as a number, not as a
  // blank, because the figure is not missing.
  repro.SetPct(0);
  EXPECT_EQ(form.CellText(5, 0), "0.0%");

  repro.SetPct(92.5f);
  const QImage image = GrabWidget(form, TfrmReproNum::kClientWidth, TfrmReproNum::kClientHeight, "repro_num");
  // Black cell frames run across the table: the grid's left column line and the figure's row are framed.
  int black = 0;
  // Scans one pixel row halfway down the image, so upright lines count one pixel for each pixel of
  // their width.
  for (int x = 0; x < image.width(); ++x)
    if (PixelAt(image, x, image.height() / 2) == QColor(Qt::black)) ++black;
  EXPECT_GE(black, 3);
}

TEST(ReproNumTest, OpenedNearTheScreensCornerStaysOnIt) {
  TFakeScreen screen(800, 600);
  TAcquireRepro repro(nullptr);
  repro.SetMissing(false);
  repro.SetPct(135);
  // The first corner leaves only 10 pixels to the right and below, so the form is moved back until
  // its far edges meet the screen's. The second has room and is kept as given.
  const struct {
    const char* caption;
    int x, y;
    QPoint want;
  } kCases[] = {
      {"Pregnancy", 790, 590, {800 - TfrmReproNum::kClientWidth, 600 - TfrmReproNum::kClientHeight}},
      {"Lactation", 200, 100, {200, 100}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.caption);
    // A new runner for each case, so nothing recorded by the case before can satisfy the checks.
    TLookingRunner runner;
    EXPECT_EQ(TfrmReproNum::ShowFigure(c.caption, repro, c.x, c.y), TModalResult::mrOK);
    EXPECT_EQ(runner.Shown, "TfrmReproNum");
    EXPECT_EQ(runner.Caption, c.caption);
    EXPECT_EQ(runner.Place.topLeft(), c.want);
    // QRect::right() is left + width - 1, so a form flush with the screen's edge gives 799.
    EXPECT_LE(runner.Place.right(), 800);
    EXPECT_LE(runner.Place.bottom(), 600);
    EXPECT_EQ(runner.Figure, "135.0%");
  }
}
