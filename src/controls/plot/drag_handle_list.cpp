/*
 * Turns presses, moves and releases into drag notices for the host while owning the handles they
 * refer to. A press on a handle leads to dsPreDrag, and then either to a click or, past the
 * threshold, to a drag that ends by release or cancel. Host code may clear the list from inside a
 * notice, so the freeing of the picked-up handle is put off until both the drag and its notices
 * are over.
 */
#include "controls/plot/drag_handle_list.h"

#include <cstdlib>

TDragHandle& TDragHandleList::Add() {
  FList.push_back(std::make_unique<TDragHandle>(*this));
  return *FList.back();
}

void TDragHandleList::Clear() {
  // The status alone is not enough: CancelDrag sets dsNone before its notice, and the handler may
  // still read Current.
  const bool inDrag = FStatus != TDragStatus::dsNone || FNotifying > 0;
  while (!FList.empty()) {
    std::unique_ptr<TDragHandle> handle = std::move(FList.back());
    FList.pop_back();
    // On a second clear in the same drag no listed handle matches, so FDetached keeps the one set
    // aside first.
    if (handle.get() != FCurrent) continue;
    if (inDrag)
      FDetached = std::move(handle);
    else
      FCurrent = nullptr;
  }
}

TDragHandle* TDragHandleList::HandleAt(int AX, int AY) const {
  for (const auto& handle : FList)
    if (handle->IsNearTo(AX, AY)) return handle.get();
  return nullptr;
}

void TDragHandleList::Notify(TDragNotice ANotice) {
  // A count rather than a flag, so the end of a nested notice does not release the handle while an
  // outer one runs. The destructor also counts down when the host throws.
  struct TNoticeDepth {
    int& Depth;
    explicit TNoticeDepth(int& ADepth) : Depth(ADepth) { ++Depth; }
    ~TNoticeDepth() { --Depth; }
  } depth(FNotifying);
  FHost.DragNotice(ANotice);
}

void TDragHandleList::DropDetached() {
  if (!FDetached || FStatus != TDragStatus::dsNone || FNotifying > 0) return;
  if (FCurrent == FDetached.get()) FCurrent = nullptr;
  FDetached.reset();
}

// The status is reset first because DropDetached acts only under dsNone; this also clears up after
// a drag that got no release.
void TDragHandleList::MouseDownAt(int AX, int AY) {
  FStatus = TDragStatus::dsNone;
  FCurrent = nullptr;
  DropDetached();
  TDragHandle* handle = HandleAt(AX, AY);
  if (!handle) return;
  FDownX = FMouseX = AX;
  FDownY = FMouseY = AY;
  FStatus = TDragStatus::dsPreDrag;
  FCurrent = handle;
}

void TDragHandleList::MouseMoveAt(int AX, int AY) {
  switch (FStatus) {
    case TDragStatus::dsNone: {
      const TDragHandle* handle = HandleAt(AX, AY);
      TDragCursor cursor = TDragCursor::dcDefault;
      if (handle && handle->Target == TDragTarget::dtVLine) cursor = TDragCursor::dcLeftRight;
      if (handle && handle->Target == TDragTarget::dtHLine) cursor = TDragCursor::dcUpDown;
      FHost.SetDragCursor(cursor);
      break;
    }
    case TDragStatus::dsPreDrag:
      // The start is announced before the mouse position moves: NewX and NewY are still X and Y.
      if (std::abs(AX - FDownX) > 2 || std::abs(AY - FDownY) > 2) {
        FStatus = TDragStatus::dsDragging;
        // With a press at 50, a move to 52 still waits and 53 starts the drag. That move brings
        // dnStart only; dnMove begins with the next one.
        Notify(TDragNotice::dnStart);
      }
      break;
    case TDragStatus::dsDragging:
      FMouseX = AX;
      FMouseY = AY;
      if (FCurrent) Notify(TDragNotice::dnMove);
      break;
  }
}

// The release position is ignored, so at dnEnd NewX and NewY still give the place of the last
// move.
void TDragHandleList::MouseUpAt(int, int) {
  switch (FStatus) {
    case TDragStatus::dsNone:
      return;
    case TDragStatus::dsPreDrag:
      if (FCurrent) Notify(TDragNotice::dnClick);
      break;
    case TDragStatus::dsDragging:
      FHost.SetDragCursor(TDragCursor::dcDefault);
      if (FCurrent) Notify(TDragNotice::dnEnd);
      break;
  }
  // Reset only after the notice, so the handler still sees the status the release ended.
  FStatus = TDragStatus::dsNone;
  DropDetached();
}

void TDragHandleList::CancelDrag() {
  FHost.SetDragCursor(TDragCursor::dcDefault);
  FStatus = TDragStatus::dsNone;
  Notify(TDragNotice::dnCancel);
  DropDetached();
}
