/*
 * Turns a farm's notes into marked text lines and works out what the notes view and its printing
 * need. Build writes a heading, the wrapped text and a closing line for each note that passes
 * IsShown. NotesPrintPlan runs the same Build one note at a time, so sheet and print follow one
 * filter rule. The remaining functions keep no state.
 */
#include "reports/summary/notes/notes_sheet.h"

#include <algorithm>

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/undo_date13.h"
#include "common/text/text_utils.h"
#include "model/land/note.h"
#include "model/land/note_list.h"
#include "platform/canvas/text_measurer.h"

bool TNotesSheet::IsShown(double ANoteDate, int AFilterMonths, double ANow) {
  // With 0 months the limit is a month after now, so the test passes whatever the note's date. A
  // note of 15 March 10:00 under 2 months is shown up to 15 May 10:00.
  const double limit = AFilterMonths == 0 ? IncMonth(ANow, 1) : IncMonth(ANoteDate, AFilterMonths);
  return ANow <= limit;
}

void TNotesSheet::Build(TNoteList& ANotes, const TTextMeasurer& AMeasurer, int AWidth, int AFilterMonths,
                        double ANow, int AIndex) {
  FLines.clear();
  // Walking down from the last index gives newest first only while the list itself runs from
  // oldest to newest.
  for (int i = ANotes.GetCount() - 1; i >= 0; --i) {
    if (AIndex >= 0 && i != AIndex) continue;
    TNote* note = ANotes.GetNote(i);
    if (!note || !IsShown(note->GetNoteDate().Local().GetValue(), AFilterMonths, ANow)) continue;
    // Alternate notes in alternate colours by their place in the list, whatever the filter leaves out.
    const std::string band(1, i % 2 == 1 ? 'A' : 'B');
    note->BuildLines(AMeasurer, AWidth);
    // The three leading characters must match what TNoteLine reads and Shown cuts off. The note
    // pointer is borrowed, so the lines must be rebuilt or cleared before a note is freed.
    FLines.push_back({band + "T " + note->GetNoteDate().Local().DateTimeAsString(dsFriendlyUpperCase) + " / " +
                          note->GetAuthor(),
                      note});
    for (const std::string& line : note->GetLines()) FLines.push_back({band + "  " + line, note});
    FLines.push_back({band + " B", note});
    // The sheet holds its own copies of the text by now, so the note's scratch lines can go.
    note->ClearLines();
  }
}

const TNoteLine* TNotesSheet::Line(int ARow) const {
  return ARow >= 0 && ARow < Count() ? &FLines[static_cast<size_t>(ARow)] : nullptr;
}

namespace note_filter {

namespace {

// Same order as the texts in Items; an entry added to one needs its partner in the other, and the
// counts below changed.
constexpr int kMonths[] = {1, 2, 6, 12, 0};

}  // namespace

const std::vector<std::string>& Items() {
  static const std::vector<std::string> kItems{"Last month", "Last 2 months", "Last 6 months", "Last 12 months",
                                               "All"};
  return kItems;
}

int MonthsOf(int AItemIndex) { return AItemIndex >= 0 && AItemIndex < 5 ? kMonths[AItemIndex] : 0; }

int ItemOf(int AMonths) {
  // Stops before the last entry, because "All" is also the answer for unlisted values: 6 gives
  // item 2, 3 gives item 4.
  for (int i = 0; i < 4; ++i)
    if (kMonths[i] == AMonths) return i;
  return 4;
}

}  // namespace note_filter

TNoteButtons NoteButtons(bool ALocked, bool AEditing, bool ASelected, int ANoteCount) {
  TNoteButtons buttons;
  buttons.Add = !ALocked && !AEditing;
  buttons.Edit = buttons.Add && ASelected;
  buttons.Delete = buttons.Edit;
  buttons.Filter = !ALocked && !AEditing;
  // Printing changes no note, so the lock does not hold it back.
  buttons.Print = !AEditing && ANoteCount > 0;
  return buttons;
}

std::string StoredAuthor(const std::string& AText) {
  std::string author = AText;
  if (author.size() >= 2 && author[0] >= 'a' && author[0] <= 'z') author[0] = static_cast<char>(author[0] - 'a' + 'A');
  return author;
}

std::vector<std::string> AuthorChoices(const TNoteList& ANotes, const std::string& ABufferAuthor) {
  std::vector<std::string> authors;
  const auto add = [&authors](const std::string& AAuthor) {
    if (!AAuthor.empty() && std::find(authors.begin(), authors.end(), AAuthor) == authors.end())
      authors.push_back(AAuthor);
  };
  for (int i = 0; i < ANotes.GetCount(); ++i)
    if (const TNote* note = ANotes.GetNote(i)) add(TrimBlanks(note->GetAuthor()));
  add(ABufferAuthor);
  return authors;
}

int NotesPrintWidth(const TTextMeasurer& AMeasurer) {
  // If ten letters measure 70 pixels, the width is 70 * 8 * 7 / 6 = 653.33, rounded to 653.
  return RoundToInt32(AMeasurer.TextWidth("AAAAAAAAAA") * 8.0 * 7.0 / 6.0);
}

std::vector<TNotePrintBlock> NotesPrintPlan(TNoteList& ANotes, const TTextMeasurer& AMeasurer, int AWidth,
                                            int AFilterMonths, double ANow) {
  std::vector<TNotePrintBlock> blocks;
  TNotesSheet sheet;
  for (int i = 0; i < ANotes.GetCount(); ++i) {
    // Build empties the sheet first, so the count below is that of note i alone.
    sheet.Build(ANotes, AMeasurer, AWidth, AFilterMonths, ANow, i);
    if (sheet.Count() > 0) blocks.push_back({i, false, false, false, false});
  }
  // A single block is both front and back, and so takes the header and both margins.
  if (!blocks.empty()) {
    blocks.front().NewItem = true;
    blocks.front().Header = true;
    blocks.front().TopMargin = true;
    blocks.back().BottomMargin = true;
  }
  return blocks;
}
