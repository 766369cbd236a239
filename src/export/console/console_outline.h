#pragma once

#include <string>
#include <vector>

class TFarm;
class TStoreObject;
class TTextOutput;

// Writes the tree outlines of the console's operands (/T, /TJ) into a text output: an object with its label and name,
// then its children. The children of the farm are the blocks of its current plan's block display list, the plan's
// enterprises, and at the whole-farm level (farmlet -1) the plan's farmlets; an enterprise's are its mobs; other
// objects have none. For a farmlet f >= 0 a block or mob is kept when its allocation includes f over the run; an
// enterprise, at every level, when it is visible for f over the run.
//
// Labels are positions from 1 in the plan's full lists, whatever the farmlet keeps: "[F" + the farm's position among
// the open farms + "]", "[B" + display position + "]" (the code /Bn selects), "[E" + n + "]", "[E" + n + "M" + m + "]",
// "[G" + n + "]" for a species group, "[U" + n + "]" for a farmlet. The JSON form labels the farm "F" and escapes its
// text values.
//
// The objects belong to AFarm, which outlives the writer; the output is the caller's.
class TConsoleOutline {
public:
  TConsoleOutline(TTextOutput& AOutput, TFarm& AFarm) : FOutput(AOutput), FFarm(AFarm) {}

  // At the top level (empty AIndent) an empty line first, and with a farmlet its name after the object's.
  void WriteTree(const std::string& AIndent, TStoreObject& AObject, int AFarmlet);
  // One object as JSON, its members one per line; ALast: no comma after its closing brace.
  void WriteTreeJSON(const std::string& AIndent, TStoreObject& AObject, int AFarmlet, bool ALast);

private:
  // The children kept for farmlet AFarmlet, by kind: the farm's blocks, its enterprises and (whole farm only) its
  // farmlets; an enterprise's mobs.
  std::vector<TStoreObject*> Blocks(int AFarmlet) const;
  std::vector<TStoreObject*> Enterprises(int AFarmlet) const;
  std::vector<TStoreObject*> Farmlets(int AFarmlet) const;
  std::vector<TStoreObject*> Mobs(TStoreObject& AEnterprise, int AFarmlet) const;
  std::string Label(TStoreObject& AObject) const;
  // A member line: AIndent, two blanks, the key in quotes, ": " and the text as a JSON string.
  void Member(const std::string& AIndent, const std::string& AKey, const std::string& AText, bool AComma);
  // The objects one after another at AIndent, the last one without a comma after it.
  void WriteTreeJSONList(const std::string& AIndent, const std::vector<TStoreObject*>& AObjects, int AFarmlet);

  TTextOutput& FOutput;
  TFarm& FFarm;
};
