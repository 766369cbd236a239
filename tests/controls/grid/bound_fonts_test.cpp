// The program binds the font names of its cells itself: the grid looks the same with and without the project's font
// configuration. The test runs its program again without it and compares the two pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "entry_grid_demo.h"
#include "platform/canvas/qt/program_fonts.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "support/fake_screen.h"
#include "support/fake_timer_factory.h"
#include "support/qt/system_fonts_run.h"
#include "support/qt/widget_grab.h"

namespace {

QImage GrabDemoGrid(const std::string& AName) {
  TFakeScreen screen(1920, 1080);
  TFakeTimerFactory timers;
  TEntryDemoWindow window;
  // The grid lays its bands out over its first paints.
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.show();
  QApplication::processEvents();
  for (int i = 0; i < 3; ++i) window.Report->PaintPanel().repaint();
  return GrabWidget(window, 640, 400, AName);
}

}  // namespace

TEST(BoundFonts, GridCellsLookTheSameWithoutTheFontConfiguration) {
  for (const char* name : {"Arial", "Tahoma"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(QFontInfo(MakeQFont(TFont{name, 8}, 96)).family().toStdString(), kBoundFontFamily);
  }
  EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), kBoundFontFamily);
  EXPECT_EQ(QApplication::font().pixelSize(), 11);

  if (const char* output = std::getenv(kSystemFontsVariable)) {
    // The run started without the configuration: its picture for the run that started it.
    EXPECT_EQ(std::getenv("FONTCONFIG_FILE"), nullptr);
    GrabDemoGrid("bound_fonts_grid_system").save(QString::fromUtf8(output), "PNG");
    return;
  }
  const QImage configured = GrabDemoGrid("bound_fonts_grid_configured");
  const std::string path = (std::filesystem::path(TestScratchFolder()) / "system-fonts-grid.png").string();
  ASSERT_EQ(RunWithSystemFonts("BoundFonts.GridCellsLookTheSameWithoutTheFontConfiguration", path), 0);
  QImage system(QString::fromStdString(path));
  ASSERT_FALSE(system.isNull());
  EXPECT_EQ(system.convertToFormat(QImage::Format_RGB32), configured.convertToFormat(QImage::Format_RGB32));
}
