/*
 * Plays the warning sound through a replaceable handler, kept in a function-local static so that
 * it is constructed on first use, whatever the start-up order.
 */
#include "controls/base/beep.h"

#include <QApplication>

namespace {

std::function<void()>& BeepHandler() {
  static std::function<void()> handler;
  return handler;
}

}  // namespace

void Beep() {
  if (BeepHandler())
    BeepHandler()();
  else
    QApplication::beep();
}

std::function<void()> SetBeepHandler(std::function<void()> AHandler) {
  std::function<void()> previous = std::move(BeepHandler());
  BeepHandler() = std::move(AHandler);
  return previous;
}
