#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <string>
#include <utility>

class QWidget;

// Lays the widget out at AWidth × AHeight logical pixels, renders it into an image without showing it, writes the
// image as "<AName>.png" to the build's test-output folder for a person to look at, and returns it for pixel probes.
// At a device-pixel ratio other than 1 the widget paints as on a scaled display: the image has ARatio device pixels
// per logical pixel (its size is the logical size times ARatio, rounded up) and carries the ratio, so a probe at
// device pixel (x, y) reads logical point (x / ARatio, y / ARatio).
QImage GrabWidget(QWidget& AWidget, int AWidth, int AHeight, const std::string& AName, double ARatio = 1);

// Writes an image as "<AName>.png" to the build's test-output folder; returns the file's path.
std::string WriteTestPng(const QImage& AImage, const std::string& AName);

// The test program's own private folder (removed when the program ends), for files a test writes and reads back:
// test programs of several builds may run at once, so a fixed name in the shared temporary folder would clash.
std::string TestScratchFolder();

// The pixel at (AX, AY) as an opaque colour (alpha ignored), for exact comparisons.
QColor PixelAt(const QImage& AImage, int AX, int AY);

// How many pixels of ARect differ from the colour most of it has (its background): 0 for a blank area.
int PixelsOffBackground(const QImage& AImage, const QRect& ARect);

// The first and last columns, from ALeft up to ARight (exclusive), that hold a dark pixel (grey below 160) in the
// rows ATop up to ABottom (exclusive): where a caption's ink starts and ends; {-1, -1} when the area holds none.
std::pair<int, int> DarkInkColumns(const QImage& AImage, int ALeft, int ARight, int ATop, int ABottom);
