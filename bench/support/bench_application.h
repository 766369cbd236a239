#pragma once

#include <QApplication>

// The one QApplication the painting benchmarks need, made on first use and never destroyed: destroyed among the exit
// handlers, it runs Qt's clean-up routines after static objects they reach are gone, and the program crashes at exit.
inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "controls_bench";
  static char* argv[] = {name, nullptr};
  [[maybe_unused]] static QApplication* application = new QApplication(argc, argv);
}
