#pragma once

#include <optional>
#include <string>

// The digits of a whole number being typed (or pasted) into an edit box, grouped by thousands with ",": nothing when
// the text is shorter than 4 characters, holds anything but digits and ",", or has more than 15 digits (which a
// double could not carry exactly, so they are left as typed). Leading zeros go, as they would through the number.
std::optional<std::string> GroupTypedDigits(const std::string& AText);
