#include "cloud/cloud_price.h"

#include "cloud/cloud_cache.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_file.h"
#include "cloud/sync_date.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_string.h"

namespace {

const char* const kPriceChildNames[TCloudPrice::kChildren] = {"Code", "Name", "FileName", "FileDate"};

}  // namespace

TCloudPrice::TCloudPrice(TUndoObject* AParent)
    : TUndoObject(AParent),
      FCode(std::make_unique<TUndoInteger>(this)),
      FName(std::make_unique<TUndoString>(this)),
      FFileName(std::make_unique<TUndoString>(this)),
      FFileDate(std::make_unique<TSyncDate>(this)) {}

TCloudPrice::~TCloudPrice() = default;

int32_t TCloudPrice::GetPriceCode() const { return FCode->GetValue(); }
void TCloudPrice::SetPriceCode(int32_t AValue) { FCode->SetValue(AValue); }
std::string TCloudPrice::GetName() const { return FName->GetValue(); }
void TCloudPrice::SetName(const std::string& AValue) { FName->SetValue(AValue); }
std::string TCloudPrice::GetFileName() const { return FFileName->GetValue(); }
void TCloudPrice::SetFileName(const std::string& AValue) { FFileName->SetValue(AValue); }

TCloudCache* TCloudPrice::GetCache() const {
  TCloudData* data = const_cast<TCloudPrice*>(this)->GetAncestor<TCloudData>();
  return data ? &data->GetCache() : nullptr;
}

TCloudConnect* TCloudPrice::GetConnect() const {
  TCloudData* data = const_cast<TCloudPrice*>(this)->GetAncestor<TCloudData>();
  return data ? data->GetConnect() : nullptr;
}

std::string TCloudPrice::GetFilePath() const {
  const TCloudCache* cache = GetCache();
  const std::string name = GetFileName();
  if (!cache || !TCloudFile::IsPlainFileName(name)) return std::string();
  return cache->Dir() + "/" + name;
}

void TCloudPrice::Reset() {
  SetFileName("");
  FFileDate->Touch();
}

void TCloudPrice::ReadStreamOld(TMemoryStream& AStream, int32_t ACode) {
  FFileName->ReadStream(AStream);
  FFileDate->ReadStream(AStream);
  SetPriceCode(ACode);
}

TUndoObject* TCloudPrice::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FCode.get();
    case 1: return FName.get();
    case 2: return FFileName.get();
    case 3: return FFileDate.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TCloudPrice::GetChildName(int AIndex) const {
  const int own = AIndex - TUndoObject::GetChildCount();
  return own >= 0 && own < kChildren ? kPriceChildNames[own] : TUndoObject::GetChildName(AIndex);
}

void TCloudPrice::ReadStream(TMemoryStream& AStream) {
  for (int i = 0; i < kChildren; ++i) GetChild(TUndoObject::GetChildCount() + i)->ReadStream(AStream);
}

void TCloudPrice::WriteStream(TMemoryStream& AStream) const {
  for (int i = 0; i < kChildren; ++i) GetChild(TUndoObject::GetChildCount() + i)->WriteStream(AStream);
}
