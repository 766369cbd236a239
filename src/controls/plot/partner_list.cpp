/*
 * Keeps guarded pointers to drag panels; an index outside the list throws.
 */
#include "controls/plot/partner_list.h"

#include "controls/plot/drag_panel.h"

void TPartnerList::Add(TDragPanel* APanel) { FList.emplace_back(APanel); }

TDragPanel* TPartnerList::GetPartner(int AIndex) const { return FList.at(static_cast<size_t>(AIndex)).data(); }
