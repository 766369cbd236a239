#pragma once

class TStoreObject;
class TTextMeasurer;

// The widths of the name and area columns that the farm tree draws beside a plan's farmlets (the parent is a plan,
// code "P") or beside a farmlet's blocks (the parent is a farmlet, code "U"). The widths are measured with the text
// measurer the tree hands over just before it reads them, and kept until Touch. Under any other parent nothing is
// measured and the widths stay as they were. Without a measurer nothing is measured either: the widths read 0 and
// are measured on the next read that has one. Not stored, not undoable; the parent owns it.
class TTreeViewUtil {
public:
  explicit TTreeViewUtil(TStoreObject* AParent) : FParent(AParent) {}

  TTextMeasurer* GetCanvas() const { return FCanvas; }
  void SetCanvas(TTextMeasurer* ACanvas) { FCanvas = ACanvas; }
  int GetMaxNameWidth();  // pixels
  int GetMaxAreaWidth();  // pixels
  bool GetWidthsIntact() const { return FWidthsIntact; }
  void Touch() { FWidthsIntact = false; }

private:
  void Measure();
  void MeasureFarmlets();
  void MeasureBlocks();
  void Raise(int ANameWidth, int AAreaWidth);

  int FMaxNameWidth = 0;  // pixels
  int FMaxAreaWidth = 0;  // pixels
  bool FWidthsIntact = false;
  TStoreObject* FParent;  // not owned
  TTextMeasurer* FCanvas = nullptr;  // not owned
};
