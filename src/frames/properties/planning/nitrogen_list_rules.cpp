/*
 * Gathers the nitrogen applications of a plan's pastoral blocks into one sorted list and edits the
 * blocks' own lists for New, Duplicate and Delete. Collect hands out the blocks' objects, not
 * copies, in a separate vector, so a list collected before a command does not show its effect and
 * has to be collected again. Each command settles its block, records the undo step and only then
 * changes the list, so the snapshot holds the state before the change.
 */
#include "frames/properties/planning/nitrogen_list_rules.h"

#include <algorithm>
#include <utility>

#include "common/app/undo_log.h"
#include "common/day_number.h"
#include "common/month_code.h"
#include "common/text/date_time_format.h"
#include "model/core/lifetime_id.h"
#include "model/core/plan.h"
#include "model/land/aux_nitrogen_list.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"

namespace nitrogen_list {

namespace {

// A snapshot of the plan that owns the block, then the undo entry of the command.
void RecordNitrogenStep(TPastoralBlock& ABlock, const std::string& AAction, const std::string& AElement) {
  // The two halves are independent: a block outside a plan takes no snapshot, and without an undo
  // log no entry is added, yet the command still goes ahead.
  if (TPlan* plan = ABlock.GetAncestor<TPlan>()) plan->SaveSnapshot();
  if (TUndoLog* log = FindUndoLog()) log->Add(AAction, AElement, ABlock.GetName());
}

// Null both for an application without a block and for one whose block is not a pastoral block;
// the callers handle the two alike.
TPastoralBlock* BlockOfNitrogen(const TNitrogen& ANitrogen) {
  return dynamic_cast<TPastoralBlock*>(ANitrogen.GetBlock());
}

// The lines are joined with bare commas and no quoting, so a comma inside a name would shift the
// columns: "North, upper" becomes "North upper".
std::string WithoutCommas(std::string AText) {
  std::erase(AText, ',');
  return AText;
}

}  // namespace

std::vector<TPastoralBlock*> Blocks(const TPlan& APlan) {
  const TPastoralBlockList& list = APlan.GetPastoralBlocks();
  std::vector<TPastoralBlock*> blocks;
  for (int i = 0; i < list.GetPastoralCount(); ++i) blocks.push_back(list.GetPastoralBlock(i));
  return blocks;
}

std::vector<TNitrogen*> Collect(TPlan& APlan, int AMonthCode) {
  // The block's index travels with each application because the sort needs it as its second key.
  std::vector<std::pair<int, TNitrogen*>> listed;  // the block's place and the application
  const std::vector<TPastoralBlock*> blocks = Blocks(APlan);
  for (size_t b = 0; b < blocks.size(); ++b) {
    TAuxNitrogenList& visible = blocks[b]->GetNitrogen().GetVisible();
    for (int i = 0; i < visible.GetCount(); ++i) {
      TNitrogen* nitrogen = visible.GetNitrogen(i);
      if (AMonthCode == 0 || nitrogen->GetMonthCode() == AMonthCode)
        listed.emplace_back(static_cast<int>(b), nitrogen);
    }
  }
  // Of two applications on the same date in blocks 0 and 2, the one in block 0 comes first even if
  // its Days are greater. The stable sort keeps full ties in the order gathered, so rows do not
  // swap places between rebuilds.
  std::stable_sort(listed.begin(), listed.end(), [](const auto& A, const auto& B) {
    const TNitrogen& a = *A.second;
    const TNitrogen& b = *B.second;
    if (a.GetDate1() != b.GetDate1()) return a.GetDate1() < b.GetDate1();
    if (A.first != B.first) return A.first < B.first;
    if (a.GetDays() != b.GetDays()) return a.GetDays() < b.GetDays();
    return a.GetName() < b.GetName();
  });
  std::vector<TNitrogen*> out;
  out.reserve(listed.size());
  for (const auto& item : listed) out.push_back(item.second);
  return out;
}

int ImageOf(const TNitrogen& ANitrogen) { return ANitrogen.GetArea() == 0 ? 1 : 0; }

// Wider than ImageOf: an application with an area but a rate of 0 is grey and still has picture 0.
bool Greyed(const TNitrogen& ANitrogen) { return ANitrogen.GetArea() == 0 || ANitrogen.GetRate() == 0; }

TNitrogen* AddTo(TPastoralBlock& ABlock, int AMonthCode) {
  RecordNitrogenStep(ABlock, "Add", "Nitrogen");
  TNitrogenList& list = ABlock.GetNitrogen();
  auto* nitrogen = static_cast<TNitrogen*>(list.AddItem());
  // Month code 0 leaves the date that the new item came with.
  if (AMonthCode != 0) nitrogen->SetDate1(EncodeDate(MonthCodeYear(AMonthCode), MonthCodeMonth(AMonthCode), 1));
  const float area = ABlock.GetArea();
  // This centres the application on the block: with 40 ha it starts at 20 - 5 = 15 and covers 10,
  // so it runs from 15 to 25.
  nitrogen->SetMapPos1(area / 2 - area / 8);
  nitrogen->SetArea(area / 4);
  list.OffsetIfNecessary(*nitrogen);
  return nitrogen;
}

TNitrogen* Duplicate(TNitrogen& ASource) {
  TPastoralBlock* block = BlockOfNitrogen(ASource);
  if (!block) return nullptr;
  RecordNitrogenStep(*block, "Duplicate", ASource.GetName());
  TNitrogenList& list = block->GetNitrogen();
  auto* copy = static_cast<TNitrogen*>(list.AddItem());
  copy->Assign(static_cast<const TUndoObject&>(ASource));
  // Follows Assign, so that nothing taken over from the source can replace the fresh stamps; the
  // unique name likewise starts from the name just assigned.
  TLifetimeID::InitialiseAll(copy);
  copy->SetName(list.UniqueName(copy->GetName(), false));
  list.OffsetIfNecessary(*copy);
  return copy;
}

bool Delete(TNitrogen& ANitrogen) {
  TPastoralBlock* block = BlockOfNitrogen(ANitrogen);
  if (!block) return false;
  TNitrogenList& list = block->GetNitrogen();
  // Looked up before anything is recorded, so a refused delete leaves no undo entry.
  const int index = list.IndexOf(&ANitrogen);
  if (index < 0) return false;
  RecordNitrogenStep(*block, "Delete", ANitrogen.GetName());
  list.DeleteItem(index);
  return true;
}

std::vector<std::string> CSVLines(const std::vector<TNitrogen*>& AList) {
  std::vector<std::string> lines{"Date,Name,Block"};
  for (const TNitrogen* nitrogen : AList) {
    const TPastoralBlock* block = BlockOfNitrogen(*nitrogen);
    lines.push_back(FormatDateTime("mmm yy", nitrogen->GetDate1()) + ',' + WithoutCommas(nitrogen->GetName()) + ',' +
                    WithoutCommas(block ? block->GetName() : std::string()));
  }
  return lines;
}

}  // namespace nitrogen_list
