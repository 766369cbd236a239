#pragma once

#include <string>

class TUndoDate13;

enum TZoneType { ztNative, ztUTC, ztSimple, ztLocal };

enum TDateStringFormat { dsFormal, dsFriendly, dsFriendlyUpperCase };

// One view of a TUndoDate13's stored value (a date-time in the fixed zone UTC+13), shifted by the zone's offset:
//   ztNative  the stored value itself;
//   ztUTC     13 hours earlier;
//   ztSimple  the machine's current offset from UTC, whatever the date;
//   ztLocal   on a machine in the New Zealand zone (its name holds "Zealand"): the stored value in daylight time,
//             an hour earlier in standard time, by the date (see IsNewZealandDaylightDate); elsewhere as ztSimple.
// Reading applies the offset of the stored value, writing the offset of the value written, so near a change of
// daylight time a write and a read need not give back the same value. Offsets are whole minutes held as a 32-bit
// float of days (-13/24 is -0.5416666865) and applied in double precision. The view holds nothing but its kind; its
// owner outlives it.
class TDateZone {
public:
  TDateZone(TUndoDate13* AParent, TZoneType AZone);

  TZoneType GetZone() const { return FZone; }

  double GetValue() const;
  double V() const { return GetValue(); }
  // Stores AValue less the zone's offset for AValue, through the owner's undoable setter.
  void SetValue(double AValue);

  // Empty when the stored value is 0. dsFormal: "dd mmm yy". dsFriendly: "tomorrow", "today" or "yesterday" when the
  // value falls on the day after, the day of or the day before the clock's local date, else "ddd dd mmm yyyy";
  // dsFriendlyUpperCase the same with a first letter a-z in upper case.
  std::string DateAsString(TDateStringFormat AFormat) const;
  // Empty when the stored value is 0, else "h:nn am/pm".
  std::string TimeAsString() const;
  // Empty when the stored value is 0, else the date, a blank and the time.
  std::string DateTimeAsString(TDateStringFormat AFormat) const;

  // The zone's offset for ADateTime, in days.
  double Offset(double ADateTime) const;

private:
  TUndoDate13* FParent;
  TZoneType FZone;
};

// New Zealand daylight time by date, the hour of the change ignored: October to March, April before its first
// Sunday, and September from its last Sunday.
bool IsNewZealandDaylightDate(double ADateTime);
