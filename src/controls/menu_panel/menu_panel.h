#pragma once

#include <QPoint>
#include <QSize>
#include <Qt>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/base/custom_panel.h"
#include "controls/grid/flat_scroll_bar.h"
#include "platform/canvas/bitmap.h"
#include "platform/canvas/image_list.h"

class TMenuPanel;
class TMenuPanelItem;
class TQtCanvas;

// Row styles of a menu panel.
enum TMenuItemStyle : uint8_t { isNormal = 0, isDivider = 1, isHeader = 2, isFlushHeader = 3 };
// How selected rows look while the panel's drawing surface has no focus.
enum TSelectionStyle { ssDimmed = 0, ssHighlight = 1, ssNone = 2 };

// The frame of a row or cell in the drawing surface's pixels.
struct TMenuPanelRect {
  int Bottom = 0;
  int Left = 0;
  int Right = 0;
  int Top = 0;

  int Height() const { return Bottom - Top; }
  int Width() const { return Right - Left; }
  int XMid() const { return (Left + Right) / 2; }
  int YMid() const { return (Top + Bottom) / 2; }
};

// A value that follows the same value of the parent row until it is set.
class TChildInt {
public:
  explicit TChildInt(const TChildInt* AParent = nullptr) : FParent(AParent) {}
  int32_t Value() const { return FInherit && FParent ? FParent->Value() : FValue; }
  void SetValue(int32_t AValue) {
    FValue = AValue;
    FInherit = false;
  }
  void Reset() { FInherit = true; }
  bool Inherits() const { return FInherit; }

private:
  const TChildInt* FParent;
  bool FInherit = true;
  int32_t FValue = 0;
};
using TChildField = TChildInt;

// A text record of a row (size, bold, following the parent's); drawing does not consult it.
class TMenuPanelText {
public:
  explicit TMenuPanelText(TMenuPanelItem* AParent) : FParent(AParent) {}
  int GetSize() const { return FSize; }
  void SetSize(int ASize) {
    FSize = ASize;
    FUseParent = false;
  }
  bool GetBold() const { return FBold; }
  void SetBold(bool ABold) {
    FBold = ABold;
    FUseParent = false;
  }
  bool UseParent() const { return FUseParent; }
  TMenuPanelItem* Parent() const { return FParent; }

private:
  TMenuPanelItem* FParent;
  int FSize = 8;
  bool FBold = false;
  bool FUseParent = true;
};

using TMenuItemEvent = std::function<void(TMenuPanelItem* ASender)>;
using TMenuPanelEvent = std::function<void(TMenuPanel* ASender)>;

// One row of a menu panel, or one cell of a row: its children are its cells (or child rows), laid out across its
// width. It owns its children; Data is the caller's and never owned. Setters store and, only on a change, mark the
// panel's layout stale and repaint.
class TMenuPanelItem {
public:
  TMenuPanelItem(TMenuPanel* APanel, TMenuPanelItem* AParent);
  ~TMenuPanelItem();
  TMenuPanelItem(const TMenuPanelItem&) = delete;
  TMenuPanelItem& operator=(const TMenuPanelItem&) = delete;

  // Children.
  TMenuPanelItem* Add(const std::string& ACaption = "");
  TMenuPanelItem* Insert(int AIndex, const std::string& ACaption = "");
  void Clear();
  int Count() const { return static_cast<int>(FItems.size()); }
  bool Any() const { return !FItems.empty(); }
  // std::out_of_range outside 0 .. Count() − 1.
  TMenuPanelItem* Items(int AIndex) const;
  int IndexOf(const TMenuPanelItem* AItem) const;
  int SelCount() const;
  TMenuPanelItem* FirstSelectable();
  TMenuPanelItem* FirstSelected();
  bool AnySelectable() { return FirstSelectable() != nullptr; }
  bool CanSelect() const;
  bool IsFirst() const;
  bool IsLast() const;
  TMenuPanelItem* NextItem() const;
  TMenuPanelItem* PrevItem() const;
  TMenuPanelItem* Parent() const { return FParent; }
  TMenuPanel* Panel() const { return FPanel; }

