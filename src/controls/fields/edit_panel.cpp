/*
 * Paints and runs a one-line field: it works out the geometry of caption, box and mini buttons,
 * draws the value, and passes mouse, key and focus events on to the handlers a host has set. The
 * rectangles build on one another, FieldRect giving BoxRect and BoxRect giving InnerRect, so
 * painting, hit tests and an inner edit agree on where the value is. Most setters store a member
 * and ask for a repaint; Paint then reads the members and moves the buttons. FChanged links
 * Change, which sets it, to Validate, which clears it. ValueSelectable decides whether a read-only
 * value can be selected and copied.
 */
#include "controls/fields/edit_panel.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

#include "controls/base/event_guard.h"
#include "controls/base/loading_scope.h"
#include "controls/control_accessibility.h"
#include "controls/fields/mini_button.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "platform/canvas/system_colors.h"
#include "platform/clipboard/clipboard.h"

namespace {

constexpr int kButtonWidth = 16;  // pixels, each mini button
constexpr int kTextTop = 4;       // pixels, where the value, prompt, prefix and suffix start
constexpr TColour kFrameGrey = RGBColor(128, 128, 128);

int TextWidthIn(const TFont& AFont, const std::string& AText) { return CachedTextWidth(AFont, 96, AText); }

// Right and Bottom lie outside: a rectangle from 71 to 123 holds x 71 to 122. An empty or reversed
// rectangle holds no point.
bool Inside(const TRect& ARect, const QPoint& APoint) {
  return APoint.x() >= ARect.Left && APoint.x() < ARect.Right && APoint.y() >= ARect.Top && APoint.y() < ARect.Bottom;
}

}  // namespace

TEditPanel::TEditPanel(QWidget* AParent)
    : QWidget(AParent), FColor(clBtnFace), FFieldColor(clWindow), FReadOnlyColor(clBtnFace) {
  // The value fonts are the default control font; the caption's is its own.
  FFieldFont = TFont{};
  FReadOnlyFont = TFont{};
  FFont = TFont{"Arial", 8};
  EnsureControlAccessibility();
  FCaptionColor = FFont.Color;
  // Must come before the buttons are made, since the lambda below reads height(): 21 gives buttons
  // 20 high.
  resize(140, 21);
  const auto make = [this](TButtonFace AFace) {
    // The button is a Qt child and is also owned by a unique_ptr. The members are destroyed before
    // the QWidget base, and a dying child leaves its parent's list, so it is deleted once.
    auto button = std::make_unique<TMiniButton>(this);
    button->SetFace(AFace);
    // The x of 0 is provisional until PlaceMiniButtons runs; the y of 1 lasts, because that method
    // passes each button's own y back.
    button->setGeometry(0, 1, kButtonWidth, height() - 1);
    return button;
  };
  FButtonTick = make(bfCheckBox);
  FButtonMore = make(bfEllipsis);
  FButtonDown = make(bfDown);
  FButtonNext = make(bfRight);
  FButtonPrev = make(bfLeft);
  // PanelClick is virtual and looked up at the click, so a subclass's override runs although the
  // handler is set in the base constructor.
  FOnClick = [this](QWidget&) { PanelClick(); };
}

TEditPanel::~TEditPanel() { BeginDestroy(); }

bool TEditPanel::Inactive() const { return FDestroying || IsLoading(*this); }

void TEditPanel::SetCaption(const std::string& ACaption) {
  if (ACaption == FCaption) return;
  FCaption = ACaption;
  update();
}

// The limit is the present width, so size the control first. At 140 wide, a caption of 60 leaves a
// field of 80; a caption of 0 leaves FFieldWidth as it was.
void TEditPanel::SetCaptionWidth(int AWidth) {
  const int value = std::clamp(AWidth, 0, width());
  if (value != FCaptionWidth) {
    FCaptionWidth = value;
    update();
  }
  if (value > 0) FFieldWidth = width() - value;
}

void TEditPanel::SetColor(TColour AColor) {
  FColor = AColor;
  update();
}

