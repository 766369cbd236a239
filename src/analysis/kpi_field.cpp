/*
 * Joins the owning indicator's name, units and decimals with one record's figures into a single
 * line of text.
 */
#include "analysis/kpi_field.h"

#include "analysis/kpi.h"
#include "analysis/kpi_data.h"
#include "common/number_format.h"
#include "common/text/text_utils.h"

std::string TKPIField::GetSQLWrite(int32_t AFid) const {
  const TKPI& kpi = *FParent;
  // An indicator with a parent is written with the parent's Merit, not its own; one without a
  // parent gets 1.
  const int32_t merit = kpi.GetParent() ? kpi.GetParent()->Merit : 1;
  std::string line = "exec kpi.p_WriteKPI ";
  line += SQLQuotedString(kpi.GetName());
  for (const std::string& item :
       {SQLQuotedString(kpi.GetUnits()), std::to_string(kpi.GetDecimals()), std::to_string(AFid),
        std::to_string(GetPeriodCode()), std::to_string(merit), FormatGeneral(Total), FormatGeneral(Denom),
        kpi.GetMeanOnly() ? std::string("NULL") : FormatGeneral(Start),
        kpi.GetMeanOnly() ? std::string("NULL") : FormatGeneral(Finish)})
    line.append(", ").append(item);
  return line;
}
