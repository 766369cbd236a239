#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma text, as string lists read and write it: items separated by commas; blanks (any character up to the space)
// also separate items outside quotes. An item in double quotes may hold commas and blanks, a doubled quote standing
// for one quote. A comma at the very end adds an empty item.
std::vector<std::string> SplitCommaText(std::string_view AText);
// The same split with ASeparator in place of the comma (the pasture meter's summary is "|"-separated).
std::vector<std::string> SplitDelimitedText(std::string_view AText, char ASeparator);

// Items joined by ","; an item holding a blank, a control character, a comma or a double quote is put in double
// quotes with its quotes doubled. A list of one empty item gives "" (two quotes); other empty items give nothing
// between their commas.
std::string JoinCommaText(const std::vector<std::string>& AItems);
