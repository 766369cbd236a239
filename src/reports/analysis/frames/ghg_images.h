#pragma once

#include <array>

#include <QImage>

// The six pictures of the greenhouse-gas page, 24 × 24 pixels, grey on a transparent ground: 0 a badge reading "CO2",
// 1 "CH4", 2 "N2O", 3 a tuft of grass (dry matter), 4 a weighing scale (product), 5 a rising bar chart (gross
// margin). Drawn once, on first use.
enum TGHGImage { giCO2, giCH4, giN2O, giGrass, giScale, giBars };
const std::array<QImage, 6>& GHGImages();
