#pragma once

#include <string>

#include "common/persist/undo_list.h"

class TCloudFile;

// The versions of a cloud model's file, oldest first (items TCloudFile, owned); the last is the current one. The
// legacy form is the list's own: a 32-bit count, then each version's record.
class TCloudFileList : public TUndoList {
  UNDO_CLASS(TCloudFileList, TUndoList)
public:
  explicit TCloudFileList(TUndoObject* AParent);

  TCloudFile* Add();
  TCloudFile* GetFile(int AIndex) const;
  TCloudFile* GetFirst() const;
  // The last version; on an empty list a new one is appended first, so never nullptr.
  TCloudFile* GetCurrent();
  TCloudFile* FindOrCreateByFileName(const std::string& AFileName);
  // An undoable removal; a version not in the list is ignored.
  void Remove(TCloudFile* AFile);
  // Drops the versions marked DeleteMe, their copies archived as "purged"; the current (last) one is never looked at.
  void PurgeFiles();
};
