#pragma once

#include "export/dumps/meta_data_row_list.h"

class TTextOutput;

enum TMetaDataDumpFormat { mfText = 0, mfJSON = 1 };

// Describes a farm file in six items (name, run range, current month, farm class, content hash) and writes them as a
// boxed text table or a JSON array.
class TMetaDataDump {
public:
  TMetaDataRowList& GetRows() { return FRows; }
  const TMetaDataRowList& GetRows() const { return FRows; }
  TMetaDataDumpFormat GetFormat() const { return FFormat; }
  void SetFormat(TMetaDataDumpFormat AValue) { FFormat = AValue; }

  // Writes the rows in Format. Column widths of the text table count characters, not bytes, so names with
  // accents line up.
  void WriteTo(TTextOutput& AOutput) const;

private:
  void WriteText(TTextOutput& AOutput) const;
  void WriteJSON(TTextOutput& AOutput) const;

  TMetaDataRowList FRows;
  TMetaDataDumpFormat FFormat = mfText;
};
