#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reports/summary/qa/qa_row.h"

class TFarmContext;
class TUndoObject;

// One group of the QA summary ("Prices", "Feeds", "Land", "Animals"): its rows (owned) in build order, headings
// included. The builders append to it for the selected object (the farm set, a farm or a plan); captions with
// money use the context's currency sign.
class TQAGroup {
public:
  explicit TQAGroup(std::string ACaption) : FCaption(std::move(ACaption)) {}

  const std::string& Caption() const { return FCaption; }
  int RowCount() const { return static_cast<int>(FList.size()); }
  // std::out_of_range outside 0 to RowCount − 1.
  TQARow& GetRow(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  void Clear() { FList.clear(); }

  void BuildPriceRows(TUndoObject* ASelObject, const TFarmContext& AContext);
  void BuildFeedRows(TUndoObject* ASelObject, const TFarmContext& AContext);
  void BuildLandRows(TUndoObject* ASelObject);
  void BuildMobRows(TUndoObject* ASelObject);

private:
  TQARow& AddRow(TQARowType AType, std::string ACaption, std::string ATag = {});

  std::vector<std::unique_ptr<TQARow>> FList;
  std::string FCaption;
};
