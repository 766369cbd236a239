#pragma once

#include <QPointer>

#include <functional>

#include "controls/base/custom_panel.h"

class QObject;

// A panel that drops down as a frameless top-level window above everything else, without taking the activation or
// the focus from the window that opened it, and closes itself when the user presses a mouse button anywhere outside
// it (the press is consumed), when the focus moves to a widget outside it, or when the application becomes inactive.
// While a popup is open one application-wide event filter sees every mouse press and double-click before its target;
// at most one popup is the active one for the whole program. OnHide fires after Hide closed an open popup. Main thread
// only.
class TcePopupPanel : public TCustomPanel {
public:
  explicit TcePopupPanel(QWidget* AOwner = nullptr);
  ~TcePopupPanel() override;

  // Shows the popup at Left, Top (screen pixels) without activating it, installs the event filter when none is, and
  // makes this the active popup. Subclasses call it first and then size their content.
  virtual void Show();
  // Shows the popup with its top-left at (AX, AY) in the client coordinates of APlace's widget (or of screen pixels
  // without one).
  void PopupAt(QWidget* APlace, int AX, int AY);
  // Hides the popup; when it was open (the filter installed) the filter goes and OnHide fires. A popup never shown
  // only hides.
  void Hide();

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  void SetLeft(int ALeft);
  void SetTop(int ATop);

  std::function<void(TcePopupPanel& ASender)> OnHide;

  // The popup shown last while the filter is installed; null when none is open.
  static TcePopupPanel* ActivePopup();
  // Whether the application-wide filter is installed.
  static bool FilterInstalled();

protected:
  // Keeps a popup that drops from a cell on the virtual screen: past its right edge it opens left of its anchor (moved
  // left by its own width), past the screen's height less 30 it opens above (moved up by its own height).
  void MoveOntoVirtualScreen();
  // The focus moved to a widget outside the open popup: it closes.
  virtual void FocusLost() { Hide(); }

private:
  friend class TPopupPressFilter;
  // The application's state changed: inactive hides the popup, active again with the filter still installed shows it.
  void ApplicationStateChanged(Qt::ApplicationState AState);
  void FocusChanged(QWidget* ANow);

  int FLeft = 0;
  int FTop = 0;
  bool FOpen = false;  // shown and not hidden since
};