  // Geometry.
  int Height() const;
  int YMid1() const;
  bool XInRange(int AX) const { return AX >= FFrame.Left && AX < FFrame.Right; }
  bool YInRange(int AY) const { return AY > FFrame.Top && AY < FFrame.Bottom; }
  bool YInRangeOrBelow(int AY) const { return AY > FFrame.Top; }
  bool IsNearTo(int AX, int AY) const;
  TMenuPanelRect& Frame() { return FFrame; }
  const TMenuPanelRect& Frame() const { return FFrame; }
  TMenuPanelItem* SelectableItemAt(int AX, int AY);
  TMenuPanelItem* ClickableItemAt(int AX, int AY);
  TMenuPanelItem* ExpandableItemAt(int AX, int AY);
  // Lays the cells out across this row's frame.
  void Rebuild();
  void Draw(TQtCanvas& ACanvas);

  // Selection and events.
  bool GetSelected() const { return FSelected; }
  void SetSelected(bool ASelected);
  void DeselectAllExcept(const TMenuPanelItem* AItem);
  void MakeVisible();
  void DoOnSelect(TMenuPanelItem* AItem);
  void DoOnExpand(TMenuPanelItem* AItem);
  void DoOnCtrlClick(TMenuPanelItem* AItem);
  bool HasCtrlClick() const;
  void DoOnCheck();

  // Colours.
  TColour ColorBack() const;
  TColour ColorText() const;
  TColour ColorPost() const;
  TColour GetColor() const { return static_cast<TColour>(FColor.Value()); }
  void SetColor(TColour AColor);
  int GetSize() const { return FSize.Value(); }
  void SetSize(int ASize) { FSize.SetValue(ASize); }
  void SetColorText(TColour AColor);
  void SetColorPost(TColour AColor);
  bool GetParentColorText() const { return FParentColorText; }
  void SetParentColorText(bool AValue) { Change(FParentColorText, AValue); }
  bool GetParentColorPost() const { return FParentColorPost; }
  void SetParentColorPost(bool AValue) { Change(FParentColorPost, AValue); }

