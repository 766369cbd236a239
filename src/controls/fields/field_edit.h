#pragma once

#include <QLineEdit>

#include <functional>

#include "controls/base/click_tracker.h"
#include "controls/base/key_codes.h"

// The frameless inner edit of the text and number fields. Its handlers see each key as a Windows virtual-key code
// (a key-down handler may clear it to 0 to consume the key) and each typed character as the key produces it: Ctrl
// with a letter gives its control character (copy 3, paste 22, cut 24), keys without text (Delete, arrows, Home, End,
// function keys) give none and are never filtered. A character handler may change the character or clear it to 0,
// which drops the key; Ctrl+A selects the whole text whatever the handler does with its character. Auto-repeated key
// releases are not reported, so a held Enter commits once.
class TFieldEdit : public QLineEdit {
public:
  enum TCharCase { ecNormal, ecUpperCase, ecLowerCase };

  explicit TFieldEdit(QWidget* AParent);

  TCharCase GetCharCase() const { return FCharCase; }
  void SetCharCase(TCharCase ACase) { FCharCase = ACase; }
  // Shows one U+2022 per character instead of the text, whatever the style's own password character.
  void SetPassword(bool APassword);
  // Whether the edit selects its whole text whenever it takes the focus, also by a click: typing then replaces the
  // value instead of adding to it. The click that gives the focus keeps that selection; a later one places the caret.
  void SetSelectAllOnFocus(bool ASelect) { FSelectAllOnFocus = ASelect; }

  std::function<void(int& AKey, TShiftState AShift)> OnKeyDown;
  std::function<void(char32_t& AChar)> OnChar;
  std::function<void(int& AKey, TShiftState AShift)> OnKeyUp;
  std::function<void()> OnExit;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;

private:
  TCharCase FCharCase = ecNormal;
  TClickTracker FClicks;
  bool FSelectAllOnFocus = false;
  bool FFocusClick = false;  // the mouse press under way gave the edit its focus
};

class TEditPanel;

// Routes an inner edit's events to its field, which is their sender: key down to DoKeyDown, characters first to
// OnKeyPress and then through AFilter (which may clear them), key up to OnKeyUp and, for Enter, Validate; leaving the
// edit validates a changed field and a double click raises OnDblClick.
void RouteFieldEdit(TEditPanel& APanel, TFieldEdit& AEdit, std::function<void(char32_t& AChar)> AFilter);

// Lays the inner edit into the field's inner rectangle in its field colour and font (the font in the field colour
// while the text is hidden). Only a field that can be edited shows it: at the rectangle's width, or at the prompt
// margin while it is empty under a prompt so that the prompt shows beside the caret; otherwise it is hidden, 0 wide.
void PlaceFieldEdit(TEditPanel& APanel, TFieldEdit& AEdit);

// Under a prompt, an emptied edit narrows to the prompt margin and a filled one widens with its caret at the end.
void FollowPrompt(TEditPanel& APanel, TFieldEdit& AEdit);
