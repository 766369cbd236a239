#pragma once

#include <string>
#include <vector>

class TNitrogen;
class TPastoralBlock;
class TPlan;

// What the planning view's nitrogen list shows and does, free of any widget: which applications it lists and in what
// order, how a row looks, and the commands New, Duplicate and Delete with their undo entries. Month codes are
// year × 100 + month; 0 stands for every month. Areas in ha.
namespace nitrogen_list {

// The pastoral blocks of the plan, in the plan's order.
std::vector<TPastoralBlock*> Blocks(const TPlan& APlan);

// The applications of the plan's pastoral blocks that lie in the display range (each list's visible ones), only
// those of month AMonthCode unless it is 0; sorted by Date1, then the block's place among the pastoral blocks, then
// Days, then name (byte by byte). Applications equal in all four keep the blocks' and lists' order.
std::vector<TNitrogen*> Collect(TPlan& APlan, int AMonthCode);

// The row's picture: 1 for an application without area, else 0.
int ImageOf(const TNitrogen& ANitrogen);
// A row is written in grey when the application has no area or no rate.
bool Greyed(const TNitrogen& ANitrogen);

// The three commands take a snapshot of the plan that owns the block and add one undo entry first, naming the
// block as the operand ("Add" and "Nitrogen", or "Duplicate" or "Delete" and the application's name).
// New: an application appended to the block's list; with AMonthCode set it starts on the month's first day; with
// a the block's area it sits a ÷ 2 − a ÷ 8 from the block's edge over a ÷ 4 ha, then moves clear of the
// applications it would hide (10 days later and a ÷ 35 further for each).
TNitrogen* AddTo(TPastoralBlock& ABlock, int AMonthCode);
// Duplicate: a copy of ASource in its block's list with fresh identity stamps, named from the source's name less
// its trailing blanks and digits and the first free number from 1, moved clear of the applications it would hide.
// nullptr (and nothing recorded) for an application outside a block.
TNitrogen* Duplicate(TNitrogen& ASource);
// Delete: the application leaves its block's list. False (and nothing recorded) when it is in no block's list.
bool Delete(TNitrogen& ANitrogen);

// The listed applications as comma-separated lines for export and copying: a heading "Date,Name,Block", then per
// application its month ("mmm yy"), name and block, commas taken out of the texts.
std::vector<std::string> CSVLines(const std::vector<TNitrogen*>& AList);

}  // namespace nitrogen_list
