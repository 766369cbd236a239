#pragma once

#include "frames/properties/frame_non_grazed_properties.h"

// The property page of an undeveloped ("Other") block: the shared fields of the non-grazed block pages alone.
class TFrameUndevelopedProperties : public TFrameNonGrazedProperties {
public:
  explicit TFrameUndevelopedProperties(QWidget* AOwner = nullptr);

  static const TViewFrameClass& FrameUndevelopedPropertiesClass();
  const TViewFrameClass& GetFrameClass() const override { return FrameUndevelopedPropertiesClass(); }
};
