#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frames/printing/print_block.h"

namespace printing {

class TPrintItemList;

// Where an item's first block goes: wherever it fits (the item may break between columns); in the next column when
// the whole item would fit in an empty column but not in the rest of this one; at the top of the next column; on a
// new page. The last two leave a still empty column or page as it is.
enum TPrintPosition { ppCompact, ppDefault, ppNewColumn, ppNewPage };

// One queued view: its captions and its pictures (owned blocks), printed one below the other.
class TPrintItem {
public:
  explicit TPrintItem(TPrintItemList* AParent) : FParent(AParent) {}

  TPrintItemList* GetParent() const { return FParent; }
  const std::string& FullCaption() const { return Heading1; }

  int Count() const { return static_cast<int>(FBlocks.size()); }
  TPrintBlock& GetBlock(int AIndex) const { return *FBlocks.at(static_cast<size_t>(AIndex)); }
  TPrintBlock* Last() const { return FBlocks.empty() ? nullptr : FBlocks.back().get(); }
  TPrintBlock& Add();
  // Frees the block; nothing when it is not the item's.
  void Delete(const TPrintBlock* ABlock);
  void Clear() { FBlocks.clear(); }

  // The sum of the blocks' aspect ratios, added in single precision.
  float AspectRatio() const;
  // The tree icon: 1 and 2 for a table and a plot item by default or compact, 5 and 6 on a new column, 3 and 4 on a
  // new page.
  int ImageIndex() const;
  // The page (from 1) of the item's first block after the last pagination; -1 when it has none.
  int StartsOnPage() const;

  std::string Heading1;
  std::string Heading2;
  std::string SubHeading;
  bool IsPlot = false;
  TPrintPosition Position = ppDefault;
  bool IncludeLogo = true;

private:
  TPrintItemList* FParent;
  std::vector<std::unique_ptr<TPrintBlock>> FBlocks;
};

}  // namespace printing
