#pragma once

#include <string>

#include "export/dumps/meta_data_row_list.h"

class TFarm;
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

  // Empties the rows and makes the six items of AFarm: Name, StartMonth, EndMonth, CurrentMonth (0 outside the run),
  // FarmClass and FileHash. The hash is the MD5 of the farm's tagged stream after ClearMetadata, so it does not
  // depend on the farm's name, files or cloud identity; this forgets that identity in AFarm. FileHash is "?" when the
  // farm could not be streamed or hashed.
  void Build(TFarm& AFarm);
  // The content hash of Build, or "?"; clears the farm's metadata.
  static std::string FileHash(TFarm& AFarm);

  // Writes the rows in Format. Column widths of the text table count characters, not bytes, so names with
  // accents line up.
  void WriteTo(TTextOutput& AOutput) const;

private:
  void Add(std::string ACaption, std::string AValue, bool AIsString);
  void WriteText(TTextOutput& AOutput) const;
  void WriteJSON(TTextOutput& AOutput) const;

  TMetaDataRowList FRows;
  TMetaDataDumpFormat FFormat = mfText;
};
