#pragma once

#include <QImage>

#include "frames/base/print_rects.h"
#include "platform/canvas/bitmap.h"

class TQtCanvas;

// The furniture of a print block and the picture helpers report frames draw with. Each draws on a canvas at the
// canvas's own resolution; the rectangles are its pixels.

// What DrawPrintFrame puts into the header box besides the outlines.
struct TPrintFurniture {
  bool Header = true;   // logos and stamp are drawn only into a printed header
  bool Logo1 = true;
  bool Logo2 = false;
  bool Version = false;
  const QImage* SecondLogo = nullptr;  // the frame's second logo; none draws nothing
};

// The closed path left-top, right-top, right-bottom, left-bottom, left-top with the canvas's pen.
void DrawRectOutline(TQtCanvas& ACanvas, const TRect& ARect);
// The bitmap stretched into the rectangle, copied as it is (no transparent colour).
void DrawBitmapStretched(TQtCanvas& ACanvas, const TRect& ARect, const TBitmap& ABitmap);
// A logo picture: drawn at (1, 1) onto a white bitmap of its own size, which is stretched into the rectangle.
void DrawLogoPicture(TQtCanvas& ACanvas, const TRect& ARect, const QImage& APicture);
// The program's print logo (the print-logo window's picture) into the rectangle.
void DrawLogo1(TQtCanvas& ACanvas, const TRect& ARect);
// "QN " and the program's version in Arial bold 4 points, grey-green, clipped to the rectangle from its top-left.
void DrawVersion(TQtCanvas& ACanvas, const TRect& ARect);
// The furniture of a block at ADpi: logos and stamp in the header, then black outlines of the header box, the frame
// and the frame grown by one pixel with a pen of ADpi / 100 pixels, and a shadow of seven lines along the frame's
// right and bottom edges. The pen and brush are left black.
void DrawPrintFrame(TQtCanvas& ACanvas, int ADpi, const TPrintRects& ARects, const TPrintFurniture& AFurniture);
// The picture into the rectangle, keeping its aspect ratio: the rectangle shrinks by AInset of its width on the left
// and the right and of its height at the top and the bottom, then to the picture's shape (centred across the spare
// room when asked, else at the left or top). What the picture leaves unpainted (its transparent pixels) stays as it
// was. Nothing is drawn for a picture or rectangle without height.
void DrawPictureFitted(TQtCanvas& ACanvas, TRect ARect, double AInset, bool ACentreHorizontally,
                       bool ACentreVertically, const QImage& APicture);
// The rectangle DrawPictureFitted draws into.
TRect FittedPictureRect(TRect ARect, double AInset, bool ACentreHorizontally, bool ACentreVertically, int APictureWidth,
                        int APictureHeight);
