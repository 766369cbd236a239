#pragma once

#include <string>

#include "platform/canvas/bitmap.h"

// The system clipboard: UTF-8 text and raster images. Standard types only.
class TClipboard {
public:
  virtual ~TClipboard() = default;
  virtual bool HasText() const = 0;
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& AText) = 0;
  virtual bool HasImage() const = 0;
  // An empty bitmap when the clipboard holds no image.
  virtual TBitmap GetImage() const = 0;
  virtual void SetImage(const TBitmap& AImage) = 0;
};

// The installed clipboard; std::logic_error when none is installed.
TClipboard& GetClipboard();
void SetClipboard(TClipboard* AClipboard);
