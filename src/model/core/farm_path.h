#pragma once

#include <string>
#include <string_view>

// Paths of farm files as the farm and the set of open farms handle them. Stored paths may come from Windows, so "\"
// and "/" both separate folders and a drive colon ends a path part.

// The path with a trailing ".tvd" (the old extension, in any case) replaced by ".tvx"; anything else unchanged,
// ".tvd" inside a folder name included.
std::string MendOldFarmExtension(std::string_view APath);

// Everything up to and including the last "\", "/" or ":"; empty when there is none.
std::string PathPart(std::string_view APath);

// The path without the extension of its file name (from its last "."); a "." in a folder name is no extension.
std::string RemoveExtension(std::string_view APath);
