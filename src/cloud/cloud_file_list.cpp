/*
 * Gives typed access to the TCloudFile versions held by the base undo list. The casts hold because
 * the constructor hands the base TCloudFile's class info as its item type.
 */
#include "cloud/cloud_file_list.h"

#include "cloud/cloud_file.h"

TCloudFileList::TCloudFileList(TUndoObject* AParent) : TUndoList(AParent, &TCloudFile::ClassInfo()) {}

TCloudFile* TCloudFileList::Add() { return static_cast<TCloudFile*>(AddItem()); }

TCloudFile* TCloudFileList::GetFile(int AIndex) const { return static_cast<TCloudFile*>(GetItem(AIndex)); }

TCloudFile* TCloudFileList::GetFirst() const { return static_cast<TCloudFile*>(TUndoList::GetFirst()); }

TCloudFile* TCloudFileList::GetCurrent() {
  if (!GetAny()) return Add();
  return static_cast<TCloudFile*>(GetLast());
}

TCloudFile* TCloudFileList::FindOrCreateByFileName(const std::string& AFileName) {
  for (int i = 0; i < GetCount(); ++i)
    if (GetFile(i)->GetFileName() == AFileName) return GetFile(i);
  TCloudFile* file = Add();
  file->SetFileName(AFileName);
  return file;
}

void TCloudFileList::Remove(TCloudFile* AFile) {
  const int index = IndexOf(AFile);
  if (index >= 0) DeleteItem(index);
}

void TCloudFileList::PurgeFiles() {
  // The index stays put after CloseItem because the next version moves into the freed place, and
  // the bound is recounted on each pass: with versions 0 and 1 of three marked, both are closed at
  // index 0.
  for (int i = 0; i < GetCount() - 1;) {
    TCloudFile* file = GetFile(i);
    if (!file->DeleteMe) {
      ++i;
      continue;
    }
    if (!file->GetFileName().empty()) file->ArchiveFile("purged");
    CloseItem(i);
  }
}
