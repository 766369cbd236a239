#pragma once

#include <QWidget>

#include <memory>
#include <string>

#include "controls/base/click_tracker.h"
#include "controls/base/control_events.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/font.h"

class TMiniButton;
class TQtCanvas;

// The base of every one-line input field: one owner-drawn control with a caption on the left and a framed field on
// the right (FieldRect), holding an optional prefix and suffix around the box (BoxRect) where the value is shown, a
// grey prompt while the value is empty, and up to five mini buttons: a tick box at the field's left end and, from the
// right end inwards, the ellipsis, drop-down, next and previous buttons (16 pixels each, 1 apart). The base keeps the
// value as text; the text, number, date and list fields derive from it and add the real editor.
//
// Edits follow one protocol: a subclass calls Change whenever its editor's text changes (firing OnChange and setting
// Changed), and commits with ValidateIfChanged when its editor loses the focus or Validate when the user confirms
// (firing OnValidate and clearing Changed); the frame writes the value into the model from OnValidate. While the
// field is loading (TLoadingScope) or being destroyed, Change and Validate do nothing at all.
//
// Enabled as read is false while CheckToEnable is set and the tick box is not checked. A disabled field paints grey
// and empty (a disabled read-only one shows its value in grey text), but the window itself stays enabled: the field and its mini buttons still get the mouse. Sizes are
// pixels; colours Windows colour values.
class TEditPanel : public QWidget {
public:
  explicit TEditPanel(QWidget* AParent = nullptr);
  ~TEditPanel() override;

  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& ACaption);
  int GetCaptionWidth() const { return FCaptionWidth; }
  // Clamped to 0..width; a width above 0 also makes FieldWidth the rest of the control, whether or not it changed.
  void SetCaptionWidth(int AWidth);
  bool GetChanged() const { return FChanged; }
  void SetChanged(bool AChanged) { FChanged = AChanged; }
  bool GetChecked() const { return FChecked; }
  void SetChecked(bool AChecked) { FChecked = AChecked; }
  bool GetCheckToEnable() const { return FCheckToEnable; }
  void SetCheckToEnable(bool AValue) { FCheckToEnable = AValue; }
  TColour GetColor() const { return FColor; }
  void SetColor(TColour AColor);
  bool GetEnabled() const;
  void SetEnabled(bool AEnabled);
  TColour GetFieldColor() const { return FFieldColor; }
  void SetFieldColor(TColour AColor);
  int FieldCenterX() const { return width() - FFieldWidth / 2; }
  const TFont& GetFont() const { return FFont; }
  void SetFont(const TFont& AFont);
  const TFont& GetFieldFont() const { return FFieldFont; }
  void SetFieldFont(const TFont& AFont);
  int GetFieldWidth() const { return FFieldWidth; }
  // Clamped to 0..width.
  void SetFieldWidth(int AWidth);
  bool Focused() const { return GetFocused(); }
  bool GetHideText() const { return FHideText; }
  void SetHideText(bool AHide);
  const std::string& GetPrefix() const { return FPrefix; }
  void SetPrefix(const std::string& APrefix);
  bool GetReadOnly() const { return FReadOnly; }
  TColour GetReadOnlyColor() const { return FReadOnlyColor; }
  void SetReadOnlyColor(TColour AColor);
  const TFont& GetReadOnlyFont() const { return FReadOnlyFont; }
  void SetReadOnlyFont(const TFont& AFont);
  const std::string& GetSuffix() const { return FSuffix; }
  void SetSuffix(const std::string& ASuffix);
  const std::string& GetPrompt() const { return FPrompt; }
  void SetPrompt(const std::string& APrompt);
  int GetPromptMargin() const { return FPromptMargin; }
  bool GetBold() const { return FFieldFont.Bold; }
  void SetBold(bool ABold);
  // The ellipsis button: its visibility, enabled state, caption (shown instead of the dots) and click handler.
  bool GetEllipsis() const;
  void SetEllipsis(bool AVisible);
  bool GetEllipsisEnabled() const;
  void SetEllipsisEnabled(bool AEnabled);
  const std::string& GetEllipsisText() const;
  void SetEllipsisText(const std::string& AText);
  void SetOnEllipsisClick(TNotifyEvent AEvent);

  TMiniButton& ButtonTick() const { return *FButtonTick; }
  TMiniButton& ButtonMore() const { return *FButtonMore; }
  TMiniButton& ButtonNext() const { return *FButtonNext; }
  TMiniButton& ButtonPrev() const { return *FButtonPrev; }
  TMiniButton& ButtonDown() const { return *FButtonDown; }

  // OnClick starts as PanelClick; a host that sets its own handler replaces it.
  void SetOnClick(TNotifyEvent AEvent) { FOnClick = std::move(AEvent); }
  void SetOnDblClick(TNotifyEvent AEvent) { FOnDblClick = std::move(AEvent); }
  void SetOnChange(TNotifyEvent AEvent) { FOnChange = std::move(AEvent); }
  void SetOnValidate(TNotifyEvent AEvent) { FOnValidate = std::move(AEvent); }
  void SetOnEnter(TNotifyEvent AEvent) { FOnEnter = std::move(AEvent); }
  void SetOnExit(TNotifyEvent AEvent) { FOnExit = std::move(AEvent); }
  void SetOnKeyDown(TKeyEvent AEvent) { FOnKeyDown = std::move(AEvent); }
  void SetOnKeyPress(TKeyPressEvent AEvent) { FOnKeyPress = std::move(AEvent); }
  void SetOnKeyUp(TKeyEvent AEvent) { FOnKeyUp = std::move(AEvent); }

  // The operations the fields build on, in this order of overriding.
  virtual void Change();
  // Where an inner editor goes: the field less the prefix and suffix (each with 4 pixels) and the right-hand
  // buttons and 1 pixel, over the full height.
  virtual TRect GetEditRect() const;
  virtual bool CanEdit() const { return GetEnabled() && !FReadOnly; }
  virtual void DoClick();
  virtual void DoKeyDown(int& AKey, TShiftState AShift);
  // OnKeyPress and OnKeyUp with this panel as sender, for the inner editors of the fields.
  void DoKeyPress(char& AKey);
  void DoKeyUp(int& AKey, TShiftState AShift);
  virtual bool GetFocused() const { return false; }
  // 16 for each visible button at the right end; the ellipsis button only while Enabled reads true.
  virtual int ButtonsWidth() const;
  virtual std::string GetText() const { return FText; }
  virtual void SetReadOnly(bool AReadOnly);
  // Stores and repaints a different value; fires no change event.
  virtual void SetText(const std::string& AText);
  virtual void PanelClick() {}
  virtual void Validate();
  virtual void ValidateIfChanged();

  // The field: from CaptionWidth (or width − FieldWidth) to the right edge, over the full height.
  TRect FieldRect() const;
  // The box inside the field, between the prefix (and the tick box) and the suffix and the right-hand buttons.
  TRect BoxRect() const;
  // The box shrunk by 2 pixels on every side: where the text and number fields put their edit box.
  TRect InnerRect() const;
  void DoDblClick();
  // The field colour of the enabled state: the window colour while Enabled reads true, else the button face.
  void GrayIfDisabled();

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  virtual void Paint(TQtCanvas& ACanvas);
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

  // From here on Change and Validate do nothing; the destructor of every subclass calls it first.
  void BeginDestroy() { FDestroying = true; }
  // Loading or being destroyed: no change or validation events.
  bool Inactive() const;
  // Places the visible mini buttons (painting does it too).
  void PlaceMiniButtons();