bool TEditPanel::GetEnabled() const { return FEnabled && !(FCheckToEnable && !FChecked); }

void TEditPanel::SetEnabled(bool AEnabled) {
  if (AEnabled == FEnabled) return;
  FEnabled = AEnabled;
  FButtonNext->SetEnabled(AEnabled);
  FButtonPrev->SetEnabled(AEnabled);
  // The drop-down button needs an editable field as well, while next and previous follow the flag
  // alone.
  FButtonDown->SetEnabled(AEnabled && !FReadOnly);
  update();
  FCaptionColor = GetEnabled() ? FFont.Color : clGrayText;
}

void TEditPanel::SetFieldColor(TColour AColor) {
  if (AColor == FFieldColor) return;
  FFieldColor = AColor;
  update();
}

void TEditPanel::SetFont(const TFont& AFont) {
  FFont = AFont;
  update();
}

void TEditPanel::SetFieldFont(const TFont& AFont) {
  FFieldFont = AFont;
  update();
}

// Takes lasting effect only while FCaptionWidth is 0: otherwise FieldRect ignores this width and
// Paint overwrites it.
void TEditPanel::SetFieldWidth(int AWidth) {
  const int value = std::clamp(AWidth, 0, width());
  if (value == FFieldWidth) return;
  FFieldWidth = value;
  update();
}

void TEditPanel::SetHideText(bool AHide) {
  if (AHide == FHideText) return;
  FHideText = AHide;
  update();
}

void TEditPanel::SetPrefix(const std::string& APrefix) {
  if (APrefix == FPrefix) return;
  FPrefix = APrefix;
  update();
}

void TEditPanel::SetReadOnlyColor(TColour AColor) {
  if (AColor == FReadOnlyColor) return;
  FReadOnlyColor = AColor;
  update();
}

void TEditPanel::SetReadOnlyFont(const TFont& AFont) {
  FReadOnlyFont = AFont;
  update();
}

void TEditPanel::SetSuffix(const std::string& ASuffix) {
  if (ASuffix == FSuffix) return;
  FSuffix = ASuffix;
  update();
}

void TEditPanel::SetPrompt(const std::string& APrompt) {
  if (APrompt == FPrompt) return;
  FPrompt = APrompt;
  update();
}

// Touches the field font only, so a value painted in the read-only font keeps its weight. A later
// SetFieldFont replaces this setting too.
void TEditPanel::SetBold(bool ABold) {
  FFieldFont.Bold = ABold;
  update();
}

bool TEditPanel::GetEllipsis() const { return FButtonMore->GetVisible(); }

void TEditPanel::SetEllipsis(bool AVisible) {
  if (AVisible == GetEllipsis()) return;
  FButtonMore->SetVisible(AVisible);
  update();
}

bool TEditPanel::GetEllipsisEnabled() const { return FButtonMore->GetEnabled(); }

void TEditPanel::SetEllipsisEnabled(bool AEnabled) {
  if (AEnabled == GetEllipsisEnabled()) return;
  FButtonMore->SetEnabled(AEnabled);
  update();
}

const std::string& TEditPanel::GetEllipsisText() const { return FButtonMore->GetCaption(); }

void TEditPanel::SetEllipsisText(const std::string& AText) {
  if (AText == GetEllipsisText()) return;
  FButtonMore->SetCaption(AText);
  update();
}

void TEditPanel::SetOnEllipsisClick(TNotifyEvent AEvent) { FButtonMore->SetOnClick(std::move(AEvent)); }

void TEditPanel::Change() {
  if (Inactive()) return;
  if (FOnChange) FOnChange(*this);
  // Set after the handler and even without one, so the field counts as changed on return whatever
  // the handler did to the flag.
  FChanged = true;
}

// At 140 wide with a 70 pixel field and no prefix, suffix or visible button, this runs from 70 to
// 139; an enabled, visible ellipsis button moves the right edge to 123.
TRect TEditPanel::GetEditRect() const {
  TRect rect = FieldRect();
  rect.Left += PrefixWidth();
  rect.Right -= SuffixWidth() + ButtonsWidth() + 1;
  rect.Top = 0;
  rect.Bottom = height();
  return rect;
}

