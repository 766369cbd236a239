#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TCloudCacheOwner;
class TUndoBoolean;
class TUndoString;

// The local folder that caches the cloud files of one user and one service database: the local application folder's
// "Caches/<name>", where the name is "LOCAL" and the edition's cache letter in training mode, else the user id, the
// letter and "P" for databases 0 and 1 or "T" for 2 and 3 (nothing more for others). Dir is worked out once, with
// the connection's values at that moment, and exists afterwards; a folder named without the last letter (an older
// layout) is moved to it first. Failures to create, rename or delete folders are not reported.
//
// The parent is the manifest root and answers TCloudCacheOwner (without one: user 0, database 0, no training, no
// Diagnostic). Children "SavedDir" and "Portable": before either binary form is written they take Dir and the
// Diagnostic switch, so a manifest read later is Valid only in the folder it was written for, unless it was written
// with Diagnostic on.
class TCloudCache : public TUndoObject {
  UNDO_CLASS(TCloudCache, TUndoObject)
public:
  explicit TCloudCache(TUndoObject* AParent);
  ~TCloudCache() override;

  std::string CacheName() const;
  const std::string& Dir() const;
  std::string ArchiveDir() const;
  bool Valid() const;
  // Renames the folder aside as "<Dir>-ddmmmyy-hhnn" (the local time; "A" to "Z" added while that name is taken)
  // and makes an empty one under the old name.
  void Reset();
  // Deletes archive entries (files and folders) seven average months (213.0625 days) old or older, in UTC.
  void PurgeArchive();

  std::string GetSavedDir() const;
  bool GetPortable() const;

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void WriteStream2(TMemoryStream& AStream) const override;
  // The size the tagged writer announces: of the values it writes, so taken after they are brought up to date.
  int GetSize() const override;

private:
  TCloudCacheOwner* Owner() const;
  void BeforeWrite() const;

  mutable std::string FDir;
  std::unique_ptr<TUndoString> FSavedDir;
  std::unique_ptr<TUndoBoolean> FPortable;
};
