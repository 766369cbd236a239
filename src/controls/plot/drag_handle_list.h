#pragma once

#include <memory>
#include <vector>

#include "controls/plot/drag_handle.h"

class TPlotFrame;

// Where a drag stands: no drag, pressed on a handle but not yet moved more than 2 pixels, or dragging.
enum class TDragStatus { dsNone, dsPreDrag, dsDragging };
// The cursors a drag shows: the default, left-right sizing over vertical lines, up-down sizing over horizontal ones.
enum class TDragCursor { dcDefault, dcLeftRight, dcUpDown };
// The notices of a drag on the panel it happened on.
enum class TDragNotice { dnStart, dnMove, dnEnd, dnClick, dnCancel };

// What a handle list needs of the panel that owns it: its plot (the axes' pixel ends for line handles), its cursor
// and its drag notices.
class TDragHandleHost {
public:
  virtual ~TDragHandleHost() = default;
  virtual TPlotFrame& HandlePlot() = 0;
  virtual void SetDragCursor(TDragCursor ACursor) = 0;
  virtual void DragNotice(TDragNotice ANotice) = 0;
};

// The handles of one drag panel, which it owns, and the state machine that follows the mouse over them. The owner
// rebuilds the handles at each paint while no drag runs. When they are cleared during a drag anyway (a repaint the
// owner did not hold off), the picked-up handle is kept aside, still owned here and still Current, until the drag is
// over, so the drag's notices can read it; HandleAt and GetHandle see only the new handles. Raises nothing.
class TDragHandleList {
public:
  explicit TDragHandleList(TDragHandleHost& AHost) : FHost(AHost) {}
  TDragHandleList(const TDragHandleList&) = delete;
  TDragHandleList& operator=(const TDragHandleList&) = delete;

  TDragHandleHost& Host() const { return FHost; }
  TPlotFrame& Plot() const { return FHost.HandlePlot(); }

  // A new handle, appended.
  TDragHandle& Add();
  // Frees the handles, last first; the picked-up one is kept aside while a drag runs.
  void Clear();
  TDragHandle& GetHandle(int AIndex) { return *FList.at(static_cast<size_t>(AIndex)); }
  int Count() const { return static_cast<int>(FList.size()); }
  bool Any() const { return !FList.empty(); }
  // The last handle; none when there is none.
  TDragHandle* Last() { return FList.empty() ? nullptr : FList.back().get(); }
  // The first handle in list order near the point; none when there is none.
  TDragHandle* HandleAt(int AX, int AY) const;

  // The handle picked up by the last press; none when the press hit no handle.
  TDragHandle* Current() const { return FCurrent; }
  TDragStatus Status() const { return FStatus; }
  int MouseDownX() const { return FDownX; }
  int MouseDownY() const { return FDownY; }
  int MouseX() const { return FMouseX; }
  int MouseY() const { return FMouseY; }

  void MouseDownAt(int AX, int AY);
  void MouseMoveAt(int AX, int AY);
  void MouseUpAt(int AX, int AY);
  void CancelDrag();

private:
  void Notify(TDragNotice ANotice);
  // Once the drag is over: the handle kept aside goes, and with it Current when it was that handle.
  void DropDetached();

  TDragHandleHost& FHost;
  std::vector<std::unique_ptr<TDragHandle>> FList;
  std::unique_ptr<TDragHandle> FDetached;  // the picked-up handle, cleared from the list during its drag
  TDragHandle* FCurrent = nullptr;          // in FList or FDetached
  TDragStatus FStatus = TDragStatus::dsNone;
  int FNotifying = 0;  // notices running; a clear then keeps the picked-up handle too
  int FDownX = 0;      // pixels
  int FDownY = 0;
  int FMouseX = 0;
  int FMouseY = 0;
};
