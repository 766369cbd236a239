#include "export/dumps/meta_data_dump.h"

#include <algorithm>
#include <string>

#include "common/code_page.h"
#include "platform/console/text_output.h"

namespace {

size_t Characters(const std::string& AText) {
  size_t count = 0;
  for (size_t pos = 0; pos < AText.size(); ++count) NextCodePoint(AText, pos);
  return count;
}

std::string PadRight(const std::string& AText, size_t AWidth) {
  const size_t length = Characters(AText);
  return length >= AWidth ? AText : AText + std::string(AWidth - length, ' ');
}

}  // namespace

void TMetaDataDump::WriteTo(TTextOutput& AOutput) const {
  if (FFormat == mfJSON)
    WriteJSON(AOutput);
  else
    WriteText(AOutput);
}

void TMetaDataDump::WriteText(TTextOutput& AOutput) const {
  size_t captionWidth = 0, valueWidth = 0;
  for (int i = 0; i < FRows.Count(); ++i) {
    captionWidth = std::max(captionWidth, Characters(FRows.GetRow(i).GetCaption()));
    valueWidth = std::max(valueWidth, Characters(FRows.GetRow(i).GetValue()));
  }
  const std::string rule = "+-" + std::string(captionWidth, '-') + "-+-" + std::string(valueWidth, '-') + "-+";
  AOutput.WriteLine(rule);
  for (int i = 0; i < FRows.Count(); ++i) {
    const TMetaDataRow& row = FRows.GetRow(i);
    AOutput.WriteLine("| " + PadRight(row.GetCaption(), captionWidth) + " | " + PadRight(row.GetValue(), valueWidth) +
                      " |");
  }
  AOutput.WriteLine(rule);
}

void TMetaDataDump::WriteJSON(TTextOutput& AOutput) const {
  AOutput.WriteLine("[");
  for (int i = 0; i < FRows.Count(); ++i) {
    const TMetaDataRow& row = FRows.GetRow(i);
    AOutput.WriteLine("  { \"" + row.GetCaption() + "\": " + row.GetJSONValue() + "}" +
                      (i + 1 < FRows.Count() ? "," : ""));
  }
  AOutput.WriteLine("]");
}
