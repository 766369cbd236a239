#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls/grid/cell_frame.h"
#include "controls/grid/report_cell_edit.h"
#include "platform/canvas/bitmap.h"

// The full description of one cell as a band's OnGetCell callback writes it: style and state, alignment, colours,
// font, spans, number formatting, buttons, border and the list of items. The grid reuses one object for every cell:
// before each callback it writes the address, calls Reset and sets the read-only flags of the occasion (Preview,
// Selected, Focused, the printing rows and pages), so a callback starts from the defaults every time; only Tag,
// ItemIndex, MinDate and MaxDate carry over from the previous cell. Colours are Windows colour values and may be
// system colours, resolved when painted.
class TReportCell : public TReportCellEdit {
public:
  explicit TReportCell(TQuorReport* AReport);

  // The defaults below; the address, ItemIndex, MinDate, MaxDate, Tag, Focused, EditorVisible, PageNum and PageTot
  // stay as they were.
  virtual void Reset();

  // Blank when BlankZero and exactly 0 (also -0.0); otherwise formatted by Format, or by a pattern built from
  // Decimals (negative: a count of significant digits). RangeErr follows the range either way.
  void SetAsFloat(double AValue) override;
  // The plain decimal digits, no grouping; blank when BlankZero and 0.
  void SetAsInteger(int AValue) override;

  // Text, or when that is empty and the cell is no list, the items each followed by a blank; trimmed.
  std::string MultiLineText() const;
  // MultiLineText without any ",".
  std::string CommaFreeText() const;
  // "#RRGGBB" of Color, a system colour resolved first.
  std::string HTMLColor() const;
  // Whether the cell shows a drop-down or ellipsis button: a button style or flag, shown on screen, while selected
  // or not HideControl, and not HideButton. A tick box alone has none.
  bool HasButton() const;

  TCellAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TCellAlignment AAlignment) { FAlignment = AAlignment; }
  bool Bevel() const { return FBevel; }
  void SetBevel(bool ABevel) { FBevel = ABevel; }
  bool BlankZero() const { return FBlankZero; }
  void SetBlankZero(bool ABlankZero) { FBlankZero = ABlankZero; }
  bool Bold() const { return FBold; }
  void SetBold(bool ABold) { FBold = ABold; }
  bool ButtonEnabled() const { return FButtonEnabled; }
  void SetButtonEnabled(bool AEnabled) { FButtonEnabled = AEnabled; }
  TColour Color() const { return FColor; }
  void SetColor(TColour AColor) { FColor = AColor; }
  int ColSpan() const { return FColSpan; }
  void SetColSpan(int ASpan) { FColSpan = ASpan; }
  double ColWidth() const { return FColWidth; }  // relative; 0 or less hides the column
  void SetColWidth(double AWidth) { FColWidth = AWidth; }
  int Decimals() const { return FDecimals; }
  void SetDecimals(int ADecimals) { FDecimals = ADecimals; }
  bool DropDown() const { return FDropDown; }
  void SetDropDown(bool ADropDown) { FDropDown = ADropDown; }
  bool EditorVisible() const { return FEditorVisible; }
  void SetEditorVisible(bool AVisible) { FEditorVisible = AVisible; }  // the grid's
  bool Ellipsis() const { return FEllipsis; }
  void SetEllipsis(bool AEllipsis) { FEllipsis = AEllipsis; }
  bool FirstRow() const { return FFirstRow; }
  void SetFirstRow(bool AFirstRow) { FFirstRow = AFirstRow; }  // the grid's
  bool Focused() const { return FFocused; }
  void SetFocused(bool AFocused) { FFocused = AFocused; }  // the grid's
  TCellFrame& Frame() { return *FFrame; }
  const TCellFrame& Frame() const { return *FFrame; }
  bool GradientFill() const { return FGradientFill; }
  void SetGradientFill(bool AGradient) { FGradientFill = AGradient; }
  bool HideControl() const { return FHideControl; }
  void SetHideControl(bool AHide) { FHideControl = AHide; }
  bool Highlight() const { return FHighlight; }
  void SetHighlight(bool AHighlight) { FHighlight = AHighlight; }
  const std::string& HTMLID() const { return FHTMLID; }
  void SetHTMLID(const std::string& AID) { FHTMLID = AID; }
  bool Italic() const { return FItalic; }
  void SetItalic(bool AItalic) { FItalic = AItalic; }
  // The lines of a multi-line cell or the choices of a list cell (UTF-8).
  std::vector<std::string>& Items() { return FItems; }
  const std::vector<std::string>& Items() const { return FItems; }
  bool LastRow() const { return FLastRow; }
  void SetLastRow(bool ALastRow) { FLastRow = ALastRow; }  // the grid's
  bool NeedsList() const { return FNeedsList; }
  void SetNeedsList(bool ANeedsList) { FNeedsList = ANeedsList; }  // the grid's
  bool Opaque() const { return FOpaque; }
  void SetOpaque(bool AOpaque) { FOpaque = AOpaque; }
  bool OwnerDraw() const { return FOwnerDraw; }
  void SetOwnerDraw(bool AOwnerDraw) { FOwnerDraw = AOwnerDraw; }
  int PageNum() const { return FPageNum; }
  void SetPageNum(int APageNum) { FPageNum = APageNum; }  // the grid's
  int PageTot() const { return FPageTot; }
  void SetPageTot(int APageTot) { FPageTot = APageTot; }  // the grid's
  const std::string& Prefix() const { return FPrefix; }
  void SetPrefix(const std::string& APrefix) { FPrefix = APrefix; }
  bool Preview() const { return FPreview; }
  void SetPreview(bool APreview) { FPreview = APreview; }  // the grid's: false when printed or exported
  TColour RangeColor() const { return FRangeColor; }
  void SetRangeColor(TColour AColor) { FRangeColor = AColor; }
  double RangeMax() const { return FRangeMax; }
  void SetRangeMax(double AMax) { FRangeMax = AMax; }
  double RangeMin() const { return FRangeMin; }
  void SetRangeMin(double AMin) { FRangeMin = AMin; }
  bool RotateText() const { return FRotateText; }
  void SetRotateText(bool ARotate) { FRotateText = ARotate; }
  int RowSpan() const { return FRowSpan; }
  void SetRowSpan(int ASpan) { FRowSpan = ASpan; }
  bool Selected() const { return FSelected; }
  void SetSelected(bool ASelected) { FSelected = ASelected; }  // the grid's
  bool Shaded() const { return FShaded; }
  void SetShaded(bool AShaded) { FShaded = AShaded; }
  bool ShrinkText() const { return FShrinkText; }
  void SetShrinkText(bool AShrink) { FShrinkText = AShrink; }
  int Size() const { return FSize; }  // points
  void SetSize(int ASize) { FSize = ASize; }
  int SortMarker() const { return FSortMarker; }  // 0 none, above 0 downward, below 0 upward
  void SetSortMarker(int AMarker) { FSortMarker = AMarker; }
  TCellState State() const { return FState; }
  // Also enables the drop-down glyph exactly for an editable cell.
  void SetState(TCellState AState);
  TCellStyle Style() const { return FStyle; }
  void SetStyle(TCellStyle AStyle) { FStyle = AStyle; }
  const std::string& Suffix() const { return FSuffix; }
  void SetSuffix(const std::string& ASuffix) { FSuffix = ASuffix; }
  int Tag() const { return FTag; }
  void SetTag(int ATag) { FTag = ATag; }
  TColour TextColor() const { return FTextColor; }
  void SetTextColor(TColour AColor) { FTextColor = AColor; }
  bool Underline() const { return FUnderline; }
  void SetUnderline(bool AUnderline) { FUnderline = AUnderline; }
  const std::string& WideStr() const { return FWideStr; }
  void SetWideStr(const std::string& AWideStr) { FWideStr = AWideStr; }
  bool HideButton() const { return FHideButton; }
  void SetHideButton(bool AHide) { FHideButton = AHide; }
  const std::string& Prompt() const { return FPrompt; }
  void SetPrompt(const std::string& APrompt) { FPrompt = APrompt; }

private:
  // The number pattern of SetAsFloat for AValue.
  std::string FloatFormat(double AValue) const;

  TCellAlignment FAlignment = caCenter;
  bool FBevel = false;
  bool FBlankZero = false;
  bool FBold = false;
  bool FButtonEnabled = true;
  TColour FColor = 0xFFFFFF;
  int FColSpan = 1;
  double FColWidth = 1.0;
  int FDecimals = 0;
  bool FDropDown = false;
  bool FEditorVisible = false;
  bool FEllipsis = false;
  bool FFirstRow = false;
  bool FFocused = false;
  std::unique_ptr<TCellFrame> FFrame;
  bool FGradientFill = false;
  bool FHideControl = false;
  bool FHighlight = true;
  std::string FHTMLID;
  bool FItalic = false;
  std::vector<std::string> FItems;
  bool FLastRow = false;
  bool FNeedsList = false;
  bool FOpaque = true;
  bool FOwnerDraw = false;
  int FPageNum = 0;
  int FPageTot = 0;
  std::string FPrefix;
  bool FPreview = true;
  TColour FRangeColor = 0x0000FF;
  double FRangeMax = 1.0E38;
  double FRangeMin = -1.0E38;
  bool FRotateText = false;
  int FRowSpan = 1;
  bool FSelected = false;
  bool FShaded = false;
  bool FShrinkText = true;
  int FSize = 8;  // points
  int FSortMarker = 0;
  TCellState FState = csDisplay;
  TCellStyle FStyle = csText;
  std::string FSuffix;
  int FTag = 0;
  TColour FTextColor = 0x000000;
  bool FUnderline = false;
  std::string FWideStr = "123456";
  bool FHideButton = false;
  std::string FPrompt;
};
