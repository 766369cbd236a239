#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// How many pixels of the rectangle (clipped to the image) have exactly the colour (alpha ignored).
int CountPixels(const QImage& AImage, const QRect& ARect, const QColor& AColor);
// How many pixels of the rectangle differ from the colour.
int CountOtherPixels(const QImage& AImage, const QRect& ARect, const QColor& AColor);
// How many pixels of the rectangle have every component below ALevel (the core of dark text, whatever its
// antialiased edges blend into).
int CountDarkPixels(const QImage& AImage, const QRect& ARect, int ALevel);
// How many pixels of the rectangle are text in the actual-data colour (red 64, green 64, blue 255), smoothed edges
// included: blue well above red and green.
int CountActualTextPixels(const QImage& AImage, const QRect& ARect);

// The screen colours the controls' pictures are probed for: the fixed system colours of button faces, their 3-D
// edges, grey text and frames, and plain black, white and red.
inline const QColor kFace(240, 240, 240);
inline const QColor kLight(227, 227, 227);
inline const QColor kShadow(160, 160, 160);
inline const QColor kHighlight(255, 255, 255);
inline const QColor kFrameGrey(128, 128, 128);
inline const QColor kGrayText(109, 109, 109);
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kRed(255, 0, 0);
