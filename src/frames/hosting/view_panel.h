#pragma once

#include <memory>

#include "controls/base/custom_panel.h"
#include "frames/base/view_frame_class.h"

class TSplitter;
class TViewFrame;

// A shelf panel: a panel without outer bevel holding one view frame of a given class, with the splitter that sits
// above it on the shelf. The panel owns its frame (as its child) and its splitter (whatever the splitter's parent).
class TViewPanel : public TCustomPanel {
public:
  TViewPanel(const TViewFrameClass& AFrameClass, QWidget* AParent);
  ~TViewPanel() override;

  TViewFrame* Frame() const { return FFrame; }
  TSplitter& Splitter() const { return *FSplitter; }

private:
  TViewFrame* FFrame;                    // owned as a child
  std::unique_ptr<TSplitter> FSplitter;  // top-aligned
};