  // Properties.
  TMenuItemStyle GetStyle() const { return FStyle; }
  void SetStyle(TMenuItemStyle AStyle);
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& AValue) { Change(FCaption, AValue); }
  const std::string& GetSubCaption() const { return FSubCaption; }
  void SetSubCaption(const std::string& AValue) { Change(FSubCaption, AValue); }
  bool GetHighlighted() const { return FHighlighted; }
  void SetHighlighted(bool AValue);
  bool GetArrow() const { return FArrow; }
  void SetArrow(bool AValue) { Change(FArrow, AValue); }
  bool GetBevel() const { return FBevel; }
  void SetBevel(bool AValue) { Change(FBevel, AValue); }
  bool GetCanDrag() const { return FCanDrag; }
  void SetCanDrag(bool AValue) { Change(FCanDrag, AValue); }
  bool GetCentred() const { return FCentred; }
  void SetCentred(bool AValue) { Change(FCentred, AValue); }
  bool GetCheckBox() const { return FCheckBox; }
  void SetCheckBox(bool AValue) { Change(FCheckBox, AValue); }
  bool GetChecked() const { return FChecked; }
  void SetChecked(bool AValue) { Change(FChecked, AValue); }
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool AValue) { Change(FEnabled, AValue); }
  bool GetExpandable() const { return FExpandable; }
  void SetExpandable(bool AValue) { Change(FExpandable, AValue); }
  bool GetExpandEnabled() const { return FExpandEnabled; }
  void SetExpandEnabled(bool AValue) { Change(FExpandEnabled, AValue); }
  bool GetExpanded() const { return FExpanded; }
  void SetExpanded(bool AValue) { Change(FExpanded, AValue); }
  bool GetExpandOnClick() const { return FExpandOnClick; }
  void SetExpandOnClick(bool AValue) { Change(FExpandOnClick, AValue); }
  const TBitmap* GetGlyph() const { return FGlyph.get(); }
  // The row keeps a copy of the picture.
  void SetGlyph(const TBitmap& AGlyph);
  bool GetGlyphExt() const { return FGlyphExt; }
  void SetGlyphExt(bool AValue) { FGlyphExt = AValue; }
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int AValue) { Change(FImageIndex, AValue); }
  int GetMargin() const { return FMargin; }
  void SetMargin(int AValue) { Change(FMargin, AValue); }
  float GetRelSize() const { return FRelSize; }
  void SetRelSize(float AValue) { Change(FRelSize, AValue); }
  // The least width in pixels the row gives this item when its share by RelSize is narrower (0: none); items
  // without one share what is left.
  int GetMinWidth() const { return FMinWidth; }
  void SetMinWidth(int AValue) { Change(FMinWidth, AValue); }
  // The width in pixels that shows the caption whole: margin, picture, text and sort arrow.
  int CaptionWidth() const;
  bool GetBold() const { return FBold; }
  void SetBold(bool AValue) { Change(FBold, AValue); }
  bool GetItalic() const { return FItalic; }
  void SetItalic(bool AValue) { Change(FItalic, AValue); }
  bool GetUnderline() const { return FUnderline; }
  void SetUnderline(bool AValue) { Change(FUnderline, AValue); }
  bool GetStrikeOut() const { return FStrikeOut; }
  void SetStrikeOut(bool AValue) { Change(FStrikeOut, AValue); }
  bool GetSelectable() const { return FSelectable; }
  void SetSelectable(bool AValue) { Change(FSelectable, AValue); }
  bool GetSortArrow() const { return FSortArrow; }
  void SetSortArrow(bool AValue) { Change(FSortArrow, AValue); }
  bool GetSortReverse() const { return FSortReverse; }
  void SetSortReverse(bool AValue) { Change(FSortReverse, AValue); }
  bool GetGrayed() const { return FGrayed; }
  void SetGrayed(bool AValue) { Change(FGrayed, AValue); }
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool AValue) { Change(FVisible, AValue); }
  uint8_t GetNoFocusSelStyle() const { return FNoFocusSelStyle; }
  void SetNoFocusSelStyle(uint8_t AValue) { FNoFocusSelStyle = AValue; }
  void* GetData() const { return FData; }
  void SetData(void* AData) { FData = AData; }
  TMenuPanelText& Text() { return FText; }

  TMenuItemEvent OnCheck;
  TMenuItemEvent OnClick;
  TMenuItemEvent OnDblClick;  // kept for callers; the control does not raise it
  TMenuItemEvent OnCtrlClick;
  TMenuItemEvent OnSelect;
  TMenuItemEvent OnExpand;

private:
  template <class T>
  void Change(T& AField, const T& AValue) {
    if (AField == AValue) return;
    AField = AValue;
    Touch();
  }
  void Touch();
  void RecolorChildren(TColour AOld, TColour ANew);
  void DrawNormal(TQtCanvas& ACanvas);
  void DrawDivider(TQtCanvas& ACanvas);
  void DrawHeader(TQtCanvas& ACanvas);
  void DrawFlushHeader(TQtCanvas& ACanvas);
  void DrawExpandTriangle(TQtCanvas& ACanvas);
  // The header band (top and bottom) of a header row.
  std::pair<int, int> HeaderBand() const;

  std::vector<std::unique_ptr<TMenuPanelItem>> FItems;
  bool FArrow = false;
  bool FBevel = false;
  bool FCanDrag = false;
  std::string FCaption;
  bool FCentred = false;
  bool FCheckBox = false;
  bool FChecked = false;
  TChildInt FColor;
  TChildInt FSize;
  TColour FColorPost = 0;
  bool FEnabled = true;
  bool FExpandable = false;
  bool FExpandEnabled = true;
  bool FExpanded = false;
  bool FExpandOnClick = false;
  TMenuPanelRect FFrame;
  std::unique_ptr<TBitmap> FGlyph;
  bool FGlyphExt = false;
  bool FHighlighted = false;
  int FImageIndex = -1;
  int FMargin = 0;
  TMenuItemStyle FStyle = isNormal;
  TMenuPanelItem* FParent;
  TMenuPanel* FPanel;
  float FRelSize = 1.0f;
  int FMinWidth = 0;
  bool FBold = false;
  bool FItalic = false;
  bool FUnderline = false;
  bool FSelectable = true;
  bool FSelected = false;
  bool FSortArrow = false;
  bool FSortReverse = false;
  bool FStrikeOut = false;
  std::string FSubCaption;
  void* FData = nullptr;
  bool FGrayed = false;
  bool FParentColorText = true;
  bool FParentColorPost = true;
  TColour FColorText = 0;
  bool FVisible = true;
  uint8_t FNoFocusSelStyle = 0;
  TMenuPanelText FText;
};

