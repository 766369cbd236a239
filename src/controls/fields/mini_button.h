#pragma once

#include <cstdint>
#include <memory>

#include "controls/base/click_tracker.h"
#include "controls/base/control_events.h"
#include "controls/base/custom_panel.h"

class TSingleShotTimer;

// The glyph and behaviour of a mini button.
enum TButtonFace : uint8_t { bfCheckBox, bfEllipsis, bfDown, bfLeft, bfRight };

// One of the small buttons inside an edit field (TEditPanel, its parent): a borderless panel 16 pixels wide that
// draws its face's glyph (tick box, ellipsis dots, down, left or right arrow) in black, or in the button shadow colour
// while disabled, with an etched line that separates it from the box, or a caption instead of the glyph. Its OnClick
// is fired with the field as sender. The ellipsis and drop-down buttons act on a click; the tick box and the arrows as
// the mouse goes down, the tick box first inverting the field's Checked. While it acts the button shows in the shadow
// colour; a press restores its colour 100 ms later through a timer of the installed TTimerFactory.
class TMiniButton : public TCustomPanel {
public:
  explicit TMiniButton(QWidget* AParent = nullptr);
  ~TMiniButton() override;

  TButtonFace GetFace() const { return FFace; }
  void SetFace(TButtonFace AFace);
  const TNotifyEvent& GetOnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent AEvent) { FOnClick = std::move(AEvent); }
  bool GetEnabled() const { return isEnabled(); }
  // Repaints only when the button's own enabled state changes.
  void SetEnabled(bool AEnabled);
  bool GetVisible() const { return isVisibleTo(parentWidget()); }
  void SetVisible(bool AVisible) { setVisible(AVisible); }
  void Show() { setVisible(true); }
  void Hide() { setVisible(false); }

  // What a click and a mouse press do (the mouse events call them); nothing while disabled. A failing handler's
  // exception passes on once the colour is restored (or its restoring is timed).
  void Click();
  void MouseDown();

  static constexpr int kRestoreDelay = 100;  // ms

protected:
  void Paint(TQtCanvas& ACanvas) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;

private:
  // The sender of OnClick: the field the button sits on.
  QWidget& Sender() { return parentWidget() ? *parentWidget() : *this; }
  // Shows the button pressed and repaints it at once.
  void ShowPressed();
  void FireClick();

  TButtonFace FFace = bfEllipsis;
  TNotifyEvent FOnClick;
  TClickTracker FClicks;
  std::unique_ptr<TSingleShotTimer> FRestoreTimer;  // made on the first press
  TColour FSavedColor = 0;                          // the colour while not pressed
};
