#pragma once

#include <string>
#include <vector>

#include "platform/canvas/qt/qt_canvas.h"

// A Qt canvas that paints as usual and writes down each text with its font and position, and each clip rectangle,
// in order: for the tests of what a page or a view draws where.
class TRecordingQtCanvas : public TQtCanvas {
public:
  struct TText {
    std::string Text;
    TFont Font;
    int PixelsPerInch = 0;
    int X = 0;
    int Y = 0;
  };

  using TQtCanvas::TQtCanvas;

  void TextOut(int AX, int AY, const std::string& AText) override {
    if (!FInTextRect) Texts.push_back({AText, GetFont(), GetPixelsPerInch(), AX, AY});
    TQtCanvas::TextOut(AX, AY, AText);
  }
  void TextRect(const TRect& ARect, int AX, int AY, const std::string& AText) override {
    Texts.push_back({AText, GetFont(), GetPixelsPerInch(), AX, AY});
    FInTextRect = true;
    TQtCanvas::TextRect(ARect, AX, AY, AText);
    FInTextRect = false;
  }
  void SetClipRect(const TRect& ARect) override {
    ClipRects.push_back(ARect);
    TQtCanvas::SetClipRect(ARect);
  }

  // The first text recorded that starts with APrefix; null when there is none.
  const TText* FindText(const std::string& APrefix) const {
    for (const TText& text : Texts)
      if (text.Text.rfind(APrefix, 0) == 0) return &text;
    return nullptr;
  }

  std::vector<TText> Texts;
  std::vector<TRect> ClipRects;

private:
  bool FInTextRect = false;
};
