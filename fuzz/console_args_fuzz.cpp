// The command-line parser over arbitrary arguments: the input is split at line feeds into the parameters. The operand
// and farmlet texts it collects are then read against a small farm built once (Hill Farm: three blocks, two
// enterprises with two and one mobs, two farmlets): either the usage error is raised, or every operand is an object
// of that farm for one of its farmlets (or the whole farm) whose code, read again as an operand text, selects it.
// A column list is read on the same farm: its report entries expanded and every name's value read for each month, so
// every column holds twelve texts, none of them empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/support/hill_farm.h"
#include "../tests/support/temp_settings_store.h"
#include "export/console/console_operand_list.h"
#include "export/console/console_params.h"
#include "export/dumps/column_dump.h"
#include "model/core/farm.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

namespace {

// The farm the operand texts are read against, built once under the settings store its new mobs read.
struct TOperandFarm {
  TOperandFarm() {
    const TFuzzGlobals globals;
    hill_farm::Build(Farm);
  }
  TTempSettingsStore Settings;
  TFarm Farm{nullptr};
};

void CheckOperands(TFarm& AFarm, const TConsoleParams& AParams) {
  TConsoleOperandList list;
  try {
    list.ParseOperands(AFarm, AParams.Operands());
    list.ParseFarmlets(AFarm, AParams.Farmlets());
  } catch (const TSwitchError&) {
    return;
  }
  list.Build(AFarm);
  const int farmlets = AFarm.GetPlan()->GetFarmlets().Count();
  for (int i = 0; i < list.Count(); ++i) {
    const TConsoleOperand& operand = list.GetOperand(i);
    if (operand.GetFarmlet() < -1 || operand.GetFarmlet() >= farmlets) std::abort();
    TConsoleOperandList again;
    again.ParseOperands(AFarm, operand.GetCode());
    again.Build(AFarm);
    if (again.Count() != 1 || again.GetOperand(0).GetOperand() != operand.GetOperand()) std::abort();
  }
}

void CheckColumns(TFarm& AFarm, const TConsoleParams& AParams) {
  if (AParams.ColDump().Name().empty()) return;
  TColumnDump dump;
  dump.SetOperand(&AFarm);
  dump.SetParams(AParams.ColDump().Name());
  dump.GetRows().Build(AFarm.GetCalendar(), ciMonthly);
  dump.FillColumns();
  if (dump.GetCols().Count() != static_cast<int>(dump.GetColumnNames().size())) std::abort();
  for (int i = 0; i < dump.GetCols().Count(); ++i) {
    const std::vector<std::string>& rows = dump.GetCols().GetColumn(i).GetRows();
    if (rows.size() != 12) std::abort();
    for (const std::string& text : rows)
      if (text.empty()) std::abort();
  }
}

}  // namespace

FUZZ_TARGET(console_args)(const uint8_t* data, size_t size) {
  static TOperandFarm operandFarm;
  const TFuzzGlobals globals;
  std::vector<std::string> args;
  if (size > 0) {
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      args.push_back(text.substr(start, end - start));
    args.push_back(text.substr(start));
  }
  for (const bool consoleApp : {false, true}) {
    TConsoleParams params(consoleApp);
    params.Fill(args);
    if (params.Output() < csNone || params.Output() > csKPI) std::abort();
    // An action that needs the input file never stands without one.
    if (params.ConsoleAction() && params.InFile().Inactive() && params.Output() != csVersion &&
        params.Output() != csHelp && params.Output() != csColHelp)
      std::abort();
    for (const TParamNote& note : params.Notes())
      if (note.Text().empty()) std::abort();
    CheckOperands(operandFarm.Farm, params);
  }
  // The column list does not depend on the build's kind: read it once.
  TConsoleParams params(true);
  params.Fill(args);
  CheckColumns(operandFarm.Farm, params);
  return 0;
}
