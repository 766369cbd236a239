/*
 * Keeps the list of shelved panels, the parent widget's children and its layout in step. AddPanel
 * and ClosePanel change the list and then call Arrange, which derives visibility, heights and
 * splitter places from the list alone. ClosePanelsFor and Clear delete at once and leave calling
 * Arrange to the caller.
 */
#include "frames/hosting/panel_registry.h"

#include <algorithm>
#include <stdexcept>

#include "common/persist/undo_object.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "frames/base/view_frame.h"
#include "frames/hosting/splitter.h"
#include "frames/hosting/view_panel.h"

namespace {

TPanelRegistry* gPanelRegistry = nullptr;

// A frame with no selected object never matches.
bool Shows(const TViewPanel& APanel, const TUndoObject* AObject) {
  const TUndoObject* shown = APanel.Frame()->GetSelObject();
  return shown && shown->GetIsDescendantOf(AObject);
}

}  // namespace

TViewPanel* TPanelRegistry::AddPanel(const TViewFrameClass& AFrameClass) {
  if (!FParentPanel) return nullptr;
  auto* panel = new TViewPanel(AFrameClass, FParentPanel);
  TViewFrame& frame = *panel->Frame();
  frame.SetIsShelved(true);
  frame.SetShowPopout(false);
  frame.SetShowCloseBox(true);
  // The handler holds the registry's address, so the registry has to outlive any click on the
  // panel's close box.
  frame.OnCloseBox = [this](TViewFrame& ASender) { ClosePanel(ASender); };
  if (const auto* parent = dynamic_cast<const TCustomPanel*>(FParentPanel)) panel->SetColor(parent->GetColor());
  FList.push_back(panel);
  Arrange();
  return panel;
}

void TPanelRegistry::ClosePanel(TViewFrame& ASender) {
  const auto found = std::find_if(FList.begin(), FList.end(), [&](TViewPanel* APanel) { return APanel->Frame() == &ASender; });
  if (found == FList.end()) return;
  TViewPanel* panel = *found;
  // Taken out before Arrange, so that the height is shared among the remaining panels only.
  FList.erase(found);
  // The panel and its splitter exist until the deferred delete runs, so they are hidden now.
  panel->hide();
  panel->Splitter().hide();
  Arrange();
  // This runs inside the click handling of the panel's own frame: the panel goes once that has returned.
  panel->deleteLater();
}

void TPanelRegistry::ClosePanelsFor(TUndoObject* AObject) {
  for (auto it = FList.begin(); it != FList.end();) {
    if (Shows(**it, AObject)) {
      delete *it;
      it = FList.erase(it);
    } else {
      ++it;
    }
  }
}

void TPanelRegistry::Clear() {
  for (TViewPanel* panel : FList) delete panel;
  FList.clear();
}

void TPanelRegistry::Refresh() {
  for (TViewPanel* panel : FList) panel->Frame()->Refresh();
}

void TPanelRegistry::Arrange() {
  if (!FParentPanel) return;
  const bool any = !FList.empty();
  FParentPanel->setVisible(any);
  if (FParentSplitter) FParentSplitter->setVisible(any);
  // Also keeps the division below from having a count of zero.
  if (!any) return;
  auto* layout = dynamic_cast<TAlignLayout*>(FParentPanel->layout());
  const int count = Count();
  // Whole pixels: a height of 400 with 3 panels gives 133 to each of the first two, and the last
  // takes whatever is left.
  const int share = FParentPanel->height() / count;
  for (int i = 0; i < count; ++i) {
    TViewPanel& panel = *FList[static_cast<size_t>(i)];
    if (i == count - 1) {
      panel.SetAlign(alClient);
    } else {
      panel.SetAlign(alTop);
      panel.SetHeight(share);
    }
    TSplitter& splitter = panel.Splitter();
    // The top panel has nothing above it to be split from. Its splitter may still be on the shelf
    // from when another panel stood above, so it is detached, which also hides it.
    if (i == 0) {
      if (splitter.parentWidget()) splitter.setParent(nullptr);
      continue;
    }
    if (splitter.parentWidget() != FParentPanel) {
      splitter.setParent(FParentPanel);
      if (layout) layout->addWidget(&splitter);
    }
    splitter.move(0, i * share);
    splitter.show();
    // Directly above its panel: just after the panel above in the top group.
    if (layout) layout->MoveInGroup(splitter, layout->PlaceInGroup(*FList[static_cast<size_t>(i - 1)]) + 1);
  }
}

TPanelRegistry& GetPanelRegistry() {
  if (!gPanelRegistry) throw std::logic_error("No shelf registry is installed.");
  return *gPanelRegistry;
}

void SetPanelRegistry(TPanelRegistry* ARegistry) { gPanelRegistry = ARegistry; }

TPanelRegistry* FindPanelRegistry() { return gPanelRegistry; }
