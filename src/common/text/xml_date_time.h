#pragma once

#include <string>
#include <string_view>

// Date-times in the XML Schema dateTime form exchanged with the cloud service.

// "yyyy-mm-ddThh:mm:ss.zzz", no zone.
std::string DateTimeToXML(double ADateTime);

// Reads "yyyy-mm-dd" optionally followed by "Thh:mm:ss" and a fraction of a second (rounded to the millisecond),
// then optionally a zone ("Z", "+hh:mm" or "-hh:mm"). The date and time are taken as written: the zone is checked
// but not applied. Blanks around the text are ignored. Raises TConvertError for anything else, or a date or time
// that does not exist.
double XMLToDateTime(std::string_view AText);
