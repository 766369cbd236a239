#pragma once

#include <memory>
#include <string>
#include <vector>

#include "export/overseer/overseer_object.h"

class TOverseerBlocks;
class TOverseerStockRec;
class TOverseerSupps;
class TOverseerUserSuppList;
class TPlan;

// An Overseer project file (".ovp"): the root object of its object text, loaded as a template, updated from a plan
// and saved as a new file with every property the plan does not set carried over.
//
// Object text: one object per "object <class>" ... "end" pair, nesting; property lines "name = value" between, a
// value between apostrophes taken as it stands (no escapes); a long string split over lines with "' +" is joined on
// reading. Read with a byte-order mark (UTF-8, UTF-16) or else as Windows-1252, any line ends; written in
// Windows-1252 (characters it lacks as "?") with CR LF after every line, two blanks per level, fields before child
// objects. Numbers use "." whatever the locale.
//
// LoadFromFile raises TReadError (the tree then empty) when the template, or the user supplement file it needs,
// cannot be read, or when objects nest more than 1000 deep; SaveToFile raises TWriteError and leaves an existing file
// as it was.
class TOverseerFile : public TOverseerObject {
public:
  static constexpr int kMaxDepth = 1000;

  TOverseerFile();
  ~TOverseerFile() override;

  void LoadFromFile(const std::string& APath);
  // Loads lines already read, as LoadFromFile does after reading the file (APath names it in errors).
  void LoadFromLines(std::vector<std::string> ALines, const std::string& APath);
  void UpdateFromTovrel(TPlan& APlan);
  void SaveToFile(const std::string& APath);
  // The text SaveToFile writes: the stock reconciliation and the supplements write their fields first.
  std::vector<std::string> ToLines();

  // The block container; none until a template block was read or an update made one.
  TOverseerBlocks* GetBlocks() const { return FBlocks; }
  const std::string& GetTemplateName() const { return FTemplateName; }
  // The first of the root's children of that class, appended when there is none.
  TOverseerStockRec& StockRec();
  TOverseerSupps& Supps();
  // The user's supplements, read once for the tree loaded (the first time they are asked for).
  const TOverseerUserSuppList& UserSupps();

  // "Northland" ... "High Country (>300m)" for 1-17; empty otherwise.
  static std::string RegionName(int ACode);
  // RegionName of the new value of the root's "Region" field (0 without the field, which is not made).
  std::string RegionAsString() const;

  // Continuation lines joined to the logical line before them, with every "' +'" removed from the joined line after
  // each piece, in time linear in the text's size.
  static std::vector<std::string> JoinContinuationLines(std::vector<std::string> ALines);

private:
  void ClearTree();
  void Parse(const std::vector<std::string>& ALines);

  TOverseerBlocks* FBlocks = nullptr;  // one of the tree's objects
  std::string FTemplateName;
  std::unique_ptr<TOverseerUserSuppList> FUserSupps;
};
