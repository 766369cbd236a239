#include "reports/pasture/frames/frm_calibrate_pasture.h"

#include <QVBoxLayout>

#include <cmath>

#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "reports/pasture/frames/frame_pasture_calibration.h"

namespace {

constexpr int kDesignTextSize = 8;  // the screen text size the form was laid out for
constexpr int kDesignWidth = 940;
constexpr int kDesignHeight = 560;

int ScaledSize(int ASize, int AText) {
  return static_cast<int>(std::nearbyint(static_cast<double>(AText) * ASize / kDesignTextSize));
}

}  // namespace

TfrmCalibratePasture::TfrmCalibratePasture(QWidget* AParent)
    : TModalForm("TfrmCalibratePasture", AParent), FFrame(new TFramePastureCalibration(nullptr)) {
  const int text = GetPersist().GetScreenText();
  resize(ScaledSize(kDesignWidth, text), ScaledSize(kDesignHeight, text));
  setWindowTitle(QStringLiteral("Calibrate Pasture"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FFrame->setParent(this);
  layout->addWidget(FFrame);
  FFrame->pnlHeader->hide();
  FFrame->OnClose = [this] { accept(); };
  CentreOnOwner();
}

TfrmCalibratePasture::~TfrmCalibratePasture() = default;

TUndoObject* TfrmCalibratePasture::GetPlan() const { return FFrame->GetSelObject(); }

void TfrmCalibratePasture::SetPlan(TUndoObject* APlan) { FFrame->SetSelObject(APlan); }

void TfrmCalibratePasture::done(int AResult) {
  // Every way out leaves the plan with its fitted growth rates and without the actual covers; after OK the page has
  // stripped them already, and stripping again would leave a second undo step that undoes nothing.
  if (!FClosed) {
    FClosed = true;
    if (!FFrame->GetStripped()) FFrame->Report().StripActuals();
  }
  TModalForm::done(AResult);
}
