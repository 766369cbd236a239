#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls/base/bitmap_image_list.h"
#include "frames/base/frame_display.h"

// A display frame that holds several child display frames and shows one at a time, chosen by a row of tab buttons
// across its second tool bar (each at most 150 pixels wide, sharing the width left of the close button). Derived
// containers add their children in their constructor (AddFrame) and give their title a help-page key; the tab shown
// is remembered in the settings under that key followed by "index" ("financialindex"), so the next container with
// the same key opens on the same child. The children and their buttons are owned and live as long as the container;
// only the child shown is parented, the others wait unparented and keep their state. Every child is refreshed, with
// the container's lock and object, on every refresh of the container, so switching tabs shows an up-to-date child.
class TFrameContainer : public TFrameDisplay {
public:
  explicit TFrameContainer(QWidget* AOwner = nullptr);
  // Remembers the tab shown, then frees the children and their buttons.
  ~TFrameContainer() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameContainerClass();

  // A child of AClass with a tab button captioned ACaption, or the child's page name when ACaption is empty.
  TFrameDisplay& AddFrame(const TViewFrameClass& AClass, const std::string& ACaption);
  int Count() const { return static_cast<int>(FFrames.size()); }
  TFrameDisplay& GetFrame(int AIndex) const { return *FFrames.at(static_cast<size_t>(AIndex)); }
  TPanelButton& GetButton(int AIndex) const { return *FButtons.at(static_cast<size_t>(AIndex)); }
  // Frees every child and every button, the last first.
  void Clear();
  // The index of the child shown; -1 until read from the settings.
  int GetSelIndex() const { return FSelIndex; }
  // A tab was clicked: its child is shown, and OnNewFrame hears of it.
  void TabClick(int AIndex);

  // The help page of the child shown; empty when the remembered index names no child.
  std::string GetHelpPage() const override;
  void RefreshColor() override;
  void Refresh() override;
  // Lays the tabs out again.
  void FrameResize() override;

  TPanelButton* btnClose;
  TBitmapImageList ImageListButtons;

private:
  // The remembered index, read from the settings while it is still -1.
  void ReadSelIndex() const;
  std::string IndexKey() const;

  std::vector<std::unique_ptr<TFrameDisplay>> FFrames;
  std::vector<std::unique_ptr<TPanelButton>> FButtons;
  mutable int FSelIndex = -1;
};
