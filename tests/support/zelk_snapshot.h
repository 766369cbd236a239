/*
 * Flattens a card set into one string by walking the groups, then the cards of each group, then
 * the lists of each card, all in their stored order. Two fills can then be checked with a plain
 * string comparison, and reordered cards count as a difference. Leading spaces give the depth:
 * none for a group, one for a card, two for a card's details.
 */
#pragma once

#include <string>

#include "analysis/zelk_data.h"
#include "common/number_format.h"

// Everything a ZELK card set holds as one text, to compare two fills: groups with their rows and colours, and each
// card's place, captions, value, format, units, colour, explanations, links, views and working.
inline std::string ZelkSnapshot(const TZelkData& AData) {
  std::string text = "rows " + std::to_string(AData.GetMaxRow()) + "\n";
  for (int g = 0; g < AData.Count(); ++g) {
    const TZelkGroup& group = AData.GetGroup(g);
    text += group.Caption + " " + std::to_string(group.MinRow) + "-" + std::to_string(group.MaxRow) + " " +
            std::to_string(group.Color) + "\n";
    for (int k = 0; k < group.Count(); ++k) {
      const TZelkKpi& kpi = group.GetKPI(k);
      // The raw value stands beside the text from AsString(), so a change in either the number or
      // its formatting shows up.
      text += " [" + std::to_string(kpi.Row) + "," + std::to_string(kpi.Col) + "] " + kpi.Caption() + " / " +
              kpi.SubCaption + " = " + FormatGeneral(kpi.Value) + (kpi.Missing ? " missing" : "") + " '" +
              kpi.AsString() + "' " + kpi.Format + " " + kpi.Units + " " + std::to_string(kpi.Color) + "\n";
      for (const std::string& line : kpi.Desc) text += "  desc " + line + "\n";
      for (int i = 0; i < kpi.Links.Count(); ++i)
        text += "  link " + kpi.Links.GetRow(i).GetCaption() + " " + kpi.Links.GetRow(i).URL + "\n";
      for (int i = 0; i < kpi.Reports.Count(); ++i) {
        const TZkReport& report = kpi.Reports.GetReport(i);
        text += "  view " + report.Title + " " + std::to_string(report.WholeFarm) + " " +
                std::to_string(report.GetSpecies()) + " " + std::to_string(report.IsRepro) + "\n";
      }
      for (int i = 0; i < kpi.Equation.Count(); ++i) {
        // Each row of the working gives its three texts, then its group and its solution's colour.
        const TCalcRow& row = kpi.Equation.GetRow(i);
        text += "  " + row.AsString1() + " | " + row.AsString2() + " | " + row.AsString3() + " | " +
                std::to_string(row.Group) + " " + std::to_string(row.Solution.GetColor()) + "\n";
      }
    }
  }
  return text;
}
