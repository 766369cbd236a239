/*
 * Handles one item's state, look and input, with the selection rules read from the bar. A mouse
 * click or key ends in Press, which toggles through SetDown if the rules allow it and then tells
 * the bar. SetDown changes bevel and colour and, in a single-select bar, puts the siblings up.
 * Paint draws the captions at places that LayoutLabels works out from the font and the item's
 * size.
 */
#include "controls/buttons/button_bar_item.h"

#include <QEvent>
#include <QMouseEvent>

#include "controls/base/event_guard.h"
#include "controls/buttons/button_bar.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "platform/canvas/system_colors.h"

TButtonBarItem::TButtonBarItem(TButtonBar& ABar)
    : TCustomPanel(&ABar), FParent(ABar), FTextColor(ABar.GetFont().Color) {
  SetFont(ABar.GetFont());
  SetBevelOuter(bvRaised);
  SetBevelInner(bvNone);
  LayoutLabels();
  MakeKeyboardButton();
}

TButtonBarItem::~TButtonBarItem() = default;

void TButtonBarItem::SetCaption1(const std::string& ACaption) {
  FLabel1.Text = ACaption;
  LayoutLabels();
  update();
}

void TButtonBarItem::SetCaption2(const std::string& ACaption) {
  FLabel2.Text = ACaption;
  LayoutLabels();
  update();
}

void TButtonBarItem::SetDown(bool ADown) {
  if (ADown == FDown) return;
  FDown = ADown;
  if (!FDown) {
    SetBevelOuter(bvRaised);
    SetColor(FParent.GetColor());
    return;
  }
  SetBevelOuter(bvNone);
  SetColor(GetDownColor());
  if (FParent.GetMultiSelect()) return;
  // Each sibling returns from the up branch of its own SetDown, so the calls do not spread
  // further.
  for (int i = 0; i < FParent.Count(); ++i)
    if (TButtonBarItem& item = FParent.GetItem(i); &item != this) item.SetDown(false);
}

void TButtonBarItem::SetEnabled(bool AEnabled) {
  if (AEnabled == FEnabled) return;
  FEnabled = AEnabled;
  UpdateTextColor();
  update();
}

void TButtonBarItem::SetTextColor(TColour AColor) {
  if (AColor == FTextColor) return;
  FTextColor = AColor;
  UpdateTextColor();
  update();
}

TColour TButtonBarItem::GetDownColor() const { return FParentDownColor ? FParent.GetDownColor() : FDownColor; }

void TButtonBarItem::SetDownColor(TColour AColor) {
  // Detaching copies the bar's colour into FDownColor, so the test below finds AColor different
  // and goes on to store it. Writing the bar's own colour leaves an attached item attached.
  if (FParentDownColor && AColor != FParent.GetDownColor()) SetParentDownColor(false);
  if (FParentDownColor || AColor == FDownColor) return;
  FDownColor = AColor;
  if (FDown) SetColor(AColor);
}

void TButtonBarItem::SetParentDownColor(bool AParent) {
  FParentDownColor = AParent;
  FDownColor = FParent.GetDownColor();
}

void TButtonBarItem::Press() {
  // With two items down, a press releases one; a press on the last then finds SelCount() at 1 and
  // leaves it down unless all up is allowed.
  if (FEnabled && (!FDown || FParent.GetAllowAllUp() || FParent.SelCount() > 1)) SetDown(!FDown);
  FParent.FireClick();
}

void TButtonBarItem::UpdateTextColor() {
  TFont font = GetFont();
  // FEnabled is the item's own flag; Qt's isEnabled() is also false while the bar is disabled.
  font.Color = FEnabled && isEnabled() ? FTextColor : clGrayText;
  if (!(font == GetFont())) SetFont(font);
}

void TButtonBarItem::LayoutLabels() {
  const int middle = height() / 2;
  const int labelHeight = CachedTextHeight(GetFont(), 96);
  // With height 40 and text height 14 the lines span 7 to 21 and 19 to 33, sharing two pixels at
  // the middle.
  FLabel1.Bounds = TRect{1, middle - labelHeight + 1, width() - 1, middle + 1};
  FLabel2.Bounds = TRect{1, middle - 1, width() - 1, middle - 1 + labelHeight};
}

void TButtonBarItem::Paint(TQtCanvas& ACanvas) {
  TCustomPanel::Paint(ACanvas);
  ACanvas.SetFont(GetFont());
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  for (const TLabel* label : {&FLabel1, &FLabel2}) {
    if (label->Text.empty()) continue;
    const int x = label->Bounds.Left + (label->Bounds.Width() - ACanvas.TextWidth(label->Text)) / 2;
    ACanvas.TextRect(label->Bounds, x, label->Bounds.Top, label->Text);
  }
}

void TButtonBarItem::resizeEvent(QResizeEvent* AEvent) {
  TCustomPanel::resizeEvent(AEvent);
  LayoutLabels();
}

void TButtonBarItem::changeEvent(QEvent* AEvent) {
  TCustomPanel::changeEvent(AEvent);
  if (AEvent->type() == QEvent::EnabledChange) UpdateTextColor();
}

void TButtonBarItem::mousePressEvent(QMouseEvent* AEvent) { FClicks.Press(*AEvent); }

void TButtonBarItem::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (FClicks.Release(*AEvent, *this)) GuardEvent([this] { Press(); });
}

// Qt sends the second press of a fast pair as a double click, and this acts on it at once, without
// waiting for the release.
void TButtonBarItem::mouseDoubleClickEvent(QMouseEvent*) {
  FClicks.DoubleClick();
  GuardEvent([this] { Press(); });
}
