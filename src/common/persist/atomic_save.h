#pragma once

#include <string>

class TMemoryStream;

// Replaces the file whole with AContent through a temporary file beside it, as the stored-form savers of the object
// tree do: a save that fails at any point leaves the old file as it was. Failures are TWriteError naming the file.
// For a form made once and written to more than one file.
void WriteFileAtomically(const std::string& AFileName, const TMemoryStream& AContent);
