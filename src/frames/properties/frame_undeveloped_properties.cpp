/*
 * Sets up the page for "Other" blocks by handing its texts to the shared non-grazed page and then
 * naming its own help page.
 */
#include "frames/properties/frame_undeveloped_properties.h"

#include "frames/title/frame_title.h"

TFrameUndevelopedProperties::TFrameUndevelopedProperties(QWidget* AOwner)
    : TFrameNonGrazedProperties(AOwner, "Other", "\"Other\" blocks are non-grazable. ", 0) {
  Title().SetHelpPage("undevproperties");
  Title().UID = 372;
  Loaded();
}

const TViewFrameClass& TFrameUndevelopedProperties::FrameUndevelopedPropertiesClass() {
  // The parent descriptor is that of TFrameProperties, although the direct C++ base is
  // TFrameNonGrazedProperties.
  static const TViewFrameClass kClass{"TFrameUndevelopedProperties",
                                      [](QWidget* AOwner) { return new TFrameUndevelopedProperties(AOwner); },
                                      &TFrameProperties::FramePropertiesClass()};
  return kClass;
}
