#pragma once

#include "frames/base/frame_container.h"

// The supplements page of a farm or a plan: the tabs "Inventory", "Feeding", "Summary" and "Financial"; the tab last
// chosen opens again, also after a restart ("supplementsindex"). Its export is every tab's, in tab order.
class TFrameSupplements : public TFrameContainer {
public:
  explicit TFrameSupplements(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameSupplementsClass();

  void ExportToFile(std::ostream& AFile, bool ADataOnly) override;
};
