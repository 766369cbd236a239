#pragma once

#include <optional>

#include <QPoint>

#include "platform/window/form_window.h"

class QWidget;

// A top-level widget as the settings store restores and stores it: the normal geometry (also while maximised) and
// the maximised state. The place is that of the window's frame (QWidget::pos and move), the size that of its client
// area, both when read and when set. The widget is not owned and must outlive this.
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

// A window placed while its native window exists but is not yet framed (as when it is placed from its show event)
// cannot have its frame put anywhere yet: Qt puts its client area at the place asked for, and a window manager that
// then frames it around the client leaves the frame a title bar higher. Once the window is first seen framed, with
// its client area's and its frame's top-left corners, this answers where its frame is to go: to the place asked for
// when the client area stands there and the frame does not, else nowhere (the window manager placed the frame
// itself, or the window was moved since).
std::optional<QPoint> FramePlaceToKeep(QPoint AAsked, QPoint AClient, QPoint AFrame);
