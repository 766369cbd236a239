#pragma once

#include <cstdint>
#include <string>

class TMemoryStream;

// The primitive values of a Parvolin 4 farm file: little-endian integers, the 6-byte real of the product's
// compiler and the 13-byte short text (a length byte and 12 Windows-1252 characters). A value the stream cannot hold
// raises the stream's TReadError.
int16_t ReadParvolinInt16(TMemoryStream& AStream);
uint16_t ReadParvolinUInt16(TMemoryStream& AStream);
int32_t ReadParvolinInt32(TMemoryStream& AStream);
double ReadParvolinReal6(TMemoryStream& AStream);
// UTF-8; a length byte above 12 reads the 12 characters there are.
std::string ReadParvolinText13(TMemoryStream& AStream);
void SkipParvolinBytes(TMemoryStream& AStream, int ACount);

// The six bytes of a real as a double: byte 0 the exponent (bias 129, 0 for zero), bytes 1-5 the 39 fraction bits
// (byte 1 lowest) and the sign in the top bit of byte 5.
double ParvolinReal6ToDouble(const uint8_t* ABytes);

// The calendar month (1-12) of a July-based month position (1 = July).
int ParvolinPositionMonth(int APosition);
// A July-based half-month number as a January-based one (1-24): odd the first half of month (h + 1) / 2, even the
// second half of month h / 2. Any stored value gives a real half-month.
int ParvolinJanuaryHalfMonth(int AHalfMonth);
// The January-based half-month of a day of the year (shearing records): trunc(d × 24 / 365) + 1, at most 24.
int ParvolinDayHalfMonth(int ADay);
