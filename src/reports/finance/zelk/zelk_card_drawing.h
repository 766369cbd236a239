#pragma once

#include "platform/canvas/canvas.h"

class QImage;
class TQtCanvas;
class TZelkKpi;

// Draws one KPI card inside ARect on the canvas's current font face (changing only its size, style and colour): the
// caption in bold black in the top 40 % (up to 20 points when ALarge, else 13), the sub-caption in grey between 40 %
// and 60 % inset 5 % each side, and, unless the card is missing, the value in bold in the card's colour with its top
// at 65 % of the height, the units after one blank sharing its bottom line, both centred across. Sizes shrink until
// the texts fit.
void DrawCard(const TZelkKpi& AKpi, TQtCanvas& ACanvas, const TRect& ARect, bool ALarge);

// The programme's mark as the program draws it: the word "ZELK" framed on white, 600 × 300 pixels. No outside logo
// file is read.
const QImage& ZelkLogo();
