#pragma once

#include "controls/small/modal_form.h"

class QLabel;
class QWidget;

// The about box "TfrmAbout2": a borderless window centred on its parent with the product picture, the product line
// "Quenlar <version> (64 bit)", the notice lines, and a colour bar (0x3C925A) on the right whose close image closes it.
class TfrmAbout2 : public TModalForm {
public:
  static constexpr int kClientWidth = 480;   // pixels
  static constexpr int kClientHeight = 260;  // pixels

  explicit TfrmAbout2(QWidget* AParent = nullptr);

  // Centres the box on its parent and shows it.
  TModalResult ShowModal();

  QWidget* pnlBar;  // owned by the form
  QLabel* lblProduct;
  QLabel* imgClose;
  QLabel* imgProduct;
};
