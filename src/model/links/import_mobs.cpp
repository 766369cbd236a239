/*
 * Keeps two owned lists of imported groups, adult and offspring, and offers them as the last two
 * children of an undo object. Lookups by age or child index hand out pointers that this object
 * still owns. The legacy record holds the lists back to back, so reading and writing must use the
 * same order.
 */
#include "model/links/import_mobs.h"

#include "common/persist/stream_version.h"
#include "model/links/import_mob_list.h"

namespace {

constexpr int kOffspringAfter = 7006;  // legacy streams above it hold the offspring list

}  // namespace

TImportMobs::TImportMobs(TUndoObject* AParent)
    : TUndoObject(AParent),
      FAdult(std::make_unique<TImportMobList>(this)),
      FOffspring(std::make_unique<TImportMobList>(this)) {}

TImportMobs::~TImportMobs() = default;

TImportMobList* TImportMobs::GetByAge(int AAge) const {
  switch (AAge) {
    case imAdult: return FAdult.get();
    case imOffspring: return FOffspring.get();
    default: return nullptr;
  }
}

bool TImportMobs::GetAny() const { return FAdult->GetAny() || FOffspring->GetAny(); }

void TImportMobs::Clear() {
  FAdult->Clear();
  FOffspring->Clear();
}

TUndoObject* TImportMobs::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FAdult.get();
    case 1: return FOffspring.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TImportMobs::GetChildName(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return "Adult";
    case 1: return "offspring";
    default: return TUndoObject::GetChildName(AIndex);
  }
}

void TImportMobs::ReadStream(TMemoryStream& AStream) {
  FAdult->ReadStream(AStream);
  // An older record ends after the adult list: at version 7006 the offspring list stays as it was,
  // and reading it would consume bytes that belong to whatever follows.
  if (GetStreamVersion() > kOffspringAfter) FOffspring->ReadStream(AStream);
}

void TImportMobs::WriteStream(TMemoryStream& AStream) const {
  FAdult->WriteStream(AStream);
  FOffspring->WriteStream(AStream);
}
