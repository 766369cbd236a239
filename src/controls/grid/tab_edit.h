#pragma once

#include <QLineEdit>

#include <functional>

#include "controls/base/click_tracker.h"
#include "controls/base/key_codes.h"

// The in-cell editor's edit box: a flat single-line edit without frame. It takes arrow keys and characters, and the
// Tab key only while AcceptTabs is true; otherwise Tab moves the focus on as in any form. Its handlers see the keys
// first as Windows virtual-key codes (a handler may clear the key to 0 to consume it) and the typed characters.
// Return, Escape and Tab never reach the edit itself (no beep, nothing inserted). OnClick fires for a left press and
// release inside the box, OnDblClick for Qt's double-click event.
class TTabEdit : public QLineEdit {
public:
  explicit TTabEdit(QWidget* AOwner = nullptr);

  bool AcceptTabs() const { return FAcceptTabs; }
  void SetAcceptTabs(bool AAccept) { FAcceptTabs = AAccept; }

  std::function<void(int& AKey, TShiftState AShift)> OnKeyDown;
  std::function<void(char& AKey)> OnKeyPress;
  std::function<void(int& AKey, TShiftState AShift)> OnKeyUp;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

protected:
  bool event(QEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;

private:
  bool FAcceptTabs = false;
  TClickTracker FClicks;
};
