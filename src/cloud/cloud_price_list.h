#pragma once

#include <cstdint>

#include "common/persist/undo_list.h"

class TCloudPrice;

// The manifest's price files (items TCloudPrice, owned), one per price-file code in use. The legacy form is the
// list's own (a 32-bit count, then each entry); manifests below version 1006 hold the old form instead (ReadStreamOld).
class TCloudPriceList : public TUndoList {
  UNDO_CLASS(TCloudPriceList, TUndoList)
public:
  explicit TCloudPriceList(TUndoObject* AParent);

  TCloudPrice* Add();
  TCloudPrice* GetPrice(int AIndex) const;
  TCloudPrice* GetByCode(int32_t ACode) const;
  TCloudPrice* FindOrCreateByCode(int32_t ACode);
  // Entries whose service date is newer than their cached copy's.
  int GetUpdateCount() const;
  // One entry per price-file code the manifest's farms follow, in farm order after the entries kept; an entry no farm
  // follows goes, with its cached copy.
  void UpdateFromFarms();
  // The service's update time of every entry into its Source (a text that is no date gives zero).
  void UpdatePriceFileDates();
  // Reset of every entry.
  void Reset();
  // The old form: exactly three entries, read as the codes 1, 2 and 3 in turn, after the list is emptied.
  void ReadStreamOld(TMemoryStream& AStream);
};
