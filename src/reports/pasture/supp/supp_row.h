#pragma once

// One line of the supplement summary, or the sum of its lines, in the page's measure.
struct TSuppRow {
  float FOpen = 0;
  float FBuy = 0;
  float FProduce = 0;
  float FSell = 0;
  float FFeed = 0;
  float FClose = 0;

  void Clear() { *this = TSuppRow(); }
};
