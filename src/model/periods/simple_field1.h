#pragma once

#include "model/periods/simple_field.h"

// A simple field that also accumulates a value per grazed hectare in which each contributing period is divided by its
// own grazed area (PerGrazeHa1). A single period's value is recomputed from Total and its grazed area whenever it is
// read; a set's node keeps the sum built by the combination operations.
class TSimpleField1 : public TSimpleField {
public:
  explicit TSimpleField1(TDataNodeParent AParent) : TSimpleField(AParent) {}

  // Read "as read": a single period's stored value is first replaced by PerGrazeHa.
  float GetPerGrazeHa1() const;
  float GetDailyPerGrazeHa1() const;  // 0 unless the node has a positive day count
  float GetStoredPerGrazeHa1() const { return FPerGrazeHa1; }
  void SetStoredPerGrazeHa1(float AValue) { FPerGrazeHa1 = AValue; }

  // 0 Total, 1 PerGrazeHa, 2 PerGrazeHa1, 3 PerFarmHa; any other 0. The daily forms likewise.
  float GetByDenom(int AIndex) const;
  float GetDailyByDenom(int AIndex) const;

  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;

  // The simple-field words, then exactly "PerUWGrazeHa" (the stored value, not recomputed).
  bool StringByName(std::string_view APath, std::string& AOutput) const override;
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool AHelp) const override;

private:
  // GetPerGrazeHa1 and GetDailyPerGrazeHa1 with the grazed area asked of AAreas, the node that answers it for this
  // one.
  float PerGrazeHa1Within(const TDataNode& AAreas) const;
  float DailyPerGrazeHa1Within(const TDataNode& AAreas) const;

  mutable float FPerGrazeHa1 = 0;
};
