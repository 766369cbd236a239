#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/canvas/bitmap.h"

// A bitmap as rows of letters, one letter per pixel, for pixel fixtures; a colour missing from the key shows as '?'.
inline std::vector<std::string> BitmapRows(const TBitmap& ABitmap, const std::map<TColour, char>& AKey) {
  std::vector<std::string> rows;
  for (int y = 0; y < ABitmap.Height(); ++y) {
    std::string row;
    for (int x = 0; x < ABitmap.Width(); ++x) {
      const auto it = AKey.find(ABitmap.Pixel(x, y));
      row += it == AKey.end() ? '?' : it->second;
    }
    rows.push_back(row);
  }
  return rows;
}
