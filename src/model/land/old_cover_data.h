#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TCoverEventList1;
class TCoverLog;
class TMasterPaddockList;
class TPaddockList;
class TUndoList;

// The plan's pasture covers in the form older files kept before cover logs (its child "Cover"): master paddocks and
// farm cover events holding covers of some of them or a farm average. The plan converts it into its farm log and own
// paddocks after a legacy or tagged read that found no log, and refreshes it from the log before writing either
// stream; nothing else edits it. It owns both lists; the master paddocks' block references point into the block list
// the plan gives (SetBlockList; none until the plan has pastoral blocks).
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Paddocks 0 (TMasterPaddockList),
// Events 1 (TCoverEventList1). Legacy record: the two lists in that order. Every reader resolves the references of
// the paddock covers to their master paddocks, and of the master paddocks to their blocks, once both lists are read.
class TOldCoverData : public TUndoObject {
  UNDO_CLASS(TOldCoverData, TUndoObject)
public:
  explicit TOldCoverData(TUndoObject* AParent);
  ~TOldCoverData() override;

  TMasterPaddockList& GetPaddocks() const { return *FPaddocks; }
  TCoverEventList1& GetEvents() const { return *FEvents; }
  void SetBlockList(TUndoList* AList);
  // Empties both lists.
  void Clear();
  // Writes a CSV text file, replacing it whole: the line "Date,Paddock,Area,Cover", then one line per paddock cover
  // of each event in list order: the date ("dd mmm yy"), the master paddock's name, its area and the cover (both
  // "0.0"), as comma text (a field holding a blank, a control character, a comma or a double quote is quoted, inner
  // quotes doubled). Lines end with CR LF. Raises TOutputError naming the file.
  void Export(const std::string& AFileName) const;
  // Only while ALog (a plan's farm log) is Empty, i.e. was read from no stored form: clears it and appends to
  // APaddocks (the plan's own paddocks) one paddock per master paddock with its name, area and walk order. Then, for
  // each event in the run range, the log's point of its day gets the event's average when the event is average-only,
  // and its cover event the event's source; each paddock cover becomes a new point of its day in the log of the first
  // paddock of APaddocks named like its master. A paddock cover whose master is not set or no longer known (a damaged
  // file) is left out, as is a day a cover log cannot hold.
  void CopyToCoverLog(TCoverLog& ALog, TPaddockList& APaddocks) const;
  // For each supplied point of ALog, the event of its day (a new one is average-only) takes the point's mass as its
  // BestCover and the source of the plan's cover event of that day (this program's when there is none). Nothing is deleted; master paddocks and paddock covers are left alone.
  void CopyFromCoverLog(const TCoverLog& ALog);
  // Binds every paddock cover to its master paddock and every master paddock to its block, by stored position.
  void ResolveReferences();

  int GetChildCount() const override { return 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  std::unique_ptr<TMasterPaddockList> FPaddocks;
  std::unique_ptr<TCoverEventList1> FEvents;
};
