#pragma once

#include <QImage>

#include "controls/base/bitmap_image_list.h"

// The pictures of the display frames, drawn by the program: simple shapes, the same pixels on every run. In the
// glyph lists the colour of each picture's bottom-left pixel is its transparent colour.

// The period-switch glyphs of report headers, 8 pictures of 16 × 16: 2 ten-day periods and 3 months across the
// page, 6 and 7 the same down the page; the others are empty.
TBitmapImageList MakeExpandImages();
// The print menu's 4 pictures of 16 × 16: 0 print preview, 1 export, 2 copy image, 3 copy text.
TBitmapImageList MakePrintMenuImages();
// The header's expand picture, 17 × 17 with a transparent background.
QImage MakeExpandPicture();
// The print block's second logo: a framed map pin and field on white, 700 × 200 pixels.
QImage MakeSecondLogo();
// The down arrow beside the print button's caption, 7 × 4 with a transparent background.
QImage MakePrintArrowPicture();
