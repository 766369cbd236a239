#pragma once

#include <memory>
#include <string>
#include <vector>

#include "export/dumps/column_dump_col_list.h"
#include "export/dumps/column_dump_row_list.h"
#include "export/dumps/report_dump_list.h"

class TDataNode;
class TFarm;
class TGHData;
class TLandPeriodList;
class TModelPeriodList;
class TPlanFinancialPeriodList;
class TProdData;
class TStockPeriodList;
class TStoreObject;
class TTextOutput;

// The output format of a column dump; the ordinals are the console's format numbers.
enum TColumnDumpFormat { cfText = 0, cfCSV = 1, cfJSON = 2, cfGraph = 3 };

// Where one value of a column dump is read: a month (SubCode 0) or ten-day part (1-3) by month code, a day by its
// day number, or the calendar's display range (the annual rows).
struct TColumnDumpAt {
  TColumnDumpInterval Interval = ciMonthly;
  int Code = 0;
  int SubCode = 0;
  int Day = 0;
};

// Writes named results of one farm object (the operand: the farm, a pastoral block, an enterprise, a species group or
// a mob), for the whole farm or one farmlet, row by row over the farm's run range, as a text table, CSV, one object
// of a JSON document or a text chart. It also writes the catalogue of column names.
//
// A column name is a "."-separated path: its first component (ignoring case) chooses the result tree ("land",
// "stock", "model", "modelb", "modelf", "financial", "production", "ghg"), the rest is read by the tree. An item
// "report.<entry>[.<qualifiers>]" of the column list stands for the entry's column names. A name whose source the
// operand has no list or tree for reads as that first component (as written) followed by " not found"; JSON writes
// such a value as null and the chart counts it as 0.
//
// The operand belongs to a farm whose calendar gives the rows. Reading fills the farm's period lists on demand; the
// annual rows move the calendar's display range a year at a time and leave it on the last year. The production and
// greenhouse-gas trees are made when a name first asks for them and freed when the columns are filled. A dump object
// is written once.
class TColumnDump {
public:
  TColumnDump();
  ~TColumnDump();
  TColumnDump(const TColumnDump&) = delete;
  TColumnDump& operator=(const TColumnDump&) = delete;

  TColumnDumpRowList& GetRows() { return FRows; }
  TColumnDumpColList& GetCols() { return FCols; }
  const TReportDumpList& GetReports() const { return FReports; }
  std::vector<std::string>& GetColumnNames() { return FColumnNames; }
  TStoreObject* GetOperand() const { return FOperand; }
  void SetOperand(TStoreObject* AValue) { FOperand = AValue; }
  const std::string& GetParams() const { return FParams; }
  void SetParams(std::string AValue) { FParams = std::move(AValue); }
  const std::string& GetOpCode() const { return FOpCode; }
  void SetOpCode(std::string AValue) { FOpCode = std::move(AValue); }
  int GetFarmlet() const { return FFarmlet; }
  void SetFarmlet(int AValue) { FFarmlet = AValue; }
  TColumnDumpInterval GetInterval() const { return FInterval; }
  void SetInterval(TColumnDumpInterval AValue) { FInterval = AValue; }
  TColumnDumpFormat GetFormat() const { return FFormat; }
  void SetFormat(TColumnDumpFormat AValue) { FFormat = AValue; }

  // Writes the dump in its format. AFirst and ALast say whether the operand is the first and the last of the run (the
  // JSON document opens with the first and closes with the last). The model's errors pass through; without an
  // operand: std::logic_error.
  void WriteTo(TTextOutput& AOutput, bool AFirst, bool ALast);
  // The catalogue of column names of the operand, which must be a farm: its plan's land, stock, model and financial
  // results, a production and a greenhouse-gas tree of the whole plan, then the report entries; compact patterns or
  // one line per name, each line holding AFilter (ignoring case; every line when it is empty).
  void WriteAvailableColumnList(TTextOutput& AOutput, const std::string& AFilter, bool ACompact);

  // The steps of a writer, open to tests and the fuzz target.
  // Reads Params into ColumnNames, expands the report entries, chooses and runs the operand's lists and adds one
  // column per name with a value per row (Rows must be built).
  void FillColumns();
  // ColumnNames becomes Params read as comma text (empty items dropped), report entries expanded.
  void ReadColumnNames();
  // Replaces each report entry of ColumnNames by its column names.
  void ExpandReports();
  // Chooses the operand's result lists for Farmlet and runs its model lists; FillColumns calls it.
  void PrepareLists();
  // One value text of a column name; PrepareLists first.
  std::string GetValueText(const std::string& AName, const TColumnDumpAt& AAt);
  // Frees the production and greenhouse-gas trees.
  void FreeTrees();
  // The caption column at position 0: the operand's caption and farmlet as header, the row captions as values.
  void AddHeaderColumn();

private:
  // A column name read once for all its rows: its head, the head in capitals (the list it reads) and the path below.
  struct TValueName {
    std::string Head;
    std::string Source;
    std::string Rest;
  };
  static TValueName ReadValueName(const std::string& AName);
  std::string GetValueText(const TValueName& AName, const TColumnDumpAt& AAt);

  TFarm& Farm() const;
  // The operand's caption with " : " as ".", and ".(farmlet)" for a farmlet.
  std::string Title() const;
  std::string FarmletName() const;
  // Makes the production or greenhouse-gas tree that a name's head asks for, once.
  void MakeTrees(const std::string& AHead);
  void Prepare();

  void WriteText(TTextOutput& AOutput);
  void WriteCSV(TTextOutput& AOutput);
  void WriteJSON(TTextOutput& AOutput, bool AFirst, bool ALast);
  void WriteGraph(TTextOutput& AOutput);
  void WriteDivider(TTextOutput& AOutput) const;

  TColumnDumpRowList FRows;
  TColumnDumpColList FCols;
  std::vector<std::string> FColumnNames;
  TStoreObject* FOperand = nullptr;  // not owned
  std::string FParams;
  std::string FOpCode;
  int FFarmlet = -1;
  TColumnDumpInterval FInterval = ciMonthly;
  TColumnDumpFormat FFormat = cfText;
  TReportDumpList FReports;

  // The operand's result lists (not owned; null where the operand has none) and trees (owned while filling).
  char FKind = '\0';
  TLandPeriodList* FLand = nullptr;
  TStockPeriodList* FStock = nullptr;
  TModelPeriodList* FModelA = nullptr;
  TModelPeriodList* FModelB = nullptr;
  TPlanFinancialPeriodList* FFinancial = nullptr;
  std::unique_ptr<TProdData> FProduction;
  std::unique_ptr<TGHData> FGHG;
};
