#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A Windows colour value: red in the low byte, then green, then blue (0x00BBGGRR).
using TColour = uint32_t;

// A plain 24-bit picture: Width × Height pixels, rows from the top, three 8-bit channels per pixel (red, green,
// blue). A new or resized bitmap is black. Pixel access outside the picture throws std::out_of_range.
class TBitmap {
public:
  TBitmap() = default;
  TBitmap(int AWidth, int AHeight);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // Negative sizes count as 0; the picture is cleared to black.
  void SetSize(int AWidth, int AHeight);

  uint8_t Channel(int AX, int AY, int AChannel) const;  // 0 red, 1 green, 2 blue
  void SetChannel(int AX, int AY, int AChannel, uint8_t AValue);
  TColour Pixel(int AX, int AY) const;
  void SetPixel(int AX, int AY, TColour AColour);

  // The pixels row by row, 3 × Width bytes a row.
  const std::vector<uint8_t>& Bytes() const { return FBytes; }

  bool operator==(const TBitmap&) const = default;

private:
  size_t Offset(int AX, int AY, int AChannel) const;

  int FWidth = 0;   // pixels
  int FHeight = 0;  // pixels
  std::vector<uint8_t> FBytes;
};
