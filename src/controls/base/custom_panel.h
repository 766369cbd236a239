#pragma once

#include <QWidget>

#include <string>

#include "controls/base/align_layout.h"
#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/font.h"
#include "platform/window/dock_panel.h"

class TQtCanvas;

enum TBevelCut { bvNone, bvLowered, bvRaised };

// A panel as the controls build on it (mini buttons, button bar items, panel buttons): a face colour (a Windows
// colour value, clBtnFace unless set), an outer and an inner bevel of BevelWidth pixels each, a border of BorderWidth
// pixels inside them, and a caption centred in the font. It places its own children by their alignment
// (TAlignLayout, inset by border and bevels), and is placed by its parent's TAlignLayout by Align when it has one.
// Painted through TQtCanvas; its size is kept by the settings store as a docked panel's (alTop is paTop and so on).
class TCustomPanel : public QWidget, public TDockPanel {
public:
  explicit TCustomPanel(QWidget* AParent = nullptr);

  TAlign GetAlign() const { return TAlignLayout::AlignOf(*this); }
  void SetAlign(TAlign AAlign) { TAlignLayout::SetAlign(*this, AAlign); }
  TColour GetColor() const { return FColor; }
  void SetColor(TColour AColor);
  TBevelCut GetBevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut ACut);
  TBevelCut GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut ACut);
  int GetBevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int AWidth);
  int GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int AWidth);
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& ACaption);
  const TFont& GetFont() const { return FFont; }
  void SetFont(const TFont& AFont);

  TAlignLayout& AlignLayout() { return *FLayout; }

  // TDockPanel
  TPanelAlign Align() const override;
  int Width() const override { return width(); }
  int Height() const override { return height(); }
  void SetWidth(int AWidth) override;
  void SetHeight(int AHeight) override;

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  // Paints the face, the bevels and the caption; descendants paint over or instead.
  virtual void Paint(TQtCanvas& ACanvas);
  // Paints as Paint does with the bevels' light edges in AHighlight and their dark edges in AShadow.
  void PaintPanel(TQtCanvas& ACanvas, TColour AHighlight, TColour AShadow);
  // Makes the panel a keyboard button: Tab reaches it (a click still leaves the focus where it is), it shows the
  // dotted focus mark inside its edge while focused, and Space or Enter runs KeyPress.
  void MakeKeyboardButton();
  // Space or Enter on a keyboard button.
  virtual void KeyPress() {}

private:
  void UpdateMargins();

  TAlignLayout* FLayout;  // owned by the widget
  TColour FColor;
  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvRaised;
  int FBevelWidth = 1;   // pixels
  int FBorderWidth = 0;  // pixels
  std::string FCaption;
  TFont FFont;
  bool FKeyboardButton = false;
};

// The three-dimensional frame of the Windows VCL: the top and left edges in ATopColor, the bottom and right edges in
// ABottomColor, AWidth pixels deep; the rectangle shrinks by the frame.
void Frame3D(TQtCanvas& ACanvas, TRect& ARect, TColour ATopColor, TColour ABottomColor, int AWidth);

// A borderless panel of that size added to AParent's aligned layout with that alignment; owned by AParent.
TCustomPanel* AddAlignedPanel(QWidget& AParent, TAlign AAlign, int AWidth, int AHeight);
