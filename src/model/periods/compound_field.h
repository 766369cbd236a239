#pragma once

#include <memory>

#include "model/periods/simple_field.h"

// A simple field with rates at the start and at the finish of the period (Start and Finish, owned sub-fields with
// Position ppStart and ppFinish), each stored as rate × days so that its Daily is the rate. The sub-fields are read by
// path as "Start.word" and "Finish.word"; they are not children.
class TCompoundField : public TSimpleField {
public:
  explicit TCompoundField(TDataNodeParent AParent);
  ~TCompoundField() override;

  TSimpleField& GetStart() const { return *FStart; }
  TSimpleField& GetFinish() const { return *FFinish; }
  // Sets Total, Start.Total and Finish.Total to one value.
  void SetAllTotals(float AValue);

  void SetDays(float ADays) override;
  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;
  bool StringByName(std::string_view APath, std::string& AOutput) const override;
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool AHelp) const override;

private:
  TInnerNode<TSimpleField> FStart;
  TInnerNode<TSimpleField> FFinish;
};

// The path rules shared by the fields with Start and Finish parts: the simple-field words on the whole text, then
// "START.rest" or "FINISH.rest" (first part without case) to that part.
bool StartFinishStringByName(const TSimpleField& AField, const TSimpleField& AStart, const TSimpleField& AFinish,
                             std::string_view APath, std::string& AOutput);
