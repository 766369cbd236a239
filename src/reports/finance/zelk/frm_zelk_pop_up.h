#pragma once

#include "controls/small/modal_form.h"

class QPushButton;
class TCustomPanel;
class TFrameZELKDetail;
class TUndoObject;
class TZelkKpi;

// The window of one KPI card's detail ("TfrmZELKPopUp"): 600 pixels wide, the card's caption as its title, in the
// screen's row shading, the detail above a 50-pixel strip whose OK button (kept centred) closes it. It is as high as
// the detail needs plus 100 pixels. Choosing a view in the detail closes it too.
class TfrmZELKPopUp : public TModalForm {
public:
  TfrmZELKPopUp(const TZelkKpi& AKpi, TUndoObject* APlan, const QImage& AZelkLogo, const QImage& ATovrelLogo,
                QWidget* AParent = nullptr);
  ~TfrmZELKPopUp() override;

  TFrameZELKDetail& Detail() const { return *FDetail; }

  TCustomPanel* pnlBottom;
  QPushButton* btnOK;

protected:
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  TFrameZELKDetail* FDetail;  // a child of the window
};
