#pragma once

#include <string>
#include <string_view>

// A name as a written Overseer file may carry it inside a quoted value: without apostrophes (which would end the
// text early), carriage returns and line feeds (which would split the property line and could start an object).
std::string OverseerSafeName(std::string_view AName);
// The block names of the written blocks are made the same way.
inline std::string OverseerBlockName(std::string_view AName) { return OverseerSafeName(AName); }
