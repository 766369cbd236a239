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
