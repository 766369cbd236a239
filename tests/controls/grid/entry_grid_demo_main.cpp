// The demo data-entry grid in a window, for a person to try the selection, the keys, the editor and the popups.
#include <QApplication>

#include "controls/grid/quor_report.h"
#include "entry_grid_demo.h"
#include "platform/timer/qt/qt_timer_factory.h"
#include "platform/window/qt/qt_screen.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TQtScreen screen;
  SetScreen(&screen);
  TQtTimerFactory timers;
  SetTimerFactory(&timers);
  TEntryDemoWindow window;
  window.setWindowTitle("Data-entry grid");
  window.show();
  const int result = app.exec();
  SetTimerFactory(nullptr);
  SetScreen(nullptr);
  return result;
}
