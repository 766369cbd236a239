#include "platform/canvas/qt/qt_text_measurer.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <memory>

TEST(QtTextMeasurer, WidthsGrowWithTheTextAndAnEmptyTextIsZero) {
  int argc = 1;
  char name[] = "qt_text_measurer_test";
  char* argv[] = {name, nullptr};
  std::unique_ptr<QGuiApplication> app;
  if (!QGuiApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);
  const TQtTextMeasurer measurer{QFont()};
  EXPECT_EQ(measurer.TextWidth(""), 0);
  const int one = measurer.TextWidth("W");
  EXPECT_GT(one, 0);
  EXPECT_GT(measurer.TextWidth("WWWW"), one);
}
