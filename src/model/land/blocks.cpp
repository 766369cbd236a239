/*
 * Owns a plan's three block groups and keeps the display order of their blocks in step with them.
 * Change refreshes the display list before passing the notice on; FLoading and FRefreshing hold
 * that refresh back while a read or a renumbering is under way. Reads end by filling the display
 * list from the stored SortIndex values, and the writers first store the shown order into them, so
 * the order survives a save and a read.
 */
#include "model/land/blocks.h"

#include "common/number_format.h"
#include "common/persist/suspend_guard.h"
#include "model/land/block.h"
#include "model/land/block_display_list.h"
#include "model/land/block_list.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_group.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/undeveloped_block_group.h"

namespace {

const char* const kBlocksChildNames[] = {"Pastoral", "Forestry", "Other"};

// Clears the loading flag when a read ends, also when it fails.
class TLoadingGuard {
public:
  explicit TLoadingGuard(bool& AFlag) : FFlag(AFlag) { FFlag = true; }
  ~TLoadingGuard() { FFlag = false; }
  TLoadingGuard(const TLoadingGuard&) = delete;
  TLoadingGuard& operator=(const TLoadingGuard&) = delete;

private:
  bool& FFlag;
};

}  // namespace

TBlocks::TBlocks(TUndoObject* AParent)
    : TUndoObject(AParent),
      FPastoral(std::make_unique<TPastoralBlockGroup>(this)),
      FForestry(std::make_unique<TForestryBlockGroup>(this)),
      FUndeveloped(std::make_unique<TUndevelopedBlockGroup>(this)),
      FDisplay(std::make_unique<TBlockDisplayList>(*this)) {
  // Change uses FDisplay only while FLoading is clear, so it is cleared once the groups and the
  // display list exist.
  FLoading = false;
}

TBlocks::~TBlocks() = default;

float TBlocks::GetAreaTotal(int AUnit) const {
  return GetAreaFarm(AUnit) + FForestry->GetArea(AUnit) + FUndeveloped->GetArea(AUnit);
}

float TBlocks::GetAreaFarm(int AUnit) const { return FPastoral->GetArea(AUnit); }

std::string TBlocks::GetAreaAsString(int AUnit) const {
  const float area = GetAreaTotal(AUnit);
  return FormatPattern(area, area < 10 && area != 0 ? "0.0 ha" : "0 ha");
}

TBlockGroup* TBlocks::GetByIndex(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FPastoral.get();
    case 1:
      return FForestry.get();
    case 2:
      return FUndeveloped.get();
    default:
      return nullptr;
  }
}

// Swaps two positions and leaves the blocks between them alone: from 2 to 5, the block at 2 gets 5
// and the one at 5 gets 2.
void TBlocks::Reposition(int AFrom, int ATo) {
  if (AFrom == ATo) return;
  // The positions dragged are those shown; blocks added since the last save still hold SortIndex 0 and would all
  // move together, so the shown order is stored first.
  FDisplay->Update();
  for (int g = 0; g < 3; ++g)
    if (const TBlockGroup* group = GetByIndex(g))
      for (int i = 0; i < group->GetCount(); ++i) {
        TBlock* block = group->GetBlock(i);
        if (block->GetSortIndex() == AFrom)
          block->SetSortIndex(ATo);
        else if (block->GetSortIndex() == ATo)
          block->SetSortIndex(AFrom);
      }
  // Refresh does not sort when no block has gone, so the swapped indexes show only after Fill.
  FDisplay->Fill();
}

void TBlocks::StoreOrder() {
  // Destroyed after done, so FRefreshing has its earlier value back before the hold ends.
  const TSuspendGuard held(this);
  struct TDone {
    bool& Flag;
    bool Was;
    ~TDone() { Flag = Was; }
  } done{FRefreshing, FRefreshing};
  // The order first takes in every block, as the first block's notice would have made it do.
  if (!FLoading && !FRefreshing) FDisplay->Refresh();
  // Keeps notices from the SortIndex writes from refreshing the list that Update is walking.
  FRefreshing = true;
  FDisplay->Update();
}

// Refresh can write SortIndex values, which may lead back here; the flag stops a second refresh
// inside the first, and TDone clears it even when Refresh throws.
void TBlocks::Change() {
  if (!FLoading && !FRefreshing) {
    FRefreshing = true;
    struct TDone {
      bool& Flag;
      ~TDone() { Flag = false; }
    } done{FRefreshing};
    FDisplay->Refresh();
  }
  TUndoObject::Change();
}

TUndoObject* TBlocks::GetChild(int AIndex) const {
  switch (AIndex) {
    // The stored children are the lists, not the groups that own them.
    case 0:
      return &FPastoral->GetList();
    case 1:
      return &FForestry->GetList();
    case 2:
      return &FUndeveloped->GetList();
    default:
      return nullptr;
  }
}

std::string TBlocks::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < 3 ? kBlocksChildNames[AIndex] : TUndoObject::GetChildName(AIndex);
}

// Moves pastoral blocks with an old block type of 1 to forestry and 2 to undeveloped, carrying
// over just the name and area.
void TBlocks::RearrangeBlocks() {
  TPastoralBlockList& pastoral = FPastoral->GetPastoralList();
  for (int i = 0; i < pastoral.GetCount();) {
    TPastoralBlock* old = pastoral.GetBlock(i);
    TBlockList* target = old->GetOldBlockType() == 1   ? &FForestry->GetList()
                         : old->GetOldBlockType() == 2 ? &FUndeveloped->GetList()
                                                       : nullptr;
    if (!target) {
      ++i;
      continue;
    }
    auto* block = dynamic_cast<TBlock*>(target->AddItem());
    block->SetName(old->GetName());
    block->SetArea(old->GetArea());
    // The next block slides into position i, so i is not advanced. The old pointer must not be
    // used after this.
    pastoral.DeleteItem(i);
  }
}

void TBlocks::TouchAll() { FPastoral->GetPastoralList().TouchAll(); }

void TBlocks::TouchAllButLand() { FPastoral->GetPastoralList().TouchAllButLand(); }

void TBlocks::RefreshSets() { FPastoral->GetPastoralList().RefreshSets(); }

void TBlocks::Undo(double ABackTo) {
  TUndoObject::Undo(ABackTo);
  FDisplay->Refresh();
}

void TBlocks::ReadStream2(TMemoryStream& AStream) {
  {
    // Without the flag, a Refresh during the read could renumber blocks and overwrite a SortIndex
    // just read.
    TLoadingGuard loading(FLoading);
    TUndoObject::ReadStream2(AStream);
  }
  FDisplay->Fill();
}

char TBlocks::ReadJSON(TMemoryStream& AStream) {
  char result = '\0';
  {
    TLoadingGuard loading(FLoading);
    result = TUndoObject::ReadJSON(AStream);
  }
  FDisplay->Fill();
  return result;
}

void TBlocks::WriteStream2(TMemoryStream& AStream) const {
  // Saving can thus change SortIndex values in the blocks, although this method is const.
  FDisplay->Update();
  TUndoObject::WriteStream2(AStream);
}

void TBlocks::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                        const std::string& AComma, const std::string& ACode) const {
  FDisplay->Update();
  TUndoObject::WriteJSON(AStream, ATag, AIndent, AComma, ACode);
}

void TBlocks::WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                       const std::string& AHeader) const {
  FDisplay->Update();
  TUndoObject::WriteXML(AStream, ATag, AIndent, AHeader);
}
