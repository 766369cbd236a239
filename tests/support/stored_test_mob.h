#pragma once

#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_object_pointer.h"
#include "common/persist/undo_string.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/mating_list.h"
#include "model/feed/ration.h"
#include "model/feed/ration_item.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_registry.h"
#include "model/stock/sex_object.h"
#include "test_mob.h"
#include "test_mob_period.h"

// A test mob with a legacy record of its own, so that the mob list's and the enterprise's readers can be shown on
// small hand-made streams whatever the mob's own record holds: its name at the run's first month, its sex byte, its
// raw open state byte, its OtherMob index (4 bytes) and its matings in their tagged form. Reading it also gives
// half-month 1 a ration item under the per-head rule, as an old file's ration would be. TStoredSheepMob ...
// TStoredDeerMob fix the species; TStoredMobSpecies registers them for a test's lifetime.
class TStoredTestMob : public TTestMob {
  UNDO_CLASS(TStoredTestMob, TTestMob)
public:
  TStoredTestMob(TUndoObject* AParent, TSpecies ASpecies) : TTestMob(AParent, ASpecies) {}

  void ReadStream(TMemoryStream& AStream) override {
    TUndoString name(nullptr);
    name.ReadStream(AStream);
    if (const TCalendar* cal = GetCal()) GetNames().SetByCode(cal->GetRun().GetStart1Code(), name.GetValue());
    GetMobClass().GetSex().SetSex(static_cast<TSexType>(AStream.ReadByte()));
    SetOpenState(static_cast<TOpenState>(AStream.ReadByte()));
    GetOtherMobPointer().ReadStream(AStream);
    GetMatings()->ReadStream2(AStream);
    auto& item = *static_cast<TRationItem*>(GetRation(1).AddItem());
    item.SetRule(rrDailyPerHead);
  }
  void WriteStream(TMemoryStream& AStream) const override {
    const TCalendar* cal = GetCal();
    TUndoString name(nullptr);
    name.SetValue(cal ? GetNames().GetByCode(cal->GetRun().GetStart1Code()) : std::string());
    name.WriteStream(AStream);
    AStream.WriteByte(static_cast<uint8_t>(GetMobClass().GetSex().GetSex()));
    AStream.WriteByte(static_cast<uint8_t>(GetRawOpenState()));
    GetOtherMobPointer().WriteStream(AStream);
    GetMatings()->WriteStream2(AStream);
  }
};

class TStoredSheepMob : public TStoredTestMob {
  UNDO_CLASS(TStoredSheepMob, TStoredTestMob)
public:
  explicit TStoredSheepMob(TUndoObject* AParent) : TStoredTestMob(AParent, spSheep) {}
};

class TStoredBeefMob : public TStoredTestMob {
  UNDO_CLASS(TStoredBeefMob, TStoredTestMob)
public:
  explicit TStoredBeefMob(TUndoObject* AParent) : TStoredTestMob(AParent, spBeef) {}
};

class TStoredDeerMob : public TStoredTestMob {
  UNDO_CLASS(TStoredDeerMob, TStoredTestMob)
public:
  explicit TStoredDeerMob(TUndoObject* AParent) : TStoredTestMob(AParent, spDeer) {}
};

// The stored test mobs as the sheep, beef and deer classes for the guard's lifetime (register after the test species
// so that they win).
class TStoredMobSpecies {
public:
  TStoredMobSpecies()
      : FSheep(spSheep, {&TStoredSheepMob::ClassInfo(), &TTestMobPeriod::Make, &TTestMating::ClassInfo()}),
        FBeef(spBeef, {&TStoredBeefMob::ClassInfo(), &TTestMobPeriod::Make, &TTestMating::ClassInfo()}),
        FDeer(spDeer, {&TStoredDeerMob::ClassInfo(), &TTestMobPeriod::Make, &TTestMating::ClassInfo()}) {}

private:
  TScopedMobSpecies FSheep, FBeef, FDeer;
};
