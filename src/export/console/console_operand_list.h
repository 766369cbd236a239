#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "export/console/console_operand.h"

class TFarm;

// An operand or farmlet switch the loaded farm cannot answer: the console's usage error. Its message is the line
// printed.
class TSwitchError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A farmlet switch ("/U...") the plan cannot answer.
class TFarmletSwitchError : public TSwitchError {
public:
  using TSwitchError::TSwitchError;
};

// A block, enterprise, mob or species switch ("/B...", "/E...", "/S...") the plan cannot answer.
class TOperandSwitchError : public TSwitchError {
public:
  using TSwitchError::TSwitchError;
};

// The operands of a console run, built once after the farm is loaded from the command line's operand and farmlet
// comma texts: ParseOperands, ParseFarmlets, then Build. The objects belong to the farm; the list owns its operands.
//
// Operand texts, read against the farm's current plan, numbers counting from 1: "Bn", "B*" blocks of the block display
// list; "En", "E*" enterprises; "EnMm", "EnM*", "E*Mm", "E*M*" mobs of the enterprises; "Sn", "S*" species groups;
// "F" the farm. After "B*", "E*" (without "M") and "S*" the rest of the text is not read, nor after "F". A number is
// a whole decimal number (leading zeros allowed) once the blanks around it are trimmed. The farm is the default only
// when no operand text was given: a valid text that selects nothing (a species without stock) leaves no operands.
// Farmlet texts: "U*" every farmlet of the plan, "Un" the n-th from 1, "U0" the whole farm.
//
// Build keeps a block or mob for farmlet f when its allocation includes f over the run, an enterprise when it is
// visible for f over the run, a species group when it has stock and is visible for f; every object for the whole
// farm. Codes: "F1", "B" + display position, "E" + position, "E" + position + "M" + position in its enterprise, "S" +
// position.
class TConsoleOperandList {
public:
  TConsoleOperandList() = default;
  TConsoleOperandList(const TConsoleOperandList&) = delete;
  TConsoleOperandList& operator=(const TConsoleOperandList&) = delete;

  // Replaces the selected objects by those the operand comma text selects. The first text whose number the plan does
  // not have (or that holds no number where one belongs) raises TOperandSwitchError: the plan's count in the message
  // tells the user what the switch can name.
  void ParseOperands(TFarm& AFarm, const std::string& AOperands);
  // Replaces the selected farmlet numbers (decimal texts from 1; "0" the whole farm). A text that is not "U*" or "U"
  // and a whole number from 0 to the plan's farmlet count raises TFarmletSwitchError: a number the plan does not
  // have would otherwise report on a farmlet that does not exist.
  void ParseFarmlets(TFarm& AFarm, const std::string& AFarmlets);
  // Appends one operand per selected object and farmlet that belong together (see above).
  void Build(TFarm& AFarm);
  void Clear() { FList.clear(); }

  int Count() const { return static_cast<int>(FList.size()); }
  // std::out_of_range outside 0 .. Count - 1.
  TConsoleOperand& GetOperand(int AIndex) const;

private:
  void ParseOperand(TFarm& AFarm, const std::string& AText);
  void ParseMobs(TFarm& AFarm, const std::string& AText, size_t AM);

  std::vector<std::unique_ptr<TConsoleOperand>> FList;
  std::vector<TStoreObject*> FObjects;
  std::vector<std::string> FFarmlets;
  bool FAny = false;
};
