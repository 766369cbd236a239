#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "export/console/console_operand.h"

class TFarm;

// A farmlet switch the loaded farm cannot answer: the console's usage error. Its message is the line printed.
class TFarmletSwitchError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The operands of a console run, built once after the farm is loaded from the command line's operand and farmlet
// comma texts: ParseOperands, ParseFarmlets, then Build. The objects belong to the farm; the list owns its operands.
//
// Operand texts: "F" selects the farm. Blocks, enterprises, mobs and species ("B", "E", "S") come with their classes;
// the console refuses those switches before it loads a farm, so here they only count as an operand switch (the farm
// is then no default). Farmlet texts: "U*" every farmlet of the plan, "Un" the n-th from 1, "U0" the whole farm.
class TConsoleOperandList {
public:
  TConsoleOperandList() = default;
  TConsoleOperandList(const TConsoleOperandList&) = delete;
  TConsoleOperandList& operator=(const TConsoleOperandList&) = delete;

  // Replaces the selected objects by those the operand comma text selects.
  void ParseOperands(TFarm& AFarm, const std::string& AOperands);
  // Replaces the selected farmlet numbers (decimal texts from 1; "0" the whole farm). A text that is not "U*" or "U"
  // and a whole number from 0 to the plan's farmlet count raises TFarmletSwitchError: a number the plan does not
  // have would otherwise report on a farmlet that does not exist.
  void ParseFarmlets(TFarm& AFarm, const std::string& AFarmlets);
  // Appends one operand per selected object and farmlet: the farm for every farmlet, coded "F1".
  void Build(TFarm& AFarm);
  void Clear() { FList.clear(); }

  int Count() const { return static_cast<int>(FList.size()); }
  // std::out_of_range outside 0 .. Count - 1.
  TConsoleOperand& GetOperand(int AIndex) const;

private:
  std::vector<std::unique_ptr<TConsoleOperand>> FList;
  std::vector<TStoreObject*> FObjects;
  std::vector<std::string> FFarmlets;
  bool FAny = false;
};
