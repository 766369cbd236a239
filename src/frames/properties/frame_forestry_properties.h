#pragma once

#include "frames/properties/frame_non_grazed_properties.h"

class TListPanel;

// The property page of a forestry block: the shared fields, "Predominantly" (the tree species) and "Planted Year"
// with its step buttons, which add or take a year in the block. A block with no planted year takes the clock's year
// the first time its page is shown.
class TFrameForestryProperties : public TFrameNonGrazedProperties {
public:
  explicit TFrameForestryProperties(QWidget* AOwner = nullptr);
  ~TFrameForestryProperties() override;

  static const TViewFrameClass& FrameForestryPropertiesClass();
  const TViewFrameClass& GetFrameClass() const override { return FrameForestryPropertiesClass(); }

  void PlantedStep(int AYears);

  TListPanel* edtTreeType;
  TNumPanel* edtPlanted;

protected:
  void FillMore() override;
};
