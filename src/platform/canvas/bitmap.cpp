/*
 * Stores the picture as one block of bytes, three to a pixel. Pixel and channel access goes
 * through Offset, which checks the bounds and throws before a byte is touched.
 */
#include "platform/canvas/bitmap.h"

#include <algorithm>
#include <stdexcept>

TBitmap::TBitmap(int AWidth, int AHeight) { SetSize(AWidth, AHeight); }

void TBitmap::SetSize(int AWidth, int AHeight) {
  FWidth = std::max(AWidth, 0);
  FHeight = std::max(AHeight, 0);
  // Widened before multiplying, so the product is not formed in int.
  FBytes.assign(static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight) * 3, 0);
}

size_t TBitmap::Offset(int AX, int AY, int AChannel) const {
  if (AX < 0 || AX >= FWidth || AY < 0 || AY >= FHeight || AChannel < 0 || AChannel > 2)
    throw std::out_of_range("Pixel outside the bitmap");
  // In a picture 4 pixels wide, blue at (1, 2) is byte (2 × 4 + 1) × 3 + 2 = 29.
  return (static_cast<size_t>(AY) * static_cast<size_t>(FWidth) + static_cast<size_t>(AX)) * 3 +
         static_cast<size_t>(AChannel);
}

uint8_t TBitmap::Channel(int AX, int AY, int AChannel) const { return FBytes[Offset(AX, AY, AChannel)]; }

void TBitmap::SetChannel(int AX, int AY, int AChannel, uint8_t AValue) { FBytes[Offset(AX, AY, AChannel)] = AValue; }

TColour TBitmap::Pixel(int AX, int AY) const {
  // One check covers the pixel, as its three channels lie side by side.
  const size_t at = Offset(AX, AY, 0);
  return static_cast<TColour>(FBytes[at]) | static_cast<TColour>(FBytes[at + 1]) << 8 |
         static_cast<TColour>(FBytes[at + 2]) << 16;
}

void TBitmap::SetPixel(int AX, int AY, TColour AColour) {
  const size_t at = Offset(AX, AY, 0);
  FBytes[at] = static_cast<uint8_t>(AColour & 0xFF);
  FBytes[at + 1] = static_cast<uint8_t>((AColour >> 8) & 0xFF);
  FBytes[at + 2] = static_cast<uint8_t>((AColour >> 16) & 0xFF);
}
