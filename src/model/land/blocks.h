#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TBlock;
class TBlockDisplayList;
class TBlockGroup;
class TForestryBlockGroup;
class TPastoralBlockGroup;
class TUndevelopedBlockGroup;

// A plan's land as three groups of blocks (its child "Blocks"): pastoral, forestry and "Other" (undeveloped), with
// the area totals by farmlet that the whole system divides by (ha) and the one display order of all blocks
// (Display). RearrangeBlocks moves the pastoral blocks that older files marked as forestry or other land into their
// groups; TouchAll and RefreshSets pass on to the pastoral blocks.
//
// Children (tagged id = index): "Pastoral" 0, "Forestry" 1, "Other" 2: the groups' block lists, not the groups.
// No legacy stream form. Every change refreshes the display order (new blocks join its end, the others keep their
// order) unless the object is being built or read; undo refreshes it too. The tagged, JSON and XML writers first store
// each block's display position in its SortIndex (0 to count - 1); the readers rebuild the order from them.
class TBlocks : public TUndoObject {
  UNDO_CLASS(TBlocks, TUndoObject)
public:
  explicit TBlocks(TUndoObject* AParent);
  ~TBlocks() override;

  TPastoralBlockGroup& GetPastoral() const { return *FPastoral; }
  TForestryBlockGroup& GetForestry() const { return *FForestry; }
  TUndevelopedBlockGroup& GetUndeveloped() const { return *FUndeveloped; }
  TBlockDisplayList& GetDisplay() const { return *FDisplay; }
  bool GetLoading() const { return FLoading; }

  // All blocks (ha) of farmlet AUnit, of every farmlet when AUnit is negative.
  float GetAreaTotal(int AUnit) const;
  // The pastoral blocks' area (ha) of farmlet AUnit.
  float GetAreaFarm(int AUnit) const;
  // GetAreaTotal as "0.0 ha" below 10 and not 0, else "0 ha".
  std::string GetAreaAsString(int AUnit) const;
  // 0 the pastoral group, 1 the forestry group, 2 the other group; nullptr for anything else.
  TBlockGroup* GetByIndex(int AIndex) const;
  // Walks the pastoral blocks: one whose old block type is 1 (2) becomes a forestry (other) block of its name and
  // area, appended to that group, and is deleted from the pastoral list; nothing else of it is carried over.
  void RearrangeBlocks();
  void TouchAll();
  // TouchAll but for the pastoral blocks' land lists.
  void TouchAllButLand();
  void RefreshSets();
  // Swaps the display positions AFrom and ATo (after storing the shown order), then fills the display list again.
  void Reposition(int AFrom, int ATo);
  // Writes the display order into the blocks' SortIndex (TBlockDisplayList::Update) with one change notice for all
  // of them: a plan of many new blocks would otherwise walk its blocks again for every block.
  void StoreOrder();

  void Change() override;
  int GetChildCount() const override { return 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void Undo(double ABackTo) override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;
  void WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                const std::string& AHeader) const override;

private:
  friend class TBlockDisplayList;

  bool FLoading = true;  // first, so that the groups' notices while they are built find it set
  bool FRefreshing = false;
  std::unique_ptr<TPastoralBlockGroup> FPastoral;
  std::unique_ptr<TForestryBlockGroup> FForestry;
  std::unique_ptr<TUndevelopedBlockGroup> FUndeveloped;
  std::unique_ptr<TBlockDisplayList> FDisplay;
};
