#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TPaddock;
class TPaddockList;
class TPastoralBlock;
class TUndoObject;

// What the paddock page and its two dialogs show and do, free of any widget: the area texts and warnings, which
// paddock list a selection shows, the structural commands New, Duplicate and Delete with their undo entries, the
// new-paddock question and the assignment dialog's captions, sums and move. Areas in ha.
namespace paddock_sheet {

// An area as the page writes it: rounded to tenths (halves to even), written "0.0 ha" and then without its first
// ".0", so whole hectares show without decimals ("40 ha", "48.3 ha", "0 ha").
std::string AreaText(float AArea);
// "Total Area: " and the area text of the list's total.
std::string TotalAreaCaption(float ATotal);
// The block page's warning when the rounded totals differ: "Total paddock area is less than block area (50 ha)."
// or "... is greater than ..."; empty when both round to the same tenths.
std::string AreaWarning(float APaddockTotal, float ABlockArea);

// The paddocks a selection shows, by its code: a pastoral block's own ('B'), the unassigned paddocks of a farm's
// current plan ('F') or of a plan ('P'); none for any other object.
TPaddockList* ListOf(TUndoObject* AObject);
// How many unassigned paddocks New offers to assign: those of a pastoral block's own plan (the ones the assignment
// dialog lists); 0 for any other selection, whose page lists the unassigned paddocks itself and has no block to
// assign them to.
int UnassignedCountFor(TUndoObject* AObject);

// The three commands each take a snapshot of the farm and add one undo entry first ("Add" and "Paddock", or
// "Duplicate" or "Delete" and the paddock's name).
// New: a paddock named "Paddock" and the first number from 1 no paddock of the list bears.
TPaddock* AddNewPaddock(TPaddockList& AList);
// Duplicate: a copy of ASource in its list with fresh identity stamps, named from the source's name less its trailing
// blanks and digits and the first free number from 1 ("North 3" gives "North 1" when that is free).
TPaddock* DuplicatePaddock(TPaddockList& AList, const TPaddock& ASource);
// Delete: APaddock leaves the list; returns the paddock to select next, the one now at its place, else the last,
// else none. A paddock not in the list changes nothing and stays the selection.
TPaddock* DeletePaddock(TPaddockList& AList, TPaddock& APaddock);

// The new-paddock question: "1 paddock is already defined, but not assigned to any block.", "3 paddocks are ...".
std::string UnassignedPrompt(int ACount);

// The assignment dialog. A row's caption: the name and the area "0.0" in brackets ("Creek (7.5 ha)").
std::string AssignCaption(const TPaddock& APaddock);
// The ticked area is summed in ten-thousandths of a hectare, each area rounded (halves to even) as it is added.
int64_t AddTickedArea(int64_t ASum, float AArea);
// "1 paddock selected.", "2 paddocks selected."; empty for none.
std::string TickedCountText(int ACount);
// "(15.5 ha)" from the sum in ten-thousandths; empty for none ticked.
std::string TickedAreaText(int ACount, int64_t ASum);
// Moves each paddock, in order, from its plan's unassigned list into the block: a copy (name, area, identities and
// everything else) is added to the block's paddocks and the paddock is deleted from the plan's list. Records no undo
// entry of its own.
void AssignPaddocks(TPastoralBlock& ABlock, const std::vector<TPaddock*>& APaddocks);

}  // namespace paddock_sheet
