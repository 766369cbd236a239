#pragma once

#include <cstdint>

class TDragHandleList;
class TQtCanvas;
class TUndoObject;

// What a handle stands for: a point, a vertical line at X (moved across) or a horizontal line at Y (moved up and
// down).
enum class TDragTarget { dtPoint, dtVLine, dtHLine };
// The directions the owner allows a handle to move; carried for the owner, not enforced.
enum class TDragDirection { ddVertical, ddHorizontal, ddBoth };
// How a point handle is drawn: a round dot, nested diamonds, or not at all.
enum class TDragHandleStyle { dsDefault, dsDiamond, dsInvisible };

// One thing on a plot the user can pick up and move, at a pixel position of the drag panel; owned by its list. The
// owner identifies it by its tags, code and model object.
class TDragHandle {
public:
  explicit TDragHandle(TDragHandleList& AParent) : FParent(AParent) {}
  TDragHandle(const TDragHandle&) = delete;
  TDragHandle& operator=(const TDragHandle&) = delete;

  TDragHandleList& Parent() const { return FParent; }

  int X = 0;  // pixels; a handle with a negative X or Y is not drawn
  int Y = 0;
  bool Selected = false;
  int32_t Tag0 = 0;
  int32_t Tag1 = 0;
  int32_t Code = 0;  // as a rule the index or code of the model value the handle moves
  TDragTarget Target = TDragTarget::dtPoint;
  TDragDirection Direction = TDragDirection::ddVertical;
  TUndoObject* Event = nullptr;  // the model object the handle stands for; not owned
  TDragHandleStyle Style = TDragHandleStyle::dsDefault;

  // Where the drag has taken the handle: its position moved by the mouse since the press.
  int NewX() const;
  int NewY() const;
  // A point within 11 pixels on both axes; a vertical line within 3 pixels in X, a horizontal one within 3 in Y.
  bool IsNearTo(int AX, int AY) const;
  // The handle on ACanvas: line handles across the list's plot, from one pixel end of the other axis to the other;
  // the canvas font is left at Arial 9 and the pen width restored.
  void Draw(TQtCanvas& ACanvas) const;

private:
  TDragHandleList& FParent;
};
