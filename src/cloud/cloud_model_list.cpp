/*
 * Searches, counts, names and prunes a folder's models on top of the undoable list. The
 * constructor hands that list the class info of TCloudModel, which is what the casts from its
 * items back to that type rely on. Deleted models can still sit in the list: Any, AnyVisible and
 * VisibleCount skip them, while the searches by ID, name and selection do not.
 */
#include "cloud/cloud_model_list.h"

#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_model.h"

TCloudModelList::TCloudModelList(TUndoObject* AParent) : TUndoList(AParent, &TCloudModel::ClassInfo()) {}

TCloudModel* TCloudModelList::Add() { return static_cast<TCloudModel*>(AddItem()); }

TCloudModel* TCloudModelList::GetModel(int AIndex) const { return static_cast<TCloudModel*>(GetItem(AIndex)); }

bool TCloudModelList::Any() const {
  for (int i = 0; i < GetCount(); ++i)
    if (!GetModel(i)->GetDeleted()) return true;
  return false;
}

bool TCloudModelList::AnyVisible() const {
  for (int i = 0; i < GetCount(); ++i)
    if (!GetModel(i)->GetDeleted() && GetModel(i)->Visible) return true;
  return false;
}

int TCloudModelList::VisibleCount() const {
  int count = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (!GetModel(i)->GetDeleted() && GetModel(i)->Visible) ++count;
  return count;
}

TCloudModel* TCloudModelList::FirstSelected() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetModel(i)->GetSelected()) return GetModel(i);
  return nullptr;
}

TCloudModel* TCloudModelList::FindByID(int32_t AID) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetModel(i)->GetID() == AID) return GetModel(i);
  return nullptr;
}

TCloudModel* TCloudModelList::FindOrCreateByID(int32_t AID) {
  // A deleted model with this ID is returned as it is, still deleted, rather than doubled by a new
  // one.
  if (TCloudModel* model = FindByID(AID)) return model;
  TCloudModel* model = Add();
  model->SetID(AID);
  return model;
}

TCloudModel* TCloudModelList::FindByName(const std::string& AName) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetModel(i)->GetName() == AName) return GetModel(i);
  return nullptr;
}

std::string TCloudModelList::UniqueName(const std::string& AName) const {
  if (!GetNameExists(AName)) return AName;
  // With "Flat" and "Flat 1" present, "Flat" gives "Flat 2". Names of deleted models count as
  // taken too.
  for (int count = 1;; ++count) {
    const std::string name = AName + " " + std::to_string(count);
    if (!GetNameExists(name)) return name;
  }
}

void TCloudModelList::Remove(TCloudModel* AModel) {
  const int index = IndexOf(AModel);
  if (index >= 0) DeleteItem(index);
}

void TCloudModelList::Sort() {
  TUndoList::Sort([](const TUndoObject* A, const TUndoObject* B) {
    return static_cast<const TCloudModel*>(A)->GetName().compare(static_cast<const TCloudModel*>(B)->GetName());
  });
}

void TCloudModelList::DeleteMarked() {
  // Models created here lose their mark first, so the pass below keeps them.
  for (int i = 0; i < GetCount(); ++i)
    if (GetModel(i)->GetCreated()) GetModel(i)->Marked = false;
  int i = 0;
  // The index moves on only past a kept model, because closing an item brings the next one to the
  // same place.
  while (i < GetCount()) {
    TCloudModel* model = GetModel(i);
    if (!model->Marked) {
      ++i;
      continue;
    }
    TCloudFile* current = model->GetFiles().GetCurrent();
    // Archiving comes before CloseItem, while the model still holds its file. An empty file name
    // means there is no copy to archive.
    if (!current->GetFileName().empty()) current->ArchiveFile("disappeared");
    CloseItem(i);
  }
}

void TCloudModelList::ClearSelections() {
  for (int i = 0; i < GetCount(); ++i) GetModel(i)->SetSelected(false);
}

void TCloudModelList::SetAllVisible(bool AValue) {
  for (int i = 0; i < GetCount(); ++i) GetModel(i)->Visible = AValue;
}
