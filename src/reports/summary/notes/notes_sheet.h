#pragma once

#include <string>
#include <vector>

class TNote;
class TNoteList;
class TTextMeasurer;

// One line of the notes sheet: three marker characters, then the text shown. The first marker is the band, "A" for
// a note at an odd index of the list and "B" for an even one; the second "T" on a note's heading line; the third "B"
// on its closing line (blanks otherwise). Each line carries its note (the list's).
struct TNoteLine {
  std::string Text;
  TNote* Note = nullptr;

  char Band() const { return Text.empty() ? ' ' : Text[0]; }
  bool IsHeading() const { return Text.size() > 1 && Text[1] == 'T'; }
  bool IsClosing() const { return Text.size() > 2 && Text[2] == 'B'; }
  // The text without its markers.
  std::string Shown() const { return Text.size() > 3 ? Text.substr(3) : std::string(); }
};

// The notes sheet of a farm: its notes newest first, each a heading line ("Fri 15 Mar 2024 10:00 am / Ann"), its text
// word-wrapped within a width and a closing line, limited to the notes of the last 1, 2, 6 or 12 calendar months
// ("NoteFilter"; 0 shows every note). Dates are read in local time against the clock's now (day numbers).
class TNotesSheet {
public:
  // Whether a note dated ANoteDate (local) is on a sheet of AFilterMonths at ANow: its date that many calendar months
  // on is not before now; every note with 0.
  static bool IsShown(double ANoteDate, int AFilterMonths, double ANow);

  // Rebuilds the lines from the list, newest first: every note (AIndex -1) or the one of that index, each wrapped
  // within AWidth pixels of the measurer's font. The notes' scratch lines are emptied again.
  void Build(TNoteList& ANotes, const TTextMeasurer& AMeasurer, int AWidth, int AFilterMonths, double ANow,
             int AIndex = -1);
  void Clear() { FLines.clear(); }

  int Count() const { return static_cast<int>(FLines.size()); }
  const std::vector<TNoteLine>& Lines() const { return FLines; }
  // The line of that row, or nullptr.
  const TNoteLine* Line(int ARow) const;

private:
  std::vector<TNoteLine> FLines;
};

// The filter list of the notes view and the months its items keep, in order: "Last month" 1, "Last 2 months" 2,
// "Last 6 months" 6, "Last 12 months" 12, "All" 0.
namespace note_filter {

const std::vector<std::string>& Items();
int MonthsOf(int AItemIndex);
// The item of a stored number of months; "All" for any value not listed.
int ItemOf(int AMonths);

}  // namespace note_filter

// What the notes view enables: "Add Note" while not locked and not writing; "Edit" and "Delete" as well only with a
// note selected; the filter while not locked and not writing; printing while not writing and with any note.
struct TNoteButtons {
  bool Add = false;
  bool Edit = false;
  bool Delete = false;
  bool Filter = false;
  bool Print = false;
};
TNoteButtons NoteButtons(bool ALocked, bool AEditing, bool ASelected, int ANoteCount);

// The author as stored from the editor: its first letter capitalised when that is a lower-case a-z and the text has
// at least two characters, else as typed.
std::string StoredAuthor(const std::string& AText);
// The editor's author list: the distinct, trimmed, non-empty authors of the notes in list order, then the buffer's
// author when it is not empty and not yet listed.
std::vector<std::string> AuthorChoices(const TNoteList& ANotes, const std::string& ABufferAuthor);

// One print block of the notes: the note's index, and what the block takes of the page furniture.
struct TNotePrintBlock {
  int Index = 0;
  bool NewItem = false;  // the first block starts a new print item
  bool Header = false;
  bool TopMargin = false;
  bool BottomMargin = false;
};
// The print width of the notes: the width of "AAAAAAAAAA" × 8 × 7/6, rounded.
int NotesPrintWidth(const TTextMeasurer& AMeasurer);
// The blocks of a print, oldest shown note first: every note that gives lines under the filter, the first with the
// header and the top margin and starting the item, the last with the bottom margin.
std::vector<TNotePrintBlock> NotesPrintPlan(TNoteList& ANotes, const TTextMeasurer& AMeasurer, int AWidth,
                                            int AFilterMonths, double ANow);
