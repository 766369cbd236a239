#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_object.h"

class TLifetimeID;
class TUndoBoolean;
class TUndoByte;
class TUndoSingle;
class TUndoString;
class TUndoWordDate;

// How the covers of a measuring occasion were taken; one byte.
enum TCoverMethod2 : uint8_t {
  cmVisual = 0,
  cmPlateMeter = 1,
  cmCDAX = 2,  // the C-Dax pasture meter's import, which also sets the calibration
  cmCSV = 3,
  cmFeedReader = 4,
  cmDataLinker = 5  // the cloud data feed, which also sets the source
};

// One occasion on which pasture cover was measured, on one day: what every cover point of that day shares in all the
// plan's cover logs (method, height-to-mass calibration, where the data came from, and whether the measurement resets
// the modelled cover). Points find the plan's event of their own day and create it on first use.
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Date 0 (day number in 16 bits),
// Method 1, EventSource 2 (0 this program, 1 Cashmanager RURAL, 2 FarmIQ), Slope 3 (kg DM/ha per mm; negative: the
// seasonal default), Intercept 4 (kg DM/ha at 0 mm; negative: the seasonal default), Source 5 (the provider's
// dictionary code), LifetimeID 6, Active 7. Active is stored only when false, so that a user's switch survives a save;
// a file without it reads true. Readers clear the identity stamp and set Active before reading, so a stored event
// without a stamp reads unassigned. No legacy stream form.
class TCoverEvent : public TUndoObject {
  UNDO_CLASS(TCoverEvent, TUndoObject)
public:
  explicit TCoverEvent(TUndoObject* AParent);
  ~TCoverEvent() override;

  int GetDate() const;
  // A day outside 0-65535 cannot be stored: it is refused with a change notice only.
  void SetDate(int AValue);
  TCoverMethod2 GetMethod() const;
  void SetMethod(TCoverMethod2 AValue);
  uint8_t GetEventSource() const;
  void SetEventSource(uint8_t AValue);
  // The stored calibration, or the seasonal default of the month of Date when it is negative.
  float GetSlope() const;
  void SetSlope(float AValue);
  float GetIntercept() const;
  void SetIntercept(float AValue);
  float GetStoredSlope() const;
  float GetStoredIntercept() const;
  // The provider's name (the stored code through the dictionary); written as a name, stored as its code.
  std::string GetSource() const;
  void SetSource(std::string_view AValue);
  std::string GetDisplaySource() const;
  std::string GetFromDisplaySource() const;
  bool GetActive() const;
  void SetActive(bool AValue);
  bool GetNewlyCreated() const { return FNewlyCreated; }
  void SetNewlyCreated(bool AValue) { FNewlyCreated = AValue; }
  TLifetimeID& GetLifetimeID() const { return *FLifetimeID; }

  // Mass (kg DM/ha) of a height h (mm): 0 when h <= 0; below 10 mm on the line from the origin to the mass at 10 mm;
  // else Intercept + h * Slope.
  float HeightToMass(float AHeight) const;
  // The inverse; 0 for a mass <= 0 or a slope of 0.
  float MassToHeight(float AMass) const;

  // The seasonal calibration of a calendar month.
  static float DefaultSlope(int AMonth);
  static float DefaultIntercept(int AMonth);

  char GetCode() const override { return 'q'; }
  int GetChildCount() const override;
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  TUndoObject* GetChildByID(int AID) const override;
  TUndoObject* GetChildByName(std::string_view AName) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;
  void SaveSnapshot() override;
  void Purge(double ABefore) override;
  void Undo(double ABackTo) override;

private:
  int Month() const;

  std::unique_ptr<TUndoWordDate> FDate;  // day number
  std::unique_ptr<TUndoByte> FMethod;
  std::unique_ptr<TUndoByte> FEventSource;
  std::unique_ptr<TUndoSingle> FSlope;  // kg DM/ha per mm
  std::unique_ptr<TUndoSingle> FIntercept;  // kg DM/ha
  std::unique_ptr<TUndoString> FSource;
  std::unique_ptr<TLifetimeID> FLifetimeID;
  std::unique_ptr<TUndoBoolean> FActive;
  bool FNewlyCreated = false;
};
