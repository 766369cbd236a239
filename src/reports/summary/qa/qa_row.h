#pragma once

#include <string>
#include <vector>

class TFarm;
class TFarmData;
class TPlan;
class TUndoObject;

// The kind of a QA row, in this order. No group builds qaIndDairy, qaExpenses, qaMilkContract, qaMilkPayout,
// qaPastUtil, qaBCS1, qaBCS2 or qaBW; they carry no behaviour.
enum TQARowType {
  qaHeader, qaSchedule, qaIndSheep, qaIndBull, qaIndPrime, qaIndDeer, qaIndDairy, qaNCost, qaRegrassCost,
  qaInterest, qaExpenses, qaContract, qaMilkContract, qaMilkPayout, qaArea, qaPastType, qaPastUtil, qaPGR, qaCrop,
  qaNitr, qaCover1, qaCover2, qaME, qaUtil, qaBuy, qaCostHa, qaCostWt, qaSSireBreed, qaBSireBreed, qaVSireBreed,
  qaSDamBreed, qaBDamBreed, qaVDamBreed, qaDairyBreed, qaBCS1, qaBCS2, qaLwt1, qaLwt2, qaBW, qaBirthDate, qaNumbers,
  qaRepro, qaVSpiker, qaV2Year, qaVAdult, qaVelveting, qaShear, qaWool1, qaWool2, qaWool3, qaWool4, qaWool5,
  qaWool6, qaWool7, qaWool8, qaWool9, qaShear1, qaShear2, qaShear3
};
inline constexpr int kQARowTypeCount = 59;

// One row of the QA summary: its caption, the name of the model object it reads (a block, a feed caption or a mob
// label; empty for farm-wide rows) and its kind. It holds names, not references: every read and edit finds its
// object again in the plan given, and a name that no longer exists shows nothing and changes nothing. Values are
// texts (empty when there is none).
class TQARow {
public:
  TQARow(TQARowType ARowType, std::string ACaption, std::string ATag = {})
      : FCaption(std::move(ACaption)), FTag(std::move(ATag)), FRowType(ARowType) {}

  const std::string& Caption() const { return FCaption; }
  const std::string& Tag() const { return FTag; }
  void SetTag(std::string ATag) { FTag = std::move(ATag); }
  TQARowType RowType() const { return FRowType; }
  bool IsHeader() const { return FRowType == qaHeader; }
  // The schedule, the pasture type and the seven breed rows choose from a list.
  bool DropDown() const;
  // "Edit " and the caption, then " (" tag ")" with a tag.
  std::string UndoString() const;

  // The row's value in the plan (and its farm) as text.
  std::string GetValue(TPlan& APlan) const;
  // Whether the value may be edited in the plan: never without the object it writes.
  bool GetEditable(TPlan& APlan) const;
  // The choices of a drop-down row in the plan; emptied first, and left empty for any other row.
  void FillList(TPlan& APlan, std::vector<std::string>& AList) const;
  // Writes an edited text into the plan: an undo entry and a snapshot of the farm first, then the value through the
  // object's setter. A number row raises TConvertError ("'abc' is not a valid number.") for a text that is not a
  // number, having written nothing; a choice or an object that is not found changes nothing.
  void SetValue(TPlan& APlan, const std::string& AText) const;
  // False only when the farm set has more than one included farm and their plans' values differ.
  bool Identical(TFarmData& AFarmData) const;

private:
  std::string FCaption;
  std::string FTag;
  TQARowType FRowType;
};

// The plans a QA summary reads for a selected object: each included farm's plan for the farm set ("A"), the farm's
// plan ("F"), the plan itself ("P"); none for anything else.
std::vector<TPlan*> QAPlans(TUndoObject* ASelObject);
