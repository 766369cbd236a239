#pragma once

#include <vector>

#include "frames/base/view_frame_class.h"

class QWidget;
class TUndoObject;
class TViewFrame;
class TViewPanel;

// The shelf: view panels stacked top to bottom in the main window's right-hand panel (ParentPanel, which has an
// aligned layout), with that panel's own splitter (ParentSplitter) beside it; both are shown exactly while the shelf
// holds a panel. The panels are children of ParentPanel, which frees any left at its end; the registry frees those it
// takes off. A panel's close picture closes it, and the panel goes once the click's handling has returned. Main thread
// only.
class TPanelRegistry {
public:
  TPanelRegistry() = default;
  TPanelRegistry(const TPanelRegistry&) = delete;
  TPanelRegistry& operator=(const TPanelRegistry&) = delete;

  QWidget* GetParentPanel() const { return FParentPanel; }
  void SetParentPanel(QWidget* APanel) { FParentPanel = APanel; }
  QWidget* GetParentSplitter() const { return FParentSplitter; }
  void SetParentSplitter(QWidget* ASplitter) { FParentSplitter = ASplitter; }

  int Count() const { return static_cast<int>(FList.size()); }
  TViewPanel* GetPanel(int AIndex) const { return FList.at(static_cast<size_t>(AIndex)); }

  // A new shelved panel at the bottom of the shelf with a frame of the class (close picture shown, pop-out hidden),
  // the shelf re-arranged; null when no ParentPanel is set. The caller sets object and unit, calls RefreshTitle and
  // shows it.
  TViewPanel* AddPanel(const TViewFrameClass& AFrameClass);
  // Takes the panel of the frame ASender off the shelf, re-arranges it and frees the panel later; nothing when no
  // panel holds that frame.
  void ClosePanel(TViewFrame& ASender);
  // Frees, in order, every panel whose frame shows AObject or an object below it; the shelf is not re-arranged.
  void ClosePanelsFor(TUndoObject* AObject);
  // Frees every panel; the shelf is not re-arranged.
  void Clear();
  // Refreshes every panel's frame.
  void Refresh();
  // Shows or hides the shelf and shares its height among the panels: each but the last takes the client height
  // divided by the count at the top, the last fills the rest, and every panel but the first has its splitter directly
  // above it (placed at the panel's index × the share until the layout stacks it).
  void Arrange();

private:
  QWidget* FParentPanel = nullptr;     // the main window's
  QWidget* FParentSplitter = nullptr;  // the main window's
  std::vector<TViewPanel*> FList;      // children of FParentPanel, top to bottom
};

// The program's one shelf: installed by the windowed start for its run; std::logic_error when none is installed.
TPanelRegistry& GetPanelRegistry();
void SetPanelRegistry(TPanelRegistry* ARegistry);
// The installed shelf, or nullptr.
TPanelRegistry* FindPanelRegistry();
