/*
 * Turns template text into a tree of objects and fields, puts a plan's values into it and writes
 * the tree back as text. Loading joins split lines first, then Parse hangs each object under the
 * one open at that point. UpdateFromTovrel fills stock, blocks and supplements before the root's
 * own fields, some of which are taken from the stock averages. ToLines lets the stock and
 * supplement objects store their values in fields before the tree is written. FBlocks points into
 * the tree without owning anything, so it is dropped together with the children.
 */
#include "export/overseer/overseer_file.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "common/code_page.h"
#include "common/number_format.h"
#include "common/persist/read_error.h"
#include "common/persist/write_error.h"
#include "common/series/missing_integer.h"
#include "common/text/text_file.h"
#include "common/text/text_utils.h"
#include "export/overseer/overseer_block.h"
#include "export/overseer/overseer_blocks.h"
#include "export/overseer/overseer_name.h"
#include "export/overseer/overseer_stock_rec.h"
#include "export/overseer/overseer_supps.h"
#include "export/overseer/overseer_user_supp_list.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/overseer_plan_fields.h"
#include "model/stock/livestock_species.h"
#include "platform/console/atomic_file_writer.h"
#include "platform/console/output_error.h"

namespace {

// The text 'abc' + followed by the piece 'def' joins to 'abc' +'def'; taking out these four
// characters leaves 'abcdef'.
constexpr std::string_view kJoinMark = "' +'";

// Expects trimmed text, since the words are looked for at its very start. A blank line starts
// nothing, so it counts as a continuation and adds no characters.
bool StartsLogicalLine(std::string_view ATrimmed) {
  return ATrimmed.find('=') != std::string_view::npos || ATrimmed.starts_with("object") ||
         ATrimmed.starts_with("end");
}

// One logical line as its continuations are joined to it: after each piece the whole line loses every "' +'" found
// from the left, a removal not searched again (so a mark a removal closes up is removed only after the next piece).
// The characters sit in a linked list, so a removal costs the same wherever it falls, and each pass looks only where
// a mark can be: the marks the last pass closed up, and where the new piece meets the line.
class TLineJoiner {
public:
  // Marks already in the first line are only noted here; they go when the first piece is appended.
  explicit TLineJoiner(std::string_view ALine) {
    for (char c : ALine) Push(c);
    for (int32_t n = FHead; n >= 0; n = FNext[At(n)])
      if (MarkAt(n)) FPending.push_back(n);
  }

  void Append(std::string_view APiece) {
    const int32_t oldTail = FTail;
    for (char c : APiece) Push(c);
    // Marks that take in a new character start at most three characters before it.
    std::vector<int32_t> candidates = FPending;
    // The old tail is itself one of the three characters, so two steps back are enough. On an
    // emptied line the scan starts at the head, which is -1 when the piece is empty too.
    int32_t from = oldTail < 0 ? FHead : oldTail;
    for (int back = 0; back < 2 && from >= 0 && FPrev[At(from)] >= 0; ++back) from = FPrev[At(from)];
    // A pending mark near the old tail turns up again in this scan; comparing with the last
    // candidate keeps the list ascending and free of repeats.
    if (oldTail >= 0 || from >= 0)
      for (int32_t n = from; n >= 0; n = FNext[At(n)])
        if (MarkAt(n) && (candidates.empty() || n > candidates.back())) candidates.push_back(n);

    // The marks removed: leftmost first, none overlapping one removed before it.
    std::vector<int32_t> seams;
    int32_t lastEnd = -1;
    // In "' +' +'" the middle apostrophe belongs to two marks. Removing the first, nodes 0 to 3,
    // takes that apostrophe away, so the second, starting at node 3, is skipped.
    for (int32_t start : candidates) {
      if (start <= lastEnd) continue;
      int32_t end = start;
      for (int i = 0; i < 3; ++i) end = FNext[At(end)];
      // This left neighbour stays in the line for the rest of the pass, because later removals
      // start further right. It is -1 when the removal begins at the head, where nothing can close
      // up.
      seams.push_back(FPrev[At(start)]);
      Unlink(start, end);
      lastEnd = end;
    }
    // The marks the removals closed up, left for the next pass.
    FPending.clear();
    // A mark across a seam starts at the seam's left node or at most two before it. For example
    // "'' +' +'" loses nodes 1 to 4, and nodes 0, 5, 6 and 7 then form a new mark, which waits for
    // the next piece.
    for (int32_t left : seams) {
      if (left < 0) continue;
      int32_t start = left;
      std::vector<int32_t> found;
      for (int back = 0; back < 3 && start >= 0; ++back, start = FPrev[At(start)])
        if (MarkAt(start)) found.push_back(start);
      // The search ran leftwards, so it is read backwards to keep FPending in line order; the
      // comparison drops a mark already found from the seam before.
      for (auto it = found.rbegin(); it != found.rend(); ++it)
        if (FPending.empty() || *it > FPending.back()) FPending.push_back(*it);
    }
  }

