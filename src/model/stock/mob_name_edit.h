#pragma once

#include <string>
#include <string_view>
#include <vector>

class TMob;
class TMobEvent;

// The rules of the dialogs that edit a mob's names month by month, as plain C++ over the model.
namespace mob_names {

// The ditto mark: a month whose name is inherited from the months before shows it, and typing it alone clears the
// month's own name.
inline constexpr std::string_view kDitto = "\"";

// The value stored for a typed name: trimmed; a lone ditto mark is no name of its own (empty); a first letter a-z is
// raised ("ewes" -> "Ewes").
std::string TidyName(std::string_view AText);

// The warning before renaming a mob whose transfers lead to farms that are not open: for one farm "Renaming this mob
// may break existing transfers between it and <farm>. To avoid this, click Cancel and load <farm> before renaming this
// mob.", for several "... and the following unloaded farms: <AListText>. To avoid this, click Cancel and load the other
// farms before renaming this mob." (the caller joins the names its own way); empty for none.
std::string UnloadedFarmsWarning(const std::vector<std::string>& AFarms, const std::string& AListText);

// The events at the other end of the mob's resolved transfers out and in, and with AWeanIn of its wean-in events too,
// in the order of the mob's events (a partner met twice is listed twice).
std::vector<TMobEvent*> FindPartnerEvents(const TMob& AMob, bool AWeanIn);

// Points each partner's reference to this mob at it, under the mob's most recent name at the partner's month.
void PointPartnersAt(TMob& AMob, const std::vector<TMobEvent*>& APartners);

}  // namespace mob_names
