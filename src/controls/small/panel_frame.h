#pragma once

#include "controls/base/custom_panel.h"

// A panel that sizes itself to the panels aligned inside it: the strip that holds a tool bar's buttons. Unaligned,
// left- and right-aligned frames take the widths of their visible left/right-aligned panels and the heights of their
// visible top/bottom-aligned panels (nested frames sized first), plus the bevels on both sides; frames aligned to the
// top, bottom or client keep the size they are given. The size is worked out again before painting and whenever a
// child panel is added, removed, shown, hidden or resized; only a changed size asks the parent to lay out again.
class TPanelFrame : public TCustomPanel {
public:
  explicit TPanelFrame(QWidget* AParent = nullptr);

  void CalcSize();

protected:
  void Paint(TQtCanvas& ACanvas) override;
  void childEvent(QChildEvent* AEvent) override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  bool FCalculating = false;
};
