#pragma once

#include <cstdint>

#include "platform/canvas/bitmap.h"

namespace mob_links {

class TLinkMob;

// How animals pass from one mob to another on the mob linkage diagram.
enum TLinkMode : uint8_t { lmAge = 0, lmWean = 1, lmTransfer = 2 };

// One arrow of the diagram: animals of the owning mob go to FDest (not owned) by ageing, weaning or transfer.
// FBounded: the number moved is fixed, so the link cannot drive a feedback loop. FLoop: the link lies on a feedback
// path and is drawn bold.
class TLink {
public:
  TLinkMob* FDest = nullptr;
  TLinkMode FMode = lmAge;
  bool FLoop = false;
  bool FBounded = false;

  // Ageing blue, weaning red, transfer green (0, 128, 0); black for any other value.
  TColour GetColor() const;
};

}  // namespace mob_links
