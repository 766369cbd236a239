/*
 * Builds a shelf panel with its frame and a splitter that has no parent until the shelf places it.
 */
#include "frames/hosting/view_panel.h"

#include "frames/base/view_frame.h"
#include "frames/hosting/splitter.h"

TViewPanel::TViewPanel(const TViewFrameClass& AFrameClass, QWidget* AParent)
    : TCustomPanel(AParent), FSplitter(std::make_unique<TSplitter>()) {
  SetBevelOuter(bvNone);
  FSplitter->SetAlign(alTop);
  FFrame = AFrameClass.Create(this);
}

TViewPanel::~TViewPanel() = default;
