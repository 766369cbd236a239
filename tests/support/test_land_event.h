#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_date.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_pointer_list.h"
#include "common/persist/undo_single.h"
#include "model/core/lifetime_id.h"
#include "model/feed/land_event.h"
#include "model/feed/land_event_list.h"

// A land event for tests, stored as nitrogen stores its events: the first date and the days, the area and the lower
// edge of its strip, and references into the owning block's paddock list. Children after "Name": "Date1", "Days",
// "Area", "MapPos1", "Paddocks", "LifetimeID".
class TTestLandEvent : public TLandEvent {
  UNDO_CLASS(TTestLandEvent, TLandEvent)
public:
  explicit TTestLandEvent(TUndoObject* AParent)
      : TLandEvent(AParent),
        FDate1(std::make_unique<TUndoDate>(this)),
        FDays(std::make_unique<TUndoInteger>(this)),
        FArea(std::make_unique<TUndoSingle>(this)),
        FMapPos1(std::make_unique<TUndoSingle>(this)),
        FPaddocks(std::make_unique<TUndoPointerList>(this)) {}

  // Sets the dates and strip in one go: AFirst .. ALast, AMapPos1 .. AMapPos1 + AArea.
  TTestLandEvent& Place(double AFirst, double ALast, float AMapPos1, float AArea) {
    SetDate1(AFirst);
    SetDate2(ALast);
    SetMapPos1(AMapPos1);
    SetArea(AArea);
    return *this;
  }

  float GetArea() const override { return FArea->GetValue(); }
  double GetDate1() const override { return FDate1->GetValue(); }
  double GetDate2() const override { return FDate1->GetValue() + FDays->GetValue() - 1; }
  int GetDays() const override { return FDays->GetValue(); }
  float GetMapPos1() const override { return FMapPos1->GetValue(); }
  float GetMapPos2() const override { return static_cast<float>(double{FMapPos1->GetValue()} + FArea->GetValue()); }
  TUndoPointerList* GetPaddocks() const override { return FPaddocks.get(); }
  void SetArea(float AValue) override { FArea->SetValue(AValue); }
  void SetDate1(double AValue) override { FDate1->SetValue(AValue); }
  void SetDate2(double AValue) override { FDays->SetValue(static_cast<int>(AValue - FDate1->GetValue()) + 1); }
  void SetDays(int AValue) override { FDays->SetValue(AValue); }
  void SetMapPos1(float AValue) override { FMapPos1->SetValue(AValue); }
  void SetMapPos2(float AValue) override {
    FArea->SetValue(static_cast<float>(double{AValue} - FMapPos1->GetValue()));
  }

  int GetChildCount() const override { return TLandEvent::GetChildCount() + 6; }
  TUndoObject* GetChild(int AIndex) const override {
    switch (AIndex - TLandEvent::GetChildCount()) {
      case 0: return FDate1.get();
      case 1: return FDays.get();
      case 2: return FArea.get();
      case 3: return FMapPos1.get();
      case 4: return FPaddocks.get();
      case 5: return &GetLifetimeID();
      default: return TLandEvent::GetChild(AIndex);
    }
  }
  std::string GetChildName(int AIndex) const override {
    static const char* const kNames[] = {"Date1", "Days", "Area", "MapPos1", "Paddocks", "LifetimeID"};
    const int i = AIndex - TLandEvent::GetChildCount();
    return i >= 0 && i < 6 ? kNames[i] : TLandEvent::GetChildName(AIndex);
  }

private:
  std::unique_ptr<TUndoDate> FDate1;
  std::unique_ptr<TUndoInteger> FDays;
  std::unique_ptr<TUndoSingle> FArea;  // ha
  std::unique_ptr<TUndoSingle> FMapPos1;  // ha
  std::unique_ptr<TUndoPointerList> FPaddocks;
};

// A list of test land events; DropBefore deletes the events that end before month ACode.
class TTestLandEventList : public TLandEventList {
  UNDO_CLASS(TTestLandEventList, TLandEventList)
public:
  explicit TTestLandEventList(TUndoObject* AParent) : TLandEventList(AParent, &TTestLandEvent::ClassInfo()) {}

  TTestLandEvent& Add() { return static_cast<TTestLandEvent&>(*AddItem()); }
  TTestLandEvent& Get(int AIndex) const { return static_cast<TTestLandEvent&>(*GetEvent(AIndex)); }

  void DropBefore(int ACode) override {
    for (int i = 0; i < GetCount();)
      if (GetEvent(i)->GetMonthCode2() < ACode)
        DeleteItem(i);
      else
        ++i;
  }
};
