#include "frames/events/mating/frame_stage_event.h"

#include <QLabel>

#include "controls/base/bevel_panel.h"
#include "controls/base/custom_panel.h"
#include "frames/events/mating/frame_mating_event.h"
#include "frames/title/frame_title.h"
#include "model/events/mating_event.h"

namespace {

constexpr int kStageCardWidth = 344;  // pixels
constexpr int kStageFrameWidth = 334;  // pixels
constexpr int kStageFrameLeft = 4;     // pixels
constexpr int kStageBandHeight = 30;   // pixels, the card's header band
constexpr int kStageFrameGap = 20;     // pixels between the band and the frame
constexpr int kStageHeadingsAbove = 15;  // pixels from the headings to the frame
constexpr int kStagePredictedLeft = 228;  // pixels
constexpr int kStageActualHeadLeft = 290;  // pixels

QLabel* AddHeading(QWidget* AParent, const char* AText, int ALeft, int ATop) {
  auto* label = new QLabel(QString::fromUtf8(AText), AParent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->adjustSize();
  label->move(ALeft, ATop);
  return label;
}

}  // namespace

TFrameStageEvent::TFrameStageEvent(QWidget* AOwner, TFrameMatingEvent* AFrame, int ABackHeight)
    : TFrameEventProperties(AOwner), FFrame(AFrame) {
  FMatingEvent = true;
  FFrame->SetSimpleMode(true);
  PanelBack->resize(kStageCardWidth, ABackHeight);
  pnlEventHeader->resize(kStageCardWidth, pnlEventHeader->height());
  const int frameTop = kStageBandHeight + kStageFrameGap;
  FFrame->setParent(PanelFront);
  FFrame->setGeometry(kStageFrameLeft, frameTop, kStageFrameWidth, FFrame->height());
  FFrame->SetLocked(GetLocked());
  FFrame->SetIsEvent(true);
  FLabelForecast = AddHeading(PanelFront, "Predicted", kStagePredictedLeft, frameTop - kStageHeadingsAbove);
  FLabelActual = AddHeading(PanelFront, "Actual", kStageActualHeadLeft, frameTop - kStageHeadingsAbove);
}

TFrameStageEvent::~TFrameStageEvent() {
  delete FLabelActual;
  delete FLabelForecast;
  delete FFrame;
}

void TFrameStageEvent::ClearSelObject() {
  TFrameEventProperties::ClearSelObject();
  FStageEvent = nullptr;
  FFrame->SetMating(nullptr);
}

void TFrameStageEvent::Refresh() {
  TFrameEventProperties::Refresh();
  EnableOutputs(false, false);
  FStageEvent = dynamic_cast<TMatingEvent*>(FEvent);
  TMating* mating = FStageEvent ? FStageEvent->Mating.Get() : nullptr;
  FFrame->SetMating(mating);
  FFrame->SetLocked(GetLocked());
  FFrame->Refresh();
  // A mating deleted or undone away leaves nothing to show.
  FFrame->setVisible(mating != nullptr);
  if (FEvent) Title().SetPageName(FEvent->GetDatedCaption());
}

void TFrameStageEvent::TidyUp() {
  TFrameEventProperties::TidyUp();
  // A value typed just before another event is chosen goes in, as leaving the field would.
  FFrame->TidyUp();
}
