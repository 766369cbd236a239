#pragma once

#include <string>
#include <vector>

class TFrameClassRegistry;
class TUndoObject;
struct TViewFrameClass;

// Turns a view name of the menu panel, with the selected object and farmlet, into the class of the display frame
// that shows it, and renders one view of an object into a text file for the console's page dump. The vocabulary of
// view names is a fixed table; a name becomes a class through the registry of the program's frame classes, so a
// row whose class is not built answers none, as a name outside the table does. Holds no state of its own.
class TDisplayFrameController {
public:
  explicit TDisplayFrameController(const TFrameClassRegistry& AClasses);
  // Over the program's own registry (GetFrameClasses).
  TDisplayFrameController();

  // The class for AText of ASelObject at ASelUnit (-1 the whole farm); null for no object, a name outside the
  // table, a row whose condition fails everywhere, or a class that is not registered.
  const TViewFrameClass* FrameByName(const TUndoObject* ASelObject, int ASelUnit, const std::string& AText) const;
  // The class name the table gives, registered or not; empty where FrameByName finds no row.
  static std::string FrameClassName(const TUndoObject* ASelObject, int ASelUnit, const std::string& AText);
  // Every class name the table can give, each once, in the table's order.
  static std::vector<std::string> TableClassNames();

  // Writes the view APageName of ASelObject at ASelUnit to the text file AFileName: "version" (any letter case)
  // rewrites it with the program's version line alone; another page is made as a frame, given the object and then
  // the unit, and exports its report rows (only the data rows with ADataBandOnly), appended to the file's text with
  // AAppend, else replacing it. The file is replaced whole or not at all. Returns false, touching nothing, when no
  // registered class answers the page for the object or its frame does not export text. Raises TOutputError when
  // the file cannot be written; the frame is freed in every case.
  bool DataDumpPage(TUndoObject* ASelObject, int ASelUnit, const std::string& AFileName, const std::string& APageName,
                    bool ADataBandOnly, bool AAppend) const;

private:
  const TFrameClassRegistry& FClasses;
};
