#pragma once

#include "platform/window/form_window.h"

class QWidget;

// A top-level widget as the settings store restores and stores it: the normal geometry (also while maximised) and
// the maximised state. The widget is not owned and must outlive this.
class TQtFormWindow : public TFormWindow {
public:
  explicit TQtFormWindow(QWidget& AWindow) : FWindow(AWindow) {}

  TWindowBounds Bounds() const override;
  void SetBounds(const TWindowBounds& ABounds) override;
  bool Maximised() const override;
  void SetMaximised(bool AMaximised) override;

private:
  QWidget& FWindow;
};