// The one drag state of all menu panels: a mouse-down on a draggable row arms it, a move of more than 2 pixels starts
// the drag (with the drag cursor), the release ends it. Handlers read the rows and positions here.
class TMenuPanelDrag {
public:
  enum class TDragStatus { dsNone = 0, dsPreDrag = 1, dsDragging = 2 };

  TDragStatus Status = TDragStatus::dsNone;
  TMenuPanelItem* Current = nullptr;
  TMenuPanelItem* Dest = nullptr;
  int MouseDownX = 0;
  int MouseDownY = 0;
  int MousePosX = 0;
  int MousePosY = 0;

  // Back to no drag (restoring the cursor when a drag was under way).
  void Reset();
  void StartDragging();
  // Forgets references to a row that is going away.
  void Forget(const TMenuPanelItem* AItem);
};

// The drag state shared by every menu panel.
TMenuPanelDrag& MenuPanelDrag();

// The flat scroll bar of the menu panel: no bevels, 16 wide, LargeChange 100 and SmallChange 20; OnScroll is raised
// for the wheel's absolute moves, OnEnter when it gains the focus.
class TMyFlatScrollBar : public TFlatScrollBar {
public:
  explicit TMyFlatScrollBar(QWidget* AParent = nullptr);

  void Scroll(int AScrollCode, int& AScrollPos);

  std::function<void(int AScrollCode, int& AScrollPos)> OnScroll;
  std::function<void()> OnEnter;

protected:
  void focusInEvent(QFocusEvent* AEvent) override;
};

// The focusable drawing surface of a menu panel: paints the rows and takes the mouse, wheel and keys.
class TMenuPanelDraw : public TCustomPanel {
public:
  explicit TMenuPanelDraw(TMenuPanel* AParent);

protected:
  void Paint(TQtCanvas& ACanvas) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void wheelEvent(QWheelEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;

private:
  TMenuPanel* FParent;
};

// The program's own list control: an owner-drawn, vertically scrolling column of rows with cells, images, check boxes,
// expandable rows, single or multiple selection, keys, wheel and row dragging.
class TMenuPanel : public TCustomPanel {
public:
  static constexpr int kScrollCodePosition = 4;  // the scroll code of an absolute move

  explicit TMenuPanel(QWidget* AParent = nullptr);
  ~TMenuPanel() override;

  TMenuPanelItem* Add(const std::string& ACaption);
  TMenuPanelItem* Add1(const std::string& ACaption, TMenuItemStyle AStyle, int AImageIndex);
  TMenuPanelItem* Add2(const std::string& ACaption, TColour ATextColor);
  TMenuPanelItem* AddDivider(const std::string& ACaption, TColour AColor);
  TMenuPanelItem* AddHeader(const std::string& ACaption, TColour AColor, TColour AColorText);
  TMenuPanelItem* AddNormal(const std::string& ACaption, TColour AColor, int AImageIndex);
  TMenuPanelItem* Insert(int AIndex, const std::string& ACaption);
  void Clear();
  int Count() const { return FMaster->Count(); }
  bool Any() const { return FMaster->Any(); }
  TMenuPanelItem* Items(int AIndex) const { return FMaster->Items(AIndex); }
  int IndexOf(const TMenuPanelItem* AItem) const { return FMaster->IndexOf(AItem); }
  bool AnySelected() const;
  bool AnySelectable() { return FMaster->AnySelectable(); }
  TMenuPanelItem* FirstSelectable() { return FMaster->FirstSelectable(); }
  TMenuPanelItem* FirstSelected() { return FMaster->FirstSelected(); }
  TMenuPanelItem* ItemAt(int AX, int AY) const;
  TMenuPanelItem* ItemAtOrAbove(int AX, int AY) const;
  std::string LongestCaption() const;
  int Offset() const;
  bool ScrollV() const;
  bool ScrollH() const { return false; }
  void SetColor(TColour AColor);
  void Rebuild();
  void Touch();
  bool Intact() const { return FIntact; }
  int RequiredHeight() const { return FRequiredHeight; }
  TMenuPanelItem& Master() { return *FMaster; }
  TMyFlatScrollBar& ScrollBar() { return *FScrollBar; }
  TMenuPanelDraw& Inner() { return *FInner; }
  // The height of a row of a style at the panel's font size (AFirst: the first of its siblings).
  int RowHeight(TMenuItemStyle AStyle, bool AFirst) const;
  int TextWidthOf(const std::string& ACaption) const;

