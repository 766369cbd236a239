/*
 * Computes the rectangles of a print block from its content size, resolution and parts. Sizes come
 * first, then the offsets add up from the block's top left corner.
 */
#include "frames/base/print_rects.h"

#include "common/number_format.h"

TPrintRects LayoutPrintRects(int AWidth, int AHeight, int ADpi, const TPrintBlockParts& AParts) {
  // At 96 dpi h is 27 and m is 11; without a stamp a and b are 5, so the logo is 17 high.
  int h = RoundToInt32(ADpi * 0.2777777777777778);
  const int m = RoundToInt32(ADpi * 0.1111111111111111);
  const int a = RoundToInt32(h * (AParts.Version ? 0.1 : 0.2));
  const int v = AParts.Version ? RoundToInt32(h * 0.2) : 0;
  const int b = a;
  int g = 0, lh = 0, lw = 0;
  if (AParts.Logos && AParts.Logo1) {
    g = RoundToInt32(h * 0.2);
    lh = h - a - v - b;
    lw = RoundToInt32(lh * 3.5);
  }
  // The second logo takes the first one's sizes, so it has none when the first is off.
  int g2 = 0, h2 = 0, w2 = 0;
  if (AParts.Logo2) {
    g2 = g;
    h2 = lh;
    w2 = RoundToInt32(lh * 3.5);
  }
  const int t = AParts.TopMargin ? m : 0;
  const int bottom = AParts.BottomMargin ? m : 0;
  if (!AParts.Header) h = 0;

  TPrintRects r;
  r.Bound = {0, 0, m + AWidth + m, t + h + AHeight + bottom};
  r.Frame = {m, t, m + AWidth, t + h + AHeight};
  r.Header = {m, t, m + AWidth, t + h};
  r.Client = {m, t + h, m + AWidth, t + h + AHeight};
  r.Logo1 = {m + g, t + a, m + g + lw, t + a + lh};
  r.Logo2 = {m + AWidth - w2 - g2, t + a, m + AWidth - g2, t + a + h2};
  // With the header and first logo on, this is exactly v high, since lh is what a, v and b leave
  // of h.
  r.Version = {m + g, t + a + lh, m + g + lw, t + h - b};
  return r;
}
