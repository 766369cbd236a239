#pragma once

#include "controls/base/bitmap_image_list.h"

// The pictures of the item import's list, 19 of 16 × 16, by the icon index its entries carry: 0 cattle and 1 a deer
// under a bar (beef, dairy and deer enterprises), 2 a bale (conserved feed), 3 an ear of grain (cash crop), 4 a
// yellow bag (feed), 5 coins (bought feed), 6 a green block outline (pastoral block), 7 a sheep under a bar (sheep
// enterprise), 8 a price schedule's grid and 9 the same with a blue corner (an automatic schedule), 10 a contract,
// 11 a pasture type, 12 tax values, 16 a crop (forage), 18 expenses; 13-15 and 17 a plain sheet. Magenta is the
// transparent colour.
TBitmapImageList MakeItemImportImages();

// The picture beside the list's note, 16 × 16: a white "i" on a blue disc; magenta is the transparent colour.
TBitmap MakeItemImportNotePicture();
