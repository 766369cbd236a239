#pragma once

#include <functional>
#include <string>

class TUndoObject;

// Renders a report page of an object into a text file for the console: the view AFileName takes, replaced whole or
// with the rows appended (AAppend), only the report's data rows with ADataBandOnly. Returns false, writing nothing,
// when no view of that name answers for the object. Raises TOutputError when the file cannot be written, and
// TConsoleError for a page that cannot report on that kind of object.
//
// The views are frames of the window's library, which the console program does not link: the window's program
// installs the renderer before it runs a console page dump. Without one, the console renders no such page.
using TPageRenderer = std::function<bool(TUndoObject* AObject, int AUnit, const std::string& AFileName,
                                         const std::string& APageName, bool ADataBandOnly, bool AAppend)>;

void SetPageRenderer(TPageRenderer ARenderer);
// Empty when none is installed.
const TPageRenderer& GetPageRenderer();
