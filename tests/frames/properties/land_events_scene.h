#pragma once

#include <QApplication>
#include <QMouseEvent>

#include <string>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "frames/properties/feeds/feed_scene.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_data.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "support/fake_timer_factory.h"

// What the crop and nitrogen editor tests share: the feed pages' Hill Farm with its first pastoral block cut to 20 ha
// and without crops, the run and display July 2021 to June 2022, Turnips and Baleage among the feeds, and the farm
// set's change notices counted.
class TLandEventsScene : public TFeedScene {
public:
  TLandEventsScene() : Block(*Plan().GetPastoralBlocks().GetBlock(0)) {
    for (TMonthRange* range : {&Farm.GetCalendar().GetRun(), &Farm.GetCalendar().GetDisplay()})
      range->SetStart1Code(202107);
    Block.SetArea(20);
    while (Block.GetCrops().GetCount() > 0) Block.GetCrops().DeleteItem(0);
    TFeedList& feeds = Farm.GetFeeds();
    Turnips = &feeds.AddFeed("Turnips", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 5, 0, 500, 0, 0, 0);
    Baleage = &feeds.AddFeed("Baleage", fcConserved, "bales", 500, 45, 10, 80, 70, 40, 2, 60, 80, 5, 0, 0);
    Env.Set().SetOnChange([this](TFarmData&) { ++Notices; });
    Settle();
    // Later steps happen after the farm was made, so an undo back to them leaves the farm alone.
    Clock.AdvanceSeconds(10);
  }

  static double Day(int AYear, int AMonth, int ADay) { return EncodeDate(AYear, AMonth, ADay); }
  TFakeSingleShotTimer& ChangeTimer() { return static_cast<TFakeSingleShotTimer&>(Env.Set().GetChangeTimer()); }
  // Lets the change timer run out, so that pending notices are given, and starts counting from none.
  void Settle() {
    ChangeTimer().Advance(1000);
    Notices = 0;
  }
  void SetDisplay(int AStartCode, int ACount) {
    Farm.GetCalendar().GetDisplay().SetStart1Code(AStartCode);
    Farm.GetCalendar().GetDisplay().SetCount(ACount);
  }
  TCrop& AddCrop(TFeed* AFeed, double ADate1, double ADate2, float AMapPos1, float AArea) {
    TCrop& crop = *Block.GetCrops().AddCrop(AFeed);
    crop.SetDate1(ADate1);
    crop.SetDate2(ADate2);
    crop.SetMapPos1(AMapPos1);
    crop.SetArea(AArea);
    return crop;
  }
  TNitrogen& AddNitrogen(const std::string& AName, double ADate1, int ADays, float AMapPos1, float AArea) {
    auto& nitrogen = *static_cast<TNitrogen*>(Block.GetNitrogen().AddItem());
    nitrogen.SetName(AName);
    nitrogen.SetDate1(ADate1);
    nitrogen.SetDays(ADays);
    nitrogen.SetMapPos1(AMapPos1);
    nitrogen.SetArea(AArea);
    return nitrogen;
  }
  // The block as its tagged stream, to show that an undo restores it.
  std::string BlockStream() {
    TMemoryStream stream;
    Block.WriteStream2(stream);
    return stream.AsString();
  }
  // Undoes the model and the log back to where entry AIndex of the undo log began.
  void UndoTo(int AIndex) {
    const double began = Env.UndoLog().GetItem(AIndex)->Began();
    Clock.AdvanceSeconds(5);
    Env.Set().Undo(began);
    Env.UndoLog().Undo(began);
  }

  static void SendMouse(QWidget& AWidget, QEvent::Type AType, QPoint AAt, Qt::MouseButtons AHeld,
                        Qt::MouseButton AButton = Qt::LeftButton) {
    QMouseEvent event(AType, QPointF(AAt), QPointF(AWidget.mapToGlobal(AAt)),
                      AType == QEvent::MouseMove ? Qt::NoButton : AButton, AHeld, Qt::NoModifier);
    QApplication::sendEvent(&AWidget, &event);
  }

  TPastoralBlock& Block;
  TFeed* Turnips = nullptr;
  TFeed* Baleage = nullptr;
  int Notices = 0;
};
