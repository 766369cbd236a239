/*
 * Holds one usage counter as three undoable integers and posts it to the service. The integers are
 * the object's children and its stream content, and the upload packs count and code into one
 * number in the request's path. The connection is found through the TCloudData ancestor, so a
 * counter outside such a tree cannot upload.
 */
#include "cloud/cloud_activity.h"

#include "cloud/cloud_call.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_integer.h"

namespace {

const char* const kActivityChildNames[TCloudActivity::kChildren] = {"Code", "ModelID", "Count"};

}  // namespace

TCloudActivity::TCloudActivity(TUndoObject* AParent)
    : TUndoObject(AParent),
      FCode(std::make_unique<TUndoInteger>(this)),
      FModelID(std::make_unique<TUndoInteger>(this)),
      FCount(std::make_unique<TUndoInteger>(this)) {}

TCloudActivity::~TCloudActivity() = default;

int32_t TCloudActivity::GetActivityCode() const { return FCode->GetValue(); }
void TCloudActivity::SetActivityCode(int32_t AValue) { FCode->SetValue(AValue); }
int32_t TCloudActivity::GetModelID() const { return FModelID->GetValue(); }
void TCloudActivity::SetModelID(int32_t AValue) { FModelID->SetValue(AValue); }
int32_t TCloudActivity::GetCount() const { return FCount->GetValue(); }
void TCloudActivity::SetCount(int32_t AValue) { FCount->SetValue(AValue); }

// Count 3 with code 42 gives 3042. The code can be read back from the last three digits only while
// it lies between 0 and 999.
int32_t TCloudActivity::GetDBCode() const {
  // Wraps like the 32-bit arithmetic the service's counters were always sent with.
  return static_cast<int32_t>(static_cast<int64_t>(GetCount()) * 1000 + GetActivityCode());
}

void TCloudActivity::Increment() { SetCount(GetCount() + 1); }

TCloudConnect* TCloudActivity::GetConnect() const {
  TCloudData* data = const_cast<TCloudActivity*>(this)->GetAncestor<TCloudData>();
  return data ? data->GetConnect() : nullptr;
}

TUndoObject* TCloudActivity::GetChild(int AIndex) const {
  // The base class's children come first, so the own ones start at its child count. A lower index
  // gives a negative number here and falls through to the base class.
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FCode.get();
    case 1: return FModelID.get();
    case 2: return FCount.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TCloudActivity::GetChildName(int AIndex) const {
  const int own = AIndex - TUndoObject::GetChildCount();
  return own >= 0 && own < kChildren ? kActivityChildNames[own] : TUndoObject::GetChildName(AIndex);
}

// The values carry no names here, so the order must stay the same as in WriteStream: code, model
// id, count.
void TCloudActivity::ReadStream(TMemoryStream& AStream) {
  FCode->ReadStream(AStream);
  FModelID->ReadStream(AStream);
  FCount->ReadStream(AStream);
}

void TCloudActivity::WriteStream(TMemoryStream& AStream) const {
  FCode->WriteStream(AStream);
  FModelID->WriteStream(AStream);
  FCount->WriteStream(AStream);
}

bool TCloudActivity::UploadToServer() {
  TCloudConnect* connect = GetConnect();
  // Answers false before any request is made, which makes the owning list keep the counter and its
  // count.
  if (!connect || connect->Offline()) return false;
  return CloudCall(*connect, "application/xml", [&] {
    connect->Authenticate();
    connect->URL = "farms/log/" + std::to_string(GetDBCode()) + "/" + std::to_string(GetModelID());
    // The path already carries all the data, so the body stays empty.
    TMemoryStream empty;
    connect->Post1(empty);
    return connect->OK();
  });
}