  std::string Text() const {
    std::string text;
    for (int32_t n = FHead; n >= 0; n = FNext[At(n)]) text += FChars[At(n)];
    return text;
  }

private:
  static size_t At(int32_t ANode) { return static_cast<size_t>(ANode); }

  // Nodes are numbered in the order they are added and never reused or moved, so a smaller number
  // lies further left. Append compares node numbers as positions and depends on this.
  void Push(char AChar) {
    const auto node = static_cast<int32_t>(FChars.size());
    FChars.push_back(AChar);
    FPrev.push_back(FTail);
    FNext.push_back(-1);
    if (FTail >= 0)
      FNext[At(FTail)] = node;
    else
      FHead = node;
    FTail = node;
  }

  // The removed nodes keep their characters but can no longer be reached from FHead. Both ends are
  // handled, so the whole line may be removed.
  void Unlink(int32_t AFirst, int32_t ALast) {
    const int32_t before = FPrev[At(AFirst)];
    const int32_t after = FNext[At(ALast)];
    if (before >= 0)
      FNext[At(before)] = after;
    else
      FHead = after;
    if (after >= 0)
      FPrev[At(after)] = before;
    else
      FTail = before;
  }

  // Follows the links rather than the node numbers, so it also finds a mark whose characters were
  // brought together by a removal.
  bool MarkAt(int32_t ANode) const {
    int32_t n = ANode;
    for (char c : kJoinMark) {
      if (n < 0 || FChars[At(n)] != c) return false;
      n = FNext[At(n)];
    }
    return true;
  }

  std::string FChars;
  std::vector<int32_t> FPrev;
  std::vector<int32_t> FNext;
  int32_t FHead = -1;
  int32_t FTail = -1;
  std::vector<int32_t> FPending;  // marks in the line, in order
};

// In code order: code 1 is the first entry and 17 the last. RegionName's range and the grid's
// RegionList rely on this count.
const char* const kRegions[] = {"Northland",
                                "Auckland",
                                "Waikato/Coromandel",
                                "Bay of Plenty",
                                "Central Plateau",
                                "King Country / Taihape",
                                "Taranaki",
                                "Manawatu / Wanganui",
                                "Wellington",
                                "East Coast NI",
                                "West Coast SI",
                                "Nelson",
                                "Marlborough",
                                "Canterbury",
                                "Otago",
                                "Southland",
                                "High Country (>300m)"};

void FileSetNumber(TOverseerObject& AObject, const char* AName, double AValue) {
  AObject.FindOrCreateByName(AName).New().SetAsFloat(AValue);
}

}  // namespace

TOverseerFile::TOverseerFile() : TOverseerObject(nullptr) {}

TOverseerFile::~TOverseerFile() = default;

std::vector<std::string> TOverseerFile::JoinContinuationLines(std::vector<std::string> ALines) {
  std::vector<std::string> joined;
  joined.reserve(ALines.size());
  size_t i = 0;
  while (i < ALines.size()) {
    std::string line = std::move(ALines[i++]);
    if (i < ALines.size() && !StartsLogicalLine(TrimBlanksView(ALines[i]))) {
      const size_t first = i;
      std::string whole = line;
      while (i < ALines.size() && !StartsLogicalLine(TrimBlanksView(ALines[i]))) whole += TrimBlanksView(ALines[i++]);
      // Until a mark is removed the line is a beginning of the pieces put together: with no mark in them all, none is.
      if (whole.find(kJoinMark) == std::string::npos) {
        line = std::move(whole);
      } else {
        // The pieces are fed in again one at a time, because the result depends on a removal pass
        // after each of them.
        TLineJoiner joiner(line);
        for (size_t k = first; k < i; ++k) joiner.Append(TrimBlanksView(ALines[k]));
        line = joiner.Text();
      }
    }
    joined.push_back(std::move(line));
  }
  return joined;
}

