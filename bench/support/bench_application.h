#pragma once

#include <QApplication>

// The one QApplication the painting benchmarks need, made on first use and kept until the program ends.
inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "controls_bench";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
}
