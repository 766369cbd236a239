#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text forms shared by the value classes' JSON and XML forms. Parsers raise TConvertError with a short sentence.
namespace value_text {

// AText between double quotes.
std::string InQuotes(std::string_view AText);

// The text as it may appear in a message: at most 40 characters, in quotes.
std::string Quoted(std::string_view AText);

// True for day numbers of the years 1 to 9999, the dates a text can hold.
bool IsDateInRange(double ADateTime);
// "yyyy-mm-dd" of the date part of a day number; empty outside the years 1 to 9999 (and for NaN), which only
// damaged data holds.
std::string FormatDate(double ADateTime);
// "yyyy-mm-dd hh:mm:ss" (24-hour clock); empty outside the years 1 to 9999.
std::string FormatDateTime(double ADateTime);
// Reads "yyyy-mm-dd" from characters 1-4, 6-7 and 9-10; the day number at midnight.
double ParseDate(std::string_view AText);

// The whole text as a 32-bit whole number.
int32_t ParseInteger(std::string_view AText);
// The whole text as a decimal number ("." as the point).
double ParseNumber(std::string_view AText);

}  // namespace value_text
