#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The texts the cloud code puts into request paths, headers and XML bodies.

// Standard Base64 (A-Z, a-z, 0-9, "+", "/", "=" padding) of the text's bytes. A CR LF follows each complete line of
// 76 characters made of whole 3-byte groups; a line that the final padded group completes gets none, so 56 bytes
// give 76 characters alone and 57 bytes 76 characters and CR LF.
std::string EncodeBase64(std::string_view AText);

// "&" first, then the double quote, "'", "<", ">" and "£" become entities; nothing else changes.
std::string EscapeXML(std::string_view AText);

// The decimal text, "-" before a negative value, no separators.
std::string IntToXML(int32_t AValue);

// The number rounded to ADecimals decimals (halves away from zero) with "." as the point, no grouping and at least
// one digit before the point, whatever the process locale.
std::string FloatToXML(float AValue, int ADecimals);

// For a procedure name or argument list placed in a path: drops "'", writes "%" and the URL's reserved and unsafe
// marks as "%" and two hexadecimal digits; with AQuoted the result is enclosed in single quotes.
std::string EscapeURLText(std::string_view AText, bool AQuoted);

// Drops every character a search term in a path must not carry (blanks, ",", "'", and the URL's marks).
std::string StripURLChars(std::string_view AText);

// Keeps only the ASCII letters and digits, in order.
std::string LettersAndDigitsOnly(std::string_view AText);

// Every "&" doubled, for captions in which a single "&" marks an accelerator.
std::string DoubleAmpersands(std::string_view AText);

// The first character and every character that follows a blank, in order, as they are.
std::string InitialsOf(std::string_view AName);

// The last letter of a local folder named for a service database: "P" for the production databases 0 and 1, "T" for
// the test databases 2 and 3, nothing for others.
std::string DatabaseLetter(int32_t ATargetDB);
