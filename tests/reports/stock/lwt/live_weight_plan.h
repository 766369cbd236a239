#pragma once

#include <QApplication>
#include <QMouseEvent>

#include <tuple>

#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "reports/stock/report_scene.h"
#include "support/enterprise_plan.h"

// A mouse press, move (no button changing) or release at AAt on AWidget, the left button held between press and
// release, as a drag of a plot handle sends them.
inline void SendLwtMouse(QWidget& AWidget, QEvent::Type AType, QPoint AAt) {
  const Qt::MouseButton button = AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held =
      AType == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent event(AType, QPointF(AAt), QPointF(AWidget.mapToGlobal(AAt)), button, held, Qt::NoModifier);
  QApplication::sendEvent(&AWidget, &event);
}

// An open farm run and shown July 2022 - June 2023 with sheep "Ewes" (100 head of 60 kg) and beef "Steers" (20 head
// of 300 kg), both 30 months old at the start, for the live-weight pages.
class TLiveWeightPlan {
public:
  TLiveWeightPlan()
      : Ewes(S.AddMob(S.AddEnterprise(spSheep, "Sheep"), "Ewes")),
        Steers(S.AddMob(S.AddEnterprise(spBeef, "Beef"), "Steers")) {
    for (auto [mob, number, weight] : {std::tuple{&Ewes, 100, 60.0f}, std::tuple{&Steers, 20, 300.0f}}) {
      TAcquireAge& adults = mob->GetEvents().GetInitialEvent().GetAdult();
      adults.SetNumber(number);
      adults.SetLiveWt(weight);
      adults.SetLiveCV(0.1f);
      mob->SetMixedAge(false);
      mob->SetStartAge(30);
    }
  }
  TLiveWeightPlan(const TLiveWeightPlan&) = delete;
  TLiveWeightPlan& operator=(const TLiveWeightPlan&) = delete;

  const TUndoLogItem& LastEntry() { return *S.Env.UndoLog().GetItem(S.Env.UndoLog().GetCount() - 1); }

  TEnterprisePlan S{202207, 12, true};
  TReportScene Scene;
  TMob& Ewes;
  TMob& Steers;
};