// The supplement objects were created with the user list, so the children go before the list does.
// The template name is kept.
void TOverseerFile::ClearTree() {
  Clear();
  FBlocks = nullptr;
  FUserSupps.reset();
  SetCaption("");
}

void TOverseerFile::LoadFromFile(const std::string& APath) {
  // Cleared before reading, since an error from ReadTextFileLines does not reach the cleanup in
  // LoadFromLines.
  ClearTree();
  FTemplateName = APath;
  LoadFromLines(ReadTextFileLines(APath), APath);
}

void TOverseerFile::LoadFromLines(std::vector<std::string> ALines, const std::string& APath) {
  ClearTree();
  FTemplateName = APath;
  try {
    Parse(JoinContinuationLines(std::move(ALines)));
  } catch (const TReadError& e) {
    ClearTree();
    throw e.WithFile(APath);
  } catch (...) {
    ClearTree();
    throw;
  }
}

// The current object is the innermost one still waiting for its "end"; the root counts as depth 1,
// so 999 levels fit below it. Only an "object" on the very first line names the root itself.
void TOverseerFile::Parse(const std::vector<std::string>& ALines) {
  TOverseerObject* current = this;
  int depth = 1;
  for (size_t i = 0; i < ALines.size(); ++i) {
    const std::string_view line = TrimBlanksView(ALines[i]);
    if (line.starts_with("object")) {
      // The name starts after "object" and one separator, at position 7; a bare "object" gets an
      // empty caption.
      std::string caption = TrimBlanks(line.size() > 7 ? line.substr(7) : std::string_view());
      if (i == 0) {
        SetCaption(std::move(caption));
        continue;
      }
      if (++depth > kMaxDepth) throw TReadError("The Overseer file nests objects more than 1000 deep.");
      if (caption == "TPastoralBlockv5") {
        if (!FBlocks)
          FBlocks = &static_cast<TOverseerBlocks&>(current->AdoptChild(std::make_unique<TOverseerBlocks>(current)));
        current = &FBlocks->AddTemplateBlock();
      } else if (caption == "TStockReconV5") {
        current = &current->AdoptChild(std::make_unique<TOverseerStockRec>(current));
      } else if (caption == "TFarmSuppV5") {
        current = &current->AdoptChild(std::make_unique<TOverseerSupps>(current, UserSupps()));
      } else {
        current = &current->AddChild(caption);
      }
      current->SetCaption(std::move(caption));
    } else if (line == "end") {
      // The root's own "end", and any surplus one, is passed over; lines after it still go to the
      // root.
      if (!current->GetParent()) continue;
      --depth;
      current = current->GetParent();
      // The container has no "end" in the text, so closing a block must step over it too.
      // Otherwise the next lines would land in the container instead of the object around the
      // blocks.
      if (current == FBlocks) current = current->GetParent();
    } else {
      // A line without "=" still makes a field, with the text as its caption but no name or value.
      TOverseerField& field = current->AddField();
      field.SetCaption(std::string(line));
      // Only the first "=" splits the line: "Notes = 'a = b'" gives the name "Notes" and the value
      // "a = b".
      const size_t equals = line.find('=');
      std::string_view value;
      if (equals != std::string_view::npos) {
        field.SetName(TrimBlanks(line.substr(0, equals)));
        value = TrimBlanksView(line.substr(equals + 1));
      }
      // A single apostrophe is both the first and the last: quoted empty text.
      if (!value.empty() && value.front() == '\'' && value.back() == '\'') {
        value = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string_view();
        field.SetQuoted(true);
      }
      field.Old().SetValue(std::string(value));
      field.New().SetValue(std::string(value));
    }
  }
}

const TOverseerUserSuppList& TOverseerFile::UserSupps() {
  if (!FUserSupps) {
    auto list = std::make_unique<TOverseerUserSuppList>();
    list->LoadFromFile();
    // Stored only after loading succeeded, so a failed read is tried again on the next call.
    FUserSupps = std::move(list);
  }
  return *FUserSupps;
}

TOverseerStockRec& TOverseerFile::StockRec() {
  for (int i = 0; i < ChildCount(); ++i)
    if (auto* stock = dynamic_cast<TOverseerStockRec*>(&GetChild(i))) return *stock;
  return static_cast<TOverseerStockRec&>(AdoptChild(std::make_unique<TOverseerStockRec>(this)));
}