private:
  int PrefixWidth() const;  // of the prefix and 4 pixels, 0 without one; in the read-only font
  int SuffixWidth() const;

  std::string FCaption;
  TColour FCaptionColor;
  int FCaptionWidth = 0;  // pixels; 0 or less: FieldWidth decides
  bool FChecked = false;
  bool FCheckToEnable = false;
  bool FChanged = false;
  TColour FColor;
  TColour FFieldColor;
  TFont FFieldFont;
  int FFieldWidth = 70;  // pixels
  bool FEnabled = true;
  bool FHideText = false;
  TFont FFont;
  std::string FPrefix;
  bool FReadOnly = false;
  TColour FReadOnlyColor;
  TFont FReadOnlyFont;
  std::string FSuffix;
  std::string FText;
  std::string FPrompt;
  int FPromptMargin = 2;  // pixels
  bool FDestroying = false;
  TNotifyEvent FOnClick;
  TNotifyEvent FOnDblClick;
  TNotifyEvent FOnChange;
  TNotifyEvent FOnValidate;
  TNotifyEvent FOnEnter;
  TNotifyEvent FOnExit;
  TKeyEvent FOnKeyDown;
  TKeyPressEvent FOnKeyPress;
  TKeyEvent FOnKeyUp;
  TClickTracker FClicks;
  std::unique_ptr<TMiniButton> FButtonTick;
  std::unique_ptr<TMiniButton> FButtonMore;
  std::unique_ptr<TMiniButton> FButtonDown;
  std::unique_ptr<TMiniButton> FButtonNext;
  std::unique_ptr<TMiniButton> FButtonPrev;
};
