#pragma once

class TCalendar;

// An object on a period list's owner chain that holds the calendar of its farm (the farm, and every farm object
// through its farm). A period list takes the calendar of the nearest such object that has one.
class TCalendarSource {
public:
  virtual ~TCalendarSource() = default;
  // Null when the object has no farm (yet).
  virtual TCalendar* GetCal() const = 0;
};
