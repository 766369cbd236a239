#pragma once

#include <string>

class TSelectMenu;

// What a report option selector needs of the tool-bar button it is bound to. The selector does not own the button;
// whichever of the two goes first unlinks the other (the selector calls ReleaseMenu, a button that goes tells its
// selector through TButtonSelect::ButtonGone).
class TSelectButton {
public:
  virtual ~TSelectButton() = default;

  virtual void SetCaption(const std::string& ACaption) = 0;
  // The drop-down arrow: pointing down, the mini shape, at the right of the caption.
  virtual void ShowArrow() = 0;
  // Shows the menu's entries from now on, replacing any it showed: captions, check marks, visibility and tags.
  virtual void ShowMenu(const TSelectMenu& AMenu) = 0;
  // Sets the shown entries' check marks from the menu, whose entries are those last shown.
  virtual void ShowChecks(const TSelectMenu& AMenu) = 0;
  // Lets go of the menu and of the selector: the button shows no menu any more and clicks reach no selector.
  virtual void ReleaseMenu() = 0;
};