  bool GetMultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool AValue) { FMultiSelect = AValue; }
  bool GetCanSelectInvisible() const { return FCanSelectInvisible; }
  void SetCanSelectInvisible(bool AValue) { FCanSelectInvisible = AValue; }
  TSelectionStyle GetNoFocusSelStyle() const { return FNoFocusSelStyle; }
  void SetNoFocusSelStyle(TSelectionStyle AStyle);
  bool JustExpanded() const { return FJustExpanded; }
  Qt::KeyboardModifiers ShiftState() const { return FShiftState; }
  TMenuPanelItem* LastSel() const { return FLastSel; }
  TMenuPanelItem* LastClicked() const { return FLastClicked; }
  const TImageList* GetImages() const { return FImages; }
  void SetImages(const TImageList* AImages);
  // Whether the drawing surface has the focus (rows then highlight in clHighlight).
  bool Focused() const;

  void SelectByName(const std::string& AName);
  void SelectNext(bool AExtend);
  void SelectPrevious(bool AExtend);

  // Input on the drawing surface, in its pixels.
  void MouseDown(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int AX, int AY);
  void MouseMove(int AX, int AY);
  void MouseUp(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int AX, int AY);
  void Wheel(int ADelta);
  void KeyUp(int AKey, Qt::KeyboardModifiers AShift);
  void DblClick();

  // A row is going away: no reference to it may stay.
  void ForgetItem(const TMenuPanelItem* AItem);
  void NoteSelected(TMenuPanelItem* AItem) { FLastSel = AItem; }

  TMenuItemEvent OnCheck;
  TMenuItemEvent OnExpand;
  TMenuItemEvent OnSelect;
  TMenuItemEvent OnCtrlClick;
  TMenuItemEvent OnClick;  // Sender is the clicked row
  TMenuPanelEvent OnSelChanged;
  TMenuPanelEvent OnDblClick;
  std::function<void(TMenuPanel* ASender, int& AKey, Qt::KeyboardModifiers AShift)> OnKeyUp;
  TMenuPanelEvent OnDragStart;
  TMenuPanelEvent OnDragMove;
  TMenuPanelEvent OnDragEnd;
  TMenuPanelEvent OnDragClick;

protected:
  void Paint(TQtCanvas& ACanvas) override;
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void ScrollChanged();

  std::unique_ptr<TMenuPanelItem> FMaster;
  const TImageList* FImages = nullptr;
  bool FIntact = false;
  int FRequiredHeight = 0;
  bool FMultiSelect = false;
  TMenuPanelItem* FLastSel = nullptr;
  TMyFlatScrollBar* FScrollBar;  // owned by the widget
  TMenuPanelDraw* FInner;        // owned by the widget
  Qt::KeyboardModifiers FShiftState;
  TSelectionStyle FNoFocusSelStyle = ssDimmed;
  TMenuPanelItem* FLastClicked = nullptr;
  bool FCanSelectInvisible = false;
  bool FJustExpanded = false;
  bool FClearing = false;
  QSize FLaidOutSize;  // the panel's size at the last layout
};
