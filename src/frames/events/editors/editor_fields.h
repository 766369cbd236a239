#pragma once

#include <initializer_list>
#include <string>

#include "platform/canvas/bitmap.h"

class QLabel;
class QWidget;
class TAcquireAge;
class TMissingSingle;
struct TPriceDisplay;
class TEditPanel;
class TListPanel;
class TNumPanel;
class TStringPanel;

// The fields of the stock-event editors, placed in pixels inside their column: a caption of ACaptionWidth on the
// left and the field box beside it, 21 pixels high.
inline constexpr int kEditorFieldHeight = 21;  // pixels
// The read-only colour of the editors' own fields (red 255, green 255, blue 224).
inline constexpr TColour kEditorReadOnlyColor = 0xE0FFFF;

TNumPanel* AddNumField(QWidget* AParent, int ALeft, int ATop, int ACaptionWidth, int AFieldWidth,
                       const std::string& ACaption, int ADecimals = 0, const std::string& ASuffix = "");
TListPanel* AddListField(QWidget* AParent, int ALeft, int ATop, int ACaptionWidth, int AFieldWidth,
                         const std::string& ACaption);
TStringPanel* AddTextField(QWidget* AParent, int ALeft, int ATop, int ACaptionWidth, int AFieldWidth,
                           const std::string& ACaption);

// The value grids of the shearing and velvetting editors: a row label, then the model's value, the actual value and
// the total side by side.
inline constexpr int kGridLabelWidth = 62;   // pixels
inline constexpr int kGridValueWidth = 38;   // pixels
inline constexpr int kGridModelLeft = 64;    // pixels
inline constexpr int kGridActualLeft = 103;  // pixels
inline constexpr int kGridTotalLeft = 142;   // pixels
QLabel* AddGridLabel(QWidget* AParent, int ALeft, int ATop, int AWidth, const std::string& AText);
TNumPanel* AddGridValue(QWidget* AParent, int ALeft, int ATop, int ADecimals, bool AReadOnly);

// Deletes the fields placed on AColumn, for an editor's destructor: a focused field loses the focus as it goes and
// may validate, and it must reach a whole editor then.
void DeleteFields(QWidget& AColumn);

// One row of a price block: the model's value, read-only, behind its caption, and beside it (2 pixels on) the actual
// value, which may be left blank.
void AddPriceRow(QWidget* AParent, int ATop, int ACaptionWidth, int AFieldWidth, const std::string& ACaption,
                 int ADecimals, TNumPanel*& AModel, TNumPanel*& AActual);
// Shows an acquisition's prices as its price display says: the actual field of the form typed last bold, the model's
// three prices (zeros when not bought on the market) and the actual ones (blank without one).
struct TPriceFields {
  TNumPanel* Model[3];   // per kg, per head, total
  TNumPanel* Actual[3];
};
void ShowAcquirePrices(const TPriceFields& AFields, const TAcquireAge& AGroup, const TPriceDisplay& ADisplay);

// The background of a comment box.
void SetCommentColor(QWidget& AComment, TColour AColor);

// Commits the field that has the focus, as leaving it would (a frame's tidy-up before the selection moves).
void ValidateFocused(std::initializer_list<TEditPanel*> AFields);
// Shows a value the user may leave blank: blank while missing; the field stays open to a blank.
void ShowMaybeMissing(TNumPanel& AField, float AValue, bool AMissing);
// Stores what a field that may be left blank holds: missing when blank, else its value.
void StoreMaybeMissing(TMissingSingle& AValue, TNumPanel& AField);
// Read-only fields in the editors' read-only colour while locked or imported, else in the button face colour.
void SetReadOnlyColors(std::initializer_list<TEditPanel*> AFields, bool AShared);
