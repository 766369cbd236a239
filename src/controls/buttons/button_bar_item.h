#pragma once

#include <string>

#include "controls/base/click_tracker.h"
#include "controls/base/custom_panel.h"

class TButtonBar;

// One button of a button bar: a raised panel that goes flat and takes its down colour while pressed, with a caption
// centred in it and two caption lines (Caption1 above the middle, Caption2 below it). Its down colour is the bar's
// while ParentDownColor is set; writing another colour detaches it. A disabled item ignores presses (the bar still
// fires OnClick) and paints its text grey. The bar owns and places its items: they keep the place the bar gives them
// when a frame rescales its controls. Tab reaches each item (a click leaves the focus where it is); focused, it shows a
// dotted mark and Space or Enter presses it.
class TButtonBarItem : public TCustomPanel {
public:
  explicit TButtonBarItem(TButtonBar& ABar);
  ~TButtonBarItem() override;

  TButtonBar& Bar() const { return FParent; }
  const std::string& GetCaption1() const { return FLabel1.Text; }
  void SetCaption1(const std::string& ACaption);
  const std::string& GetCaption2() const { return FLabel2.Text; }
  void SetCaption2(const std::string& ACaption);
  // The places of the two caption lines in the item.
  TRect Label1Bounds() const { return FLabel1.Bounds; }
  TRect Label2Bounds() const { return FLabel2.Bounds; }
  bool GetDown() const { return FDown; }
  // Down: flat in the down colour, releasing the bar's other items unless the bar is multi-select; up: raised in the
  // bar's colour.
  void SetDown(bool ADown);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool AEnabled);
  TColour GetTextColor() const { return FTextColor; }
  void SetTextColor(TColour AColor);
  TColour GetDownColor() const;
  void SetDownColor(TColour AColor);
  bool GetParentDownColor() const { return FParentDownColor; }
  // Stores the flag and copies the bar's current down colour as the item's own.
  void SetParentDownColor(bool AParent);

  // The press rule of a click or double click on the item or its caption lines: an enabled item changes state
  // when it is up, when the bar allows all up, or when more than one item is down; the bar's OnClick fires anyway.
  void Press();

protected:
  void Paint(TQtCanvas& ACanvas) override;
  // Space or Enter while it has the focus: a press.
  void KeyPress() override { Press(); }
  void resizeEvent(QResizeEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;

private:
  // A caption line: its text drawn centred at the top of its bounds, in the item's font.
  struct TLabel {
    std::string Text;
    TRect Bounds;
  };

  void LayoutLabels();
  // The font colour: TextColor while the item and the bar are enabled, else grey.
  void UpdateTextColor();

  TLabel FLabel1;
  TLabel FLabel2;
  bool FDown = false;
  bool FEnabled = true;
  TButtonBar& FParent;
  TColour FTextColor;
  TColour FDownColor = 0;
  bool FParentDownColor = true;
  TClickTracker FClicks;
};