void TEditPanel::DoClick() {
  if (FOnClick) FOnClick(*this);
}

// The key goes by reference so that a handler's change travels back: RouteFieldEdit hands it to
// TFieldEdit, which drops the key once it is 0.
void TEditPanel::DoKeyDown(int& AKey, TShiftState AShift) {
  if (FOnKeyDown) FOnKeyDown(*this, AKey, AShift);
}

void TEditPanel::DoKeyPress(char& AKey) {
  if (FOnKeyPress) FOnKeyPress(*this, AKey);
}

void TEditPanel::DoKeyUp(int& AKey, TShiftState AShift) {
  if (FOnKeyUp) FOnKeyUp(*this, AKey, AShift);
}

// The tick box is not counted, as it stands at the left end, where BoxRect adds its width itself.
// With ellipsis and drop-down visible the result is 32, or 16 once GetEnabled reads false.
int TEditPanel::ButtonsWidth() const {
  int result = 0;
  if (FButtonMore->GetVisible() && GetEnabled()) result += kButtonWidth;
  for (const TMiniButton* button : {FButtonDown.get(), FButtonPrev.get(), FButtonNext.get()})
    if (button->GetVisible()) result += kButtonWidth;
  return result;
}

void TEditPanel::SetReadOnly(bool AReadOnly) {
  if (AReadOnly == FReadOnly) return;
  FReadOnly = AReadOnly;
  FButtonDown->SetEnabled(GetEnabled() && !FReadOnly);
  update();
}

void TEditPanel::SetText(const std::string& AText) {
  if (AText == FText) return;
  FText = AText;
  update();
}

void TEditPanel::Validate() {
  if (Inactive()) return;
  if (FOnValidate) FOnValidate(*this);
  // Cleared only after the handler returns, so OnValidate can still see whether the value had
  // changed.
  FChanged = false;
}

void TEditPanel::ValidateIfChanged() {
  // While the field is inactive Validate returns early and the flag stays set, so a later call can
  // still commit the change.
  if (FChanged) Validate();
}

int TEditPanel::PrefixWidth() const {
  const int w = TextWidthIn(FReadOnlyFont, FPrefix);
  // The 4 pixels are added only to a text that has width: 20 gives 24, and an empty prefix takes
  // no room at all.
  return w > 0 ? w + 4 : 0;
}

int TEditPanel::SuffixWidth() const {
  const int w = TextWidthIn(FReadOnlyFont, FSuffix);
  return w > 0 ? w + 4 : 0;
}

// With no caption width the field is measured from the right: 140 wide and FFieldWidth 70 puts
// Left at 70. Left is negative when the control is narrower than FFieldWidth.
TRect TEditPanel::FieldRect() const {
  return TRect{FCaptionWidth > 0 ? FCaptionWidth : width() - FFieldWidth, 0, width(), height()};
}

// For a 140 by 21 control with a 70 pixel field and one enabled ellipsis button, the box is 71 to
// 123 across and 1 to 20 down, ending where PlaceMiniButtons puts the button. A tick box moves
// Left to 87.
TRect TEditPanel::BoxRect() const {
  const TRect field = FieldRect();
  TRect box{field.Left + PrefixWidth() + 1, 1, field.Right - SuffixWidth() - ButtonsWidth() - 1, height() - 1};
  if (FButtonTick->GetVisible()) box.Left += kButtonWidth;
  return box;
}

TRect TEditPanel::InnerRect() const {
  const TRect box = BoxRect();
  return TRect{box.Left + 2, box.Top + 2, box.Right - 2, box.Bottom - 2};
}

void TEditPanel::DoDblClick() {
  if (FOnDblClick) FOnDblClick(*this);
}

// Replaces whatever field colour was set before, so a host's own colour does not survive this
// call.
void TEditPanel::GrayIfDisabled() { SetFieldColor(GetEnabled() ? clWindow : clBtnFace); }

void TEditPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TQtCanvas canvas(painter);
  Paint(canvas);
}

// Draws from back to front: control background, caption, field with its frame, box, then prefix,
// suffix and value, and last the focus mark. Later steps rely on covering earlier ones.
void TEditPanel::Paint(TQtCanvas& ACanvas) {
  const int w = width();
  const int h = height();
  int captionWidth;
  if (FCaptionWidth > 0) {
    captionWidth = FCaptionWidth;
    // A resize does not update FFieldWidth, so it is brought into step here for GetFieldWidth and
    // FieldCenterX, which read it directly.
    FFieldWidth = w - captionWidth;
  } else {
    captionWidth = std::max(w - FFieldWidth, 0);
  }
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(FColor);
  ACanvas.FillRect(0, 0, w, h);

  // The caption follows the plain flag: a field disabled by its tick box keeps a caption in the font colour.
  FCaptionColor = FEnabled ? FFont.Color : clGrayText;
  const TColour back = FReadOnly ? FReadOnlyColor : clBtnFace;
  const bool enabled = GetEnabled();

  // A copy takes the colour, so graying the caption leaves FFont as the host set it.
  TFont font = FFont;
  font.Color = FCaptionColor;
  ACanvas.SetFont(font);
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  // Centres the caption below the top pixel row: at height 21 with text 14 high, y is 1 + (20 -
  // 14) / 2 = 4.
  ACanvas.TextRect(TRect{0, 1, captionWidth, h}, 0, 1 + (h - 1 - ACanvas.TextHeight()) / 2, FCaption);

  const TRect field = FieldRect();
  ACanvas.SetBrushColour(enabled ? back : clBtnFace);
  ACanvas.FillRect(field);
  ACanvas.SetBrushColour(kFrameGrey);
  ACanvas.FrameRect(field);

  const TRect box = BoxRect();
  // Only an editable field needs this second fill; a read-only one already has its colour from the
  // field fill above.
  if (enabled && !FReadOnly) {
    ACanvas.SetBrushColour(FFieldColor);
    ACanvas.FillRect(box);
  }

  if (enabled) {
    ACanvas.SetFont(FReadOnlyFont);
    ACanvas.SetBackgroundMode(TBackgroundMode::bmOpaque);
    ACanvas.SetBackgroundColour(back);
    // BoxRect reserved the text width and 4 pixels, plus 1 for the border, so the prefix starts 4
    // pixels inside the field, or 20 with a tick box before it.
    if (!FPrefix.empty()) ACanvas.TextOut(box.Left - ACanvas.TextWidth(FPrefix) - 1, kTextTop, FPrefix);
    if (!FSuffix.empty()) ACanvas.TextOut(box.Right + 2, kTextTop, FSuffix);

    TColour brush = FReadOnlyColor;
    TFont valueFont = FReadOnlyFont;
    if (!FReadOnly) {
      valueFont = FFieldFont;
      brush = FFieldColor;
    }
    // Hidden text is still drawn, but in its own background colour. The prompt branch below sets
    // its own colour, so a prompt stays visible.
    if (FHideText) valueFont.Color = brush;
    // The text is drawn over its clip rectangle filled with the brush, as the Windows TextRect does.
    ACanvas.SetBackgroundColour(brush);
    // GetText is virtual, so the painted value may come from a subclass and not from FText.
    const std::string text = GetText();
    if (text.empty() && !FPrompt.empty()) {
      valueFont.Color = kFrameGrey;
      ACanvas.SetFont(valueFont);
      // The prompt starts where the narrowed inner edit ends: PlaceFieldEdit puts that edit at
      // box.Left + 2 with the prompt margin as its width, so a margin of 2 puts both at box.Left +
      // 4.
      ACanvas.TextRect(TRect{box.Left, box.Top, box.Right - 2, box.Bottom}, box.Left + FPromptMargin + 2, kTextTop,
                       FPrompt);
    } else {
      ACanvas.SetFont(valueFont);
      ACanvas.TextRect(box, box.Left + 2, kTextTop, text);
      if (GetValueSelected()) PaintValueSelection(ACanvas, box, valueFont, text);
    }
  } else if (FReadOnly && !FHideText) {
    // Disabled and read-only (a page whose farm cannot be changed): the value stays readable, in grey. The box of a
    // disabled field reaches under its ellipsis button, so the value and suffix end left of a visible one.
    TRect shown = box;
    if (FButtonMore->GetVisible()) shown.Right -= kButtonWidth;
    TFont valueFont = FReadOnlyFont;
    valueFont.Color = clGrayText;
    ACanvas.SetFont(valueFont);
    ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
    if (!FPrefix.empty()) ACanvas.TextOut(shown.Left - ACanvas.TextWidth(FPrefix) - 1, kTextTop, FPrefix);
    if (!FSuffix.empty()) ACanvas.TextOut(shown.Right + 2, kTextTop, FSuffix);
    ACanvas.TextRect(shown, shown.Left + 2, kTextTop, GetText());
    if (GetValueSelected()) PaintValueSelection(ACanvas, shown, valueFont, GetText());
  }
  // A field that holds the focus itself (a list or date field reached by Tab) marks it inside its box; the text and
  // number fields hand it to their edit, whose caret shows it.
  if (hasFocus()) ACanvas.DrawFocusRect(TRect{box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1});
  // Setters such as SetEllipsis only request a repaint, so this call is what moves the buttons
  // after a visibility change.
  PlaceMiniButtons();
}

