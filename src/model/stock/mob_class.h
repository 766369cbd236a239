#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_object.h"
#include "model/stock/kestrane_category.h"

class TBreedObject;
class TSexObject;
class TUndoBoolean;
class TUndoByte;

// The genetic and administrative class of one mob: dam breed, sire breed, sex, the firm category and whether the mob
// breeds. The mob owns it (as parent) and the stock model reads its unadjusted mature weights (kg per head) and its
// breed scalers from it. Children, ids 0-4: "DamBreed", "IsBreeding", "SireBreed", "Sex", "Category". The legacy
// form is the dam, sire and sex bytes, then from file version 6132 on the category and breeding bytes; an older
// record takes the default category of its sex and breeds. Every change, besides climbing the tree, tells a parent
// that is a TMobClassOwner that its mature weights are out of date.
class TMobClass : public TUndoObject {
  UNDO_CLASS(TMobClass, TUndoObject)
public:
  explicit TMobClass(TUndoObject* AParent);
  ~TMobClass() override;

  TBreedObject& GetDamBreed() const { return *FDamBreed; }
  TBreedObject& GetSireBreed() const { return *FSireBreed; }
  TSexObject& GetSex() const { return *FSex; }
  TKestraneCategory GetCategory() const;
  void SetCategory(TKestraneCategory AValue);
  bool GetIsBreeding() const;
  void SetIsBreeding(bool AValue);

  // Sheep kcFlock, beef kcBeef, deer kcWapiti when either breed is Wapiti else kcRed; a dairy category is left as it
  // is. Always clears the breeding flag.
  void SetDefaultCategory();
  // The breed's name when sire and dam are one breed, else "<sire short name> x <dam short name>".
  std::string BreedAsString() const;
  float FleeceScaler() const;   // mean wool growth factor of sire and dam
  float LambPctScaler() const;  // mean fecundity factor of sire and dam
  bool IsDairy() const;         // either breed is the dairy cross
  // kg: the mean of the dam's and the sire's weights for this sex (a mixed mob takes each breed's mean of female and
  // male), times 1.05 for a sheep cross of two breeds.
  float MatureWtUnadjusted() const;
  // kg: the same with the female weights, whatever the sex.
  float MatureWtFemaleUnadjusted() const;
  // Whether a mob of AOther's class may join one of this class: a female class takes female and mixed classes, a
  // male or neuter class any class but female, a mixed class any class.
  bool IsLike(const TMobClass& AOther) const;

  void Change() override;
  int GetChildCount() const override { return 5; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  double HybridFactor() const;

  // Declared in the order they are created, which fixes their tagged ids.
  std::unique_ptr<TBreedObject> FDamBreed;
  std::unique_ptr<TUndoBoolean> FIsBreeding;
  std::unique_ptr<TBreedObject> FSireBreed;
  std::unique_ptr<TSexObject> FSex;
  std::unique_ptr<TUndoByte> FCategory;
};
