#pragma once

#include "controls/base/bitmap_image_list.h"

// The pictures of a Modify dialog's list, 16 × 16, in the order of TModifyImage: a sheep, cattle and a deer (mobs), a
// green block outline (blocks), the three animals under a bar (enterprises), then the feeds: a bale (conserved), a
// yellow bag (feed), coins (bought) and a crop (forage). Magenta is the transparent colour.
TBitmapImageList MakeModifyImages();
