#pragma once

#include <string>

class QCheckBox;
class QWidget;
class TCustomPanel;
class TEditPanel;
class TNumPanel;

// How the property pages lay out their cards: a card is a panel with its heading in bold at the top left and one
// field per row below it, 25 pixels apart; the card list later shrinks each card to what it holds. Sizes are pixels.
namespace property_cards {

constexpr int kRowHeight = 25;
constexpr int kFieldHeight = 21;
constexpr int kFieldLeft = 8;

// A card on AParent headed AHeading.
TCustomPanel* NewCard(QWidget* AParent, const std::string& AHeading);
// The top of row ARow of a card (row 0 right below the heading).
int RowTop(int ARow);
// Puts AField in row ARow of its card with the caption and the widths given.
void PlaceField(TEditPanel& AField, const std::string& ACaption, int ARow, int AWidth, int ACaptionWidth);
// A number field in row ARow of ACard with its suffix and decimals.
TNumPanel* NewNum(TCustomPanel* ACard, const std::string& ACaption, int ARow, const std::string& ASuffix,
                  int ADecimals, int AWidth, int ACaptionWidth);
// A check box in row ARow of ACard.
QCheckBox* NewCheck(TCustomPanel* ACard, const std::string& ACaption, int ARow, int AWidth);

// Cuts every field, check box and notes box on AFrame off from AFrame's handlers. A page calls it first in its
// destructor: a field that loses the focus while the widgets are torn down validates, and must not reach a page that
// is half destroyed.
void DetachFields(QWidget& AFrame);

}  // namespace property_cards