void TEditPanel::PaintValueSelection(TQtCanvas& ACanvas, const TRect& ABox, const TFont& AFont,
                                     const std::string& AText) {
  ACanvas.SetFont(AFont);
  // The band hugs the text but stays inside the box. For a box from 71 to 123 and text 30 wide it
  // runs from 72 to 105, around text drawn from 73 to 103.
  const TRect band{ABox.Left + 1, ABox.Top + 1, std::min(ABox.Right - 1, ABox.Left + 4 + ACanvas.TextWidth(AText)),
                   ABox.Bottom - 1};
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(clHighlight);
  ACanvas.FillRect(band);
  TFont selected = AFont;
  selected.Color = clHighlightText;
  ACanvas.SetFont(selected);
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  ACanvas.TextRect(band, ABox.Left + 2, kTextTop, AText);
}

// A field that is disabled but not read-only fails the test, as Paint shows no value there. Hidden
// text fails too, which also keeps CopyValue from putting it on the clipboard.
bool TEditPanel::ValueSelectable() const { return !CanEdit() && FReadOnly && !FHideText && !GetText().empty(); }

// Also drops a selection: if the value has since become empty, hidden or editable, the flag goes
// back to false.
void TEditPanel::SelectValue() {
  const bool selected = ValueSelectable();
  if (selected == FValueSelected) return;
  FValueSelected = selected;
  update();
}

// Tests whether the value could be selected, not whether it is; false means the clipboard was left
// alone.
bool TEditPanel::CopyValue() {
  if (!ValueSelectable()) return false;
  GetClipboard().SetText(GetText());
  return true;
}

void TEditPanel::PlaceMiniButtons() {
  const int h = height();
  if (FButtonTick->GetVisible()) FButtonTick->setGeometry(FieldRect().Left + 1, FButtonTick->y(), kButtonWidth, h - 2);
  int x = width();
  // The list order is the order from the right edge inwards. At 140 wide, ellipsis and drop-down
  // land at x 123 and 106, each step being 16 pixels of button and 1 of gap.
  for (TMiniButton* button : {FButtonMore.get(), FButtonDown.get(), FButtonNext.get(), FButtonPrev.get()}) {
    const bool visible = button->GetVisible();
    if (!visible) {
      // A hidden button shrinks to no width and uses up no step, so the next visible one closes
      // the gap.
      button->resize(0, h - 2);
      continue;
    }
    button->setGeometry(x - 17, button->y(), kButtonWidth, h - 2);
    x -= 17;
  }
}

