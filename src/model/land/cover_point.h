#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TCoverEvent;
class TCoverLog;
class TUndoByte;
class TUndoSingle;
class TUndoWordDate;

// How a point's supplied value is meant; one byte, labelled "Mass" and "Height" in JSON and XML.
enum TCoverMethod : uint8_t { cmGenericMass = 0, cmGenericHeight = 1 };

// Where a point's cover comes from.
enum TCoverFrom : uint8_t { cfNone = 0, cfSupplied = 1, cfPaddocks = 2, cfBlocks = 3, cfModel = 4 };

// One dated cover of a paddock log (kg DM/ha), an item of a TCoverLog. Its day also names the plan's cover event of
// that day (found or created on first use), which converts heights and masses; a point outside a log converts with a
// new event's seasonal calibration.
//
// Children (JSON key the name with its first letter lowered): Date (id 0, a day number in 16 bits, "yyyy-mm-dd" in
// JSON), Supplied (id 1, the measured value: a mass or a height, as Method says), Method (id 4). Ids 2 and 3 belong to
// no child. Computed, the pasture engine's modelled cover, is neither stored nor undoable. No legacy stream form.
class TCoverPoint : public TUndoObject {
  UNDO_CLASS(TCoverPoint, TUndoObject)
public:
  explicit TCoverPoint(TUndoObject* AParent);
  ~TCoverPoint() override;

  int GetDate() const;
  // Stores the day, then gives the logs above a point on it. A day outside 0-65535 cannot be stored: it is refused
  // with a change notice only.
  void SetDate(int AValue);
  TCoverMethod GetMethod() const;
  void SetMethod(TCoverMethod AValue);
  float GetSupplied() const;
  void SetSupplied(float AValue);
  // The mass the supplied value stands for: Supplied, the event's HeightToMass of it, or 0 for another method.
  float GetSuppliedMass() const;
  float GetMass() const { return GetMassV(); }
  // Method := mass (height), then Supplied := AValue.
  void SetMass(float AValue);
  float GetHeight() const;
  void SetHeight(float AValue);
  float GetComputed() const { return FComputed; }
  // No undo record and no change notice: the model writes it on every run.
  void SetComputed(float AValue) { FComputed = AValue; }
  // Mass when not 0, else Computed.
  float GetDisplay() const;
  // (Display - Intercept) / Slope of the event: a straight line; 0 when the slope is 0.
  float GetDisplayHeight() const;
  // The plan's event of Date, found or created; without an event list a new event of that day.
  TCoverEvent& GetEvent() const;
  bool GetActive() const;
  TCoverFrom GetFrom() const { return GetFromV(); }
  std::string GetCaption() const { return GetCaptionV(); }
  std::string GetDateAsString() const;
  TCoverLog* GetLog() const;

  virtual void Touch() {}

  char GetCode() const override { return 'q'; }
  int GetChildCount() const override { return 3; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

protected:
  virtual float GetMassV() const { return GetSuppliedMass(); }
  virtual TCoverFrom GetFromV() const;
  virtual std::string GetCaptionV() const;
  // "dd mmm yy Cover", and the display cover when above 0.
  std::string CaptionHead() const;
  // " (Source)" when the event has a source.
  std::string CaptionTail() const;

private:
  std::unique_ptr<TUndoWordDate> FDate;  // day number
  std::unique_ptr<TUndoSingle> FSupplied;  // kg DM/ha or mm
  std::unique_ptr<TUndoByte> FMethod;
  float FComputed = 0;  // kg DM/ha
  mutable std::unique_ptr<TCoverEvent> FLoneEvent;  // the event of a point outside a plan
};
