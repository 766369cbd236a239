#pragma once

#include <memory>

#include "model/periods/simple_field.h"

// A simple field with absolute values at the start and at the finish of the period (Start and Finish, owned
// sub-fields with Position ppStart and ppFinish, whose Total is the value itself, not multiplied by days). Read by
// path as "Start.word" and "Finish.word"; they are not children.
class TCoverField : public TSimpleField {
public:
  explicit TCoverField(TDataNodeParent AParent);
  ~TCoverField() override;

  TSimpleField& GetStart() const { return *FStart; }
  TSimpleField& GetFinish() const { return *FFinish; }

  void SetDays(float ADays) override;
  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  // Scales the total only; the start and finish values stay.
  void ScaleBy(float AFactor) override;
  bool StringByName(std::string_view APath, std::string& AOutput) const override;
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool AHelp) const override;

private:
  TInnerNode<TSimpleField> FStart;
  TInnerNode<TSimpleField> FFinish;
};