void TEditPanel::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  PlaceMiniButtons();
}

void TEditPanel::mousePressEvent(QMouseEvent* AEvent) {
  // A value that cannot be edited is still there to be read and copied: a click in its box selects it.
  if (ValueSelectable() && Inside(BoxRect(), AEvent->position().toPoint())) {
    setFocus(Qt::MouseFocusReason);
    SelectValue();
  }
  // The press is recorded even when it selected the value, because the release handler asks the
  // tracker whether to raise the click.
  FClicks.Press(*AEvent);
}

void TEditPanel::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (FClicks.Release(*AEvent, *this)) GuardEvent([this] { DoClick(); });
}

void TEditPanel::mouseDoubleClickEvent(QMouseEvent*) {
  FClicks.DoubleClick();
  GuardEvent([this] { DoDblClick(); });
}

void TEditPanel::keyPressEvent(QKeyEvent* AEvent) {
  GuardEvent([&] {
    // Taken before the handlers, so OnKeyDown and OnKeyPress do not see these shortcuts while the
    // value is selectable. Copy selects first, so the highlight shows what was copied.
    if (ValueSelectable() && (AEvent->matches(QKeySequence::Copy) || AEvent->matches(QKeySequence::SelectAll))) {
      SelectValue();
      if (AEvent->matches(QKeySequence::Copy)) CopyValue();
      return;
    }
    int key = VirtualKeyOf(AEvent->key(), AEvent->modifiers());
    DoKeyDown(key, ShiftStateOf(AEvent->modifiers()));
    const QString text = AEvent->text();
    // Typing into a field that takes no input shows why, where the field's tip says it.
    if (!CanEdit() && !toolTip().isEmpty() && text.size() == 1 && text.at(0).isPrint())
      QToolTip::showText(mapToGlobal(QPoint(FieldRect().Left, height())), toolTip(), this);
    // Only a single character below 128 fits the char handler unchanged; "é" (233) or a longer
    // text is not reported.
    if (FOnKeyPress && text.size() == 1 && text.at(0).unicode() < 128) {
      char c = static_cast<char>(text.at(0).unicode());
      FOnKeyPress(*this, c);
    }
  });
}

void TEditPanel::keyReleaseEvent(QKeyEvent* AEvent) {
  GuardEvent([&] {
    int key = VirtualKeyOf(AEvent->key(), AEvent->modifiers());
    if (FOnKeyUp) FOnKeyUp(*this, key, ShiftStateOf(AEvent->modifiers()));
  });
}

void TEditPanel::focusInEvent(QFocusEvent* AEvent) {
  QWidget::focusInEvent(AEvent);
  // Repaints because Paint draws the focus mark from hasFocus().
  update();
  GuardEvent([this] {
    if (FOnEnter) FOnEnter(*this);
  });
}

void TEditPanel::focusOutEvent(QFocusEvent* AEvent) {
  QWidget::focusOutEvent(AEvent);
  // The box's own menu takes the focus for a moment; the selection stays for its "Copy".
  if (AEvent->reason() != Qt::PopupFocusReason) FValueSelected = false;
  update();
  GuardEvent([this] {
    if (FOnExit) FOnExit(*this);
  });
}

void TEditPanel::contextMenuEvent(QContextMenuEvent* AEvent) {
  // Elsewhere the default handling applies, which ignores the event so that a parent can offer its
  // own menu.
  if (!ValueSelectable() || !Inside(BoxRect(), AEvent->pos())) {
    QWidget::contextMenuEvent(AEvent);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  SelectValue();
  QMenu menu(this);
  QAction* copy = menu.addAction(QStringLiteral("Copy"));
  copy->setShortcut(QKeySequence::Copy);
  // exec returns null when the menu is dismissed, and then nothing is copied. Events still run
  // while it is open, so CopyValue tests and reads the value afresh.
  if (menu.exec(AEvent->globalPos()) == copy) CopyValue();
}
