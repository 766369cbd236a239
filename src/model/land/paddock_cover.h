#pragma once

#include <cstdint>
#include <memory>

#include "model/core/farm_object.h"

class TCoverEvent;
class TUndoByte;
class TUndoDate;
class TUndoSingle;

// How an old paddock cover's measure is meant; one byte. Records of older files carry cmUnknown.
enum TCoverMeasure : uint8_t { cmUnknown = 0, cmCover = 1, cmHeight = 2 };

// One dated cover of a paddock in the old format (an item of the paddock's "OldCovers"), kept as it was read.
// Its measure is a mass (kg DM/ha) or a height (mm); an unknown measure reads as a height when the plan's cover event
// of its day was taken by plate meter or C-Dax meter, and as a mass otherwise. Heights and masses convert through that
// event (found or created on use; a cover outside a plan converts with a new event's seasonal calibration).
//
// Children (the framework's default names): Name 0, Field1 1 (EventDate: a date, whole days), Field2 2 (Measure),
// Field3 3 (MeasuredAs, cmCover when made). Legacy record: EventDate (8 bytes), Measure (4), one byte skipped below
// version 6393, MeasuredAs from version 6397 on (else cmUnknown); the name is not in it.
class TPaddockCover : public TFarmObject {
  UNDO_CLASS(TPaddockCover, TFarmObject)
public:
  explicit TPaddockCover(TUndoObject* AParent);
  ~TPaddockCover() override;

  double GetEventDate() const;
  // Stores the whole-day part when the day differs.
  void SetEventDate(double AValue);
  // The whole days of EventDate; 0 for a date beyond the 32-bit day range (or not a number).
  int GetDateInt() const;
  TCoverMeasure GetStoredMeasuredAs() const;
  TCoverMeasure GetMeasuredAs() const;
  void SetMeasuredAs(TCoverMeasure AValue);
  float GetMeasure() const;
  void SetMeasure(float AValue);
  float GetCover() const;
  // Measure := AValue as a mass.
  void SetCover(float AValue);
  float GetHeight() const;
  void SetHeight(float AValue);
  bool GetExists() const { return GetCover() > 0; }
  bool GetIsComputed() const { return GetCover() == 0 && FComputed > 0; }
  float GetComputed() const { return FComputed; }
  void SetComputed(float AValue) { FComputed = AValue; }
  float GetDelta() const { return FDelta; }
  void SetDelta(float AValue) { FDelta = AValue; }
  // The plan's cover event of the day.
  TCoverEvent& GetEvent() const;

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 3; }
  TUndoObject* GetChild(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoDate> FEventDate;  // day number
  std::unique_ptr<TUndoSingle> FMeasure;  // kg DM/ha or mm
  std::unique_ptr<TUndoByte> FMeasuredAs;
  float FComputed = 0;  // kg DM/ha
  float FDelta = 0;  // kg DM/ha
  mutable std::unique_ptr<TCoverEvent> FLoneEvent;  // the event of a cover outside a plan
};
