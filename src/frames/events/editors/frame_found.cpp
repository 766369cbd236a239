/*
 * An acquisition editor that differs from its base only in clearing FIncoming and describing its
 * own frame class, with FrameAcquireClass as parent.
 */
#include "frames/events/editors/frame_found.h"

TFrameFound::TFrameFound(QWidget* AOwner) : TFrameAcquire(AOwner) { FIncoming = false; }

const TViewFrameClass& TFrameFound::FrameFoundClass() {
  static const TViewFrameClass kClass{"TFrameFound", [](QWidget* AOwner) { return new TFrameFound(AOwner); },
                                      &FrameAcquireClass()};
  return kClass;
}

const TViewFrameClass& TFrameFound::GetFrameClass() const { return FrameFoundClass(); }
