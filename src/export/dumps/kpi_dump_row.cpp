/*
 * Turns one indicator into output, either cell by cell for the text table or whole as a JSON
 * object. Both forms work out the mean on demand, so it cannot disagree with the total and
 * denominator it comes from. The caption array, the cases of GetStringByCol and kColumns describe
 * the same column order and must change together.
 */
#include "export/dumps/kpi_dump_row.h"

#include <array>
#include <cmath>

#include "export/dumps/column_dump_col.h"
#include "model/periods/data_node.h"
#include "platform/console/text_output.h"

namespace {

// The array size is fixed by kColumns: one caption too many fails to compile, while one too few
// leaves a null pointer at the end.
constexpr std::array<const char*, TKPIDumpRow::kColumns> kKPIColumnCaptions = {
    "Name", "Code", "Total", "Denom", "Mean", "Units", "Decimals", "Start", "Finish", "MeanOnly"};

// A figure as a JSON number: its value text, or null for what is not a finite number.
std::string KPINumber(float AValue) { return std::isfinite(AValue) ? TDataNode::FormatValue(AValue) : "null"; }

}  // namespace

const char* TKPIDumpRow::ColumnCaption(int ACol) {
  if (ACol < 0 || ACol >= kColumns) throw std::out_of_range("KPI dump column " + std::to_string(ACol));
  return kKPIColumnCaptions[static_cast<size_t>(ACol)];
}

// A total of 150 over a denominator of 60 gives 2.5; the test keeps a zero denominator from
// yielding an infinity or NaN.
float TKPIDumpRow::Mean() const { return Denom != 0 ? Total / Denom : 0.0f; }

std::string TKPIDumpRow::GetStringByCol(int ACol) const {
  switch (ACol) {
    case 0: return Caption;
    case 1: return Code;
    case 2: return TDataNode::FormatValue(Total);
    case 3: return TDataNode::FormatValue(Denom);
    case 4: return TDataNode::FormatValue(Mean());
    case 5: return Units;
    case 6: return std::to_string(Decimals);
    // Only the table blanks these two cells for a mean-only indicator; WriteJSON writes both
    // figures whatever the flag says.
    case 7: return MeanOnly ? std::string() : TDataNode::FormatValue(Start);
    case 8: return MeanOnly ? std::string() : TDataNode::FormatValue(Finish);
    case 9: return MeanOnly ? "true" : "false";
    default: throw std::out_of_range("KPI dump column " + std::to_string(ACol));
  }
}

void TKPIDumpRow::WriteJSON(TTextOutput& AOutput, bool ALast) const {
  // Ten blanks put the later keys under the first one, which follows eight blanks and "{ ".
  const std::string indent(10, ' ');
  AOutput.WriteLine("        { \"kpicaption\": " + Quoted(Caption) + ",");
  AOutput.WriteLine(indent + "\"code\": " + Quoted(Code) + ",");
  AOutput.WriteLine(indent + "\"total\": " + KPINumber(Total) + ",");
  AOutput.WriteLine(indent + "\"denom\": " + KPINumber(Denom) + ",");
  AOutput.WriteLine(indent + "\"mean\": " + KPINumber(Mean()) + ",");
  AOutput.WriteLine(indent + "\"units\": " + Quoted(Units) + ",");
  AOutput.WriteLine(indent + "\"decimals\": " + std::to_string(Decimals) + ",");
  AOutput.WriteLine(indent + "\"start\": " + KPINumber(Start) + ",");
  AOutput.WriteLine(indent + "\"finish\": " + KPINumber(Finish) + ",");
  AOutput.WriteLine(indent + "\"meanonly\": " + (MeanOnly ? "true" : "false") + (ALast ? " }" : " },"));
}
