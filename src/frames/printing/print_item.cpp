/*
 * Keeps the print queue's items and blocks, and the list of frames that pagination makes from
 * them. Each list owns its entries through unique_ptr, so references to them stay good while a
 * list grows or is reordered. Frames only point at blocks: after a block or item is deleted,
 * Repaginate must run before the frames are used again.
 */
#include "frames/printing/print_item.h"

#include <algorithm>

#include "frames/printing/print_info.h"
#include "frames/printing/print_item_list.h"

namespace printing {

// AspectRatio is not derived from the size here; it is set separately, and pagination takes the
// block's height from it.
void TPrintBlock::SetPicture(std::shared_ptr<const QPicture> APicture, int AWidth, int AHeight) {
  FPicture = std::move(APicture);
  FPictureWidth = AWidth;
  FPictureHeight = AHeight;
}

TPrintBlock& TPrintItem::Add() {
  FBlocks.push_back(std::make_unique<TPrintBlock>(this));
  return *FBlocks.back();
}

void TPrintItem::Delete(const TPrintBlock* ABlock) {
  const auto it = std::find_if(FBlocks.begin(), FBlocks.end(), [ABlock](const auto& b) { return b.get() == ABlock; });
  if (it != FBlocks.end()) FBlocks.erase(it);
}

float TPrintItem::AspectRatio() const {
  float result = 0;
  for (const auto& block : FBlocks) result += block->AspectRatio;
  return result;
}

int TPrintItem::ImageIndex() const {
  const int plot = IsPlot ? 1 : 0;
  switch (Position) {
    case ppNewColumn: return 5 + plot;
    // A plot on a new page gives 3 + 1 = 4.
    case ppNewPage: return 3 + plot;
    default: return 1 + plot;
  }
}

int TPrintItem::StartsOnPage() const {
  if (FBlocks.empty() || !FParent || !FParent->GetParent()) return -1;
  const TPrintFrameList& frames = FParent->GetParent()->Frames();
  const TPrintBlock* first = FBlocks.front().get();
  // A broken block has one frame per piece, and frames are kept in page order, so the first match
  // is the start: pieces on pages 2 and 3 give 2.
  for (int i = 0; i < frames.Count(); ++i)
    if (frames.GetFrame(i).Block == first) return frames.GetFrame(i).PageNum;
  return -1;
}

TPrintItem& TPrintItemList::Add() {
  FItems.push_back(std::make_unique<TPrintItem>(this));
  return *FItems.back();
}

void TPrintItemList::Delete(const TPrintItem* AItem) {
  const auto it = std::find_if(FItems.begin(), FItems.end(), [AItem](const auto& i) { return i.get() == AItem; });
  if (it != FItems.end()) FItems.erase(it);
}

int TPrintItemList::IndexOf(const TPrintItem* AItem) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == AItem) return static_cast<int>(i);
  return -1;
}

void TPrintItemList::Swap(const TPrintItem* AItem1, const TPrintItem* AItem2) {
  const int i1 = IndexOf(AItem1);
  const int i2 = IndexOf(AItem2);
  if (i1 < 0 || i2 < 0) return;
  std::swap(FItems[static_cast<size_t>(i1)], FItems[static_cast<size_t>(i2)]);
}

TPrintFrame& TPrintFrameList::Add() {
  FFrames.push_back(std::make_unique<TPrintFrame>());
  return *FFrames.back();
}

// PlacePages asks this before moving a page's content down; a single split frame is enough to
// prevent the move.
bool TPrintFrameList::GetAnySplitOnPage(int APageNum) const {
  return std::any_of(FFrames.begin(), FFrames.end(),
                     [APageNum](const auto& f) { return f->PageNum == APageNum && f->IsSplit; });
}

}  // namespace printing
