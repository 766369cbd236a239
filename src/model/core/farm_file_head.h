#pragma once

#include <cstdint>
#include <string>

class TMemoryStream;

// The head in front of a farm's objects in its binary forms, and the refusals a farm reader makes from it.
//
// Legacy form: padding words, the version word (16-bit signed), from 6310 on twelve signature bytes (written as the
// first six UTF-16LE code units of "©TOVREL00000", never checked when read), from 6306 on the 32-bit file code.
// Tagged form: padding words, the version word ProgramVersion, the 32-bit file code. A padded file (the cloud
// caches) has one random 32-bit word per padding step before the version word.
//
// Every refusal is a TReadError whose text is the sentence the user sees.

// The signature bytes of the legacy head.
inline constexpr uint8_t kFarmSignature[12] = {0xA9, 0x00, 0x54, 0x00, 0x4F, 0x00, 0x56, 0x00, 0x52, 0x00, 0x45, 0x00};
// The version word of the legacy form when this program writes it, whatever the save layout.
inline constexpr int16_t kLegacyFarmVersion = 7011;

// Skips APadding 32-bit words (TReadError when the stream is shorter).
void SkipFarmPadding(TMemoryStream& AStream, int APadding);
// Writes APadding random words, each 0 to 2147483646.
void WriteFarmPadding(TMemoryStream& AStream, int APadding);

// The version word, read as the signed 16-bit number it is stored as.
int16_t ReadFarmVersion(TMemoryStream& AStream);

// The refusals of the legacy form by version: below 4000 (Parvolin 3 or earlier), 5000-5069 (an early pre-release of
// Parvolin 5), and above both ProgramVersion and 6504 (a newer program). Other versions pass.
void CheckLegacyFarmVersion(int AVersion);

// Refuses a file of another edition unless ADiagnostic: "<product> cannot open <file-type name of the code> files.",
// or for a code without a name "<product> cannot open files of this kind (code <code>).".
// The legacy form names the product by its name, the tagged form by its caption (ATagged).
void CheckFarmFileCode(int32_t ACode, bool ADiagnostic, bool ATagged);

// The refusal of a Parvolin 4 file (versions 4000-4999) when no converter is installed.
[[noreturn]] void RefusePredecessorFile();

// The message text, for callers that show it without raising.
std::string PredecessorFileMessage();