TOverseerSupps& TOverseerFile::Supps() {
  for (int i = 0; i < ChildCount(); ++i)
    if (auto* supps = dynamic_cast<TOverseerSupps*>(&GetChild(i))) return *supps;
  const TOverseerUserSuppList& users = UserSupps();
  return static_cast<TOverseerSupps&>(AdoptChild(std::make_unique<TOverseerSupps>(this, users)));
}

std::string TOverseerFile::RegionName(int ACode) { return ACode >= 1 && ACode <= 17 ? kRegions[ACode - 1] : ""; }

std::string TOverseerFile::RegionAsString() const {
  const TOverseerField* field = GetFieldByName("Region");
  return RegionName(field ? field->New().AsInteger() : 0);
}

void TOverseerFile::UpdateFromTovrel(TPlan& APlan) {
  // The blocks and the stock read the farm's display range.
  if (!APlan.GetCal()) throw std::logic_error("An Overseer file is updated from a plan of no farm.");
  // Updated first, because the stocking fields further down take their averages from it.
  TOverseerStockRec& stock = StockRec();
  stock.UpdateFromTovrel(APlan);
  if (!FBlocks) FBlocks = &static_cast<TOverseerBlocks&>(AdoptChild(std::make_unique<TOverseerBlocks>(this)));
  FBlocks->UpdateFromTovrel(APlan);
  Supps().UpdateFromTovrel(APlan);

  const TFarm* farm = APlan.GetOwnerFarm();
  TOverseerField& notes = FindOrCreateByName("Notes");
  // A field made here starts unquoted, and this text has to be written between apostrophes.
  notes.SetQuoted(true);
  notes.New().SetAsString("Based on Tovrel file " + OverseerSafeName(farm ? farm->GetFileName() : std::string()) +
                          " and Overseer template " + OverseerSafeName(StripFolder(FTemplateName)));
  // A plan without a region leaves the template's region as it is.
  if (const TMissingInteger& region = APlan.GetOverseer().GetRegion(); region.GetExists())
    FindOrCreateByName("Region").New().SetAsInteger(region.GetValue());
  FileSetNumber(*this, "WoolIn", APlan.GetDisplayTotalWool());
  FileSetNumber(*this, "VelvetIn", APlan.GetDisplayTotalVelvet());
  FindOrCreateByName("PerHaStock").New().SetAsBoolean(false);
  FindOrCreateByName("PerHaStockDairy").New().SetAsBoolean(false);
  const double dairyTotal = APlan.GetDisplayTotalMS();
  FileSetNumber(*this, "MilkIn", dairyTotal);
  FileSetNumber(*this, "MilkYield", dairyTotal);
  FileSetNumber(*this, "Fat", dairyTotal);
  FileSetNumber(*this, "SRSheep", RoundHalfEven(stock.Sheep().AvgNumber()));
  FileSetNumber(*this, "SRBeef", RoundHalfEven(stock.Beef().AvgNumber()));
  FileSetNumber(*this, "SRDeer", RoundHalfEven(stock.Deer().AvgNumber()));
  FileSetNumber(*this, "SRDairy", RoundHalfEven(stock.Dairy().AvgMANumber()));
  FileSetNumber(*this, "LactLen", dairyTotal);
  FindOrCreateByName("OADmilk").New().SetAsInteger(APlan.GetDisplayOADMilk());
  FileSetNumber(*this, "DairyWeight", dairyTotal);
  FileSetNumber(*this, "DairyReplacement", APlan.GetReplacementPct(spDairy));
}

std::vector<std::string> TOverseerFile::ToLines() {
  // Both calls append the object when the root has none, so writing a file can add to its tree,
  // and Supps may have to read the user supplement file now.
  StockRec().WriteToFields();
  Supps().WriteToFields();
  std::vector<std::string> lines;
  AddToStringList(lines, "");
  return lines;
}

void TOverseerFile::SaveToFile(const std::string& APath) {
  // Encoded once, line ends and all: a character never spans a line end, so the bytes are those of each line's own.
  const std::vector<std::string> lines = ToLines();
  size_t size = 0;
  // Two more per line for its CR LF.
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  const std::string bytes = Utf8ToCp1252(text);
  try {
    TAtomicFileWriter::Write(APath, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  } catch (const TOutputError& e) {
    throw TWriteError(APath, e.what());
  }
}
