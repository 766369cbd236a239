#pragma once

#include <string>

#include "platform/canvas/bitmap.h"

class TTovrelPalette;

// A face colour and the colour of text drawn on it, one part of the user interface. While the owning palette prints,
// the getters read white faces and black texts; the stored colours stay and come back when printing ends. Writing
// the face also sets the text colour (white on a dark face, else black); writing the text sets nothing else. Colours
// may be system colours (top byte 0xFF), stored as such.
class TColorPair {
public:
  // Face white, text black, stored directly.
  explicit TColorPair(const TTovrelPalette& AParent) : FParent(&AParent) {}
  TColorPair(const TColorPair&) = delete;
  TColorPair& operator=(const TColorPair&) = delete;

  TColour Face() const;
  void SetFace(TColour AFace);
  // "$" and the eight upper-case hexadecimal digits of Face as it reads ("$00FFFFFF", "$FF00000F").
  std::string FaceAsString() const;
  TColour Text() const;
  void SetText(TColour AText) { FText = AText; }

  // Face and text as the source's getters read them (white and black from a printing palette); the parent stays.
  void Assign(const TColorPair& ASource);

private:
  TColour FFace = 0xFFFFFF;
  TColour FText = 0x000000;
  const TTovrelPalette* FParent;  // the owning palette
};

// "$" and the eight upper-case hexadecimal digits of the value.
std::string ColorToHexString(TColour AColor);
