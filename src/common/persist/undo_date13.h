#pragma once

#include <memory>
#include <string>

#include "common/persist/date_zone.h"
#include "common/persist/undo_date.h"

// A date-time stored once in the fixed zone UTC+13 and shown in other zones through its views (TDateZone): Native
// (also UTC13, the stored value), UTC, Simple (the machine's current offset) and Local (New Zealand's daylight rule
// on a machine in that zone). Streams, XML and undo are those of TUndoDate; 0 means no date-time. The views are
// owned and live as long as the value.
//
// JSON holds the time of day too, unlike a plain date's: the stored value as "yyyy-mm-ddThh:mm:ss.zzz" (null for
// 0), so that a date-time written to JSON reads back the same to the millisecond. Reading takes that form or a date
// alone (midnight), and null as 0; any other text raises TConvertError and leaves the value.
class TUndoDate13 : public TUndoDate {
  UNDO_CLASS(TUndoDate13, TUndoDate)
public:
  explicit TUndoDate13(TUndoObject* AParent);
  ~TUndoDate13() override;

  TDateZone& Native() { return *FNative; }
  const TDateZone& Native() const { return *FNative; }
  TDateZone& UTC13() { return *FNative; }
  const TDateZone& UTC13() const { return *FNative; }
  TDateZone& UTC() { return *FUTC; }
  const TDateZone& UTC() const { return *FUTC; }
  TDateZone& Simple() { return *FSimple; }
  const TDateZone& Simple() const { return *FSimple; }
  TDateZone& Local() { return *FLocal; }
  const TDateZone& Local() const { return *FLocal; }

  bool GetIsZero() const { return FValue == 0; }
  bool IsZero() const { return GetIsZero(); }

  // Local becomes the clock's local date-time now.
  void SetToNow();
  void SetToZero() { SetValue(0); }
  // Takes the stored value as a local time and stores it converted: Local is set to the current stored value.
  void ConvertFromLocal();

  // The stored value as "yyyy-mm-ddThh:mm:ss.zzz", without a zone.
  std::string GetXMLString() const;
  // An empty text, or one starting "0001-01-01", stores 0. Otherwise the text is cut before its first "+", and the
  // date and time written in it (an XML Schema date-time, or a date alone; a "Z" or "-hh:mm" zone is dropped too)
  // are stored unchanged. Raises TConvertError for anything else and leaves the value as it was.
  void SetXMLString(const std::string& AText);
  // "<ATag>" + XMLString + "</ATag>".
  std::string TaggedXMLString(const std::string& ATag) const;

  char ReadJSON(TMemoryStream& AStream) override;
  std::string JSONContent() const override;

private:
  std::unique_ptr<TDateZone> FNative;
  std::unique_ptr<TDateZone> FUTC;
  std::unique_ptr<TDateZone> FSimple;
  std::unique_ptr<TDateZone> FLocal;
};
