#pragma once

#include <memory>

#include "model/core/farm_object.h"
#include "model/stock/breed_type.h"
#include "model/stock/sex_type.h"

class TLifetimeID;
class TTaxValueGroup;

// One tax year of a farm: the national average market values of livestock by class, money per head. Its name is the
// year as text ("2017"). Sheep and Beef hold seven values each; RedDeer serves deer of the Red Deer breed and Wapiti
// every other deer (index 6 unused); Friesian and Jersey are stored but used by nothing.
//
//   index  Sheep              Beef                  RedDeer, Wapiti
//   0      ewe hoggets        R1yr heifers          R1yr hinds
//   1      ram/wether hoggets R2yr heifers          R2yr hinds
//   2      two-tooth ewes     MA cows               MA hinds
//   3      MA ewes            R1yr steers/bulls     R1yr stags
//   4      R5yr+ ewes         R2yr steers/bulls     R2yr+ stags
//   5      MA wethers         R3yr+ steers/bulls    breeding stags
//   6      breeding rams      breeding bulls        -
//
// Children after "Name": "Sheep", "Beef", "Friesian", "Jersey", "RedDeer", "Wapiti", "LifetimeID". Legacy record: the
// name, then the six groups in that order; the identity stamp is not in it. Every read (legacy, tagged, JSON) clears
// the stamp first, so a year read without one is unassigned.
class TTaxYear : public TFarmObject {
  UNDO_CLASS(TTaxYear, TFarmObject)
public:
  explicit TTaxYear(TUndoObject* AParent);
  ~TTaxYear() override;

  TTaxValueGroup& GetSheep() const { return *FSheep; }
  TTaxValueGroup& GetBeef() const { return *FBeef; }
  TTaxValueGroup& GetFriesian() const { return *FFriesian; }
  TTaxValueGroup& GetJersey() const { return *FJersey; }
  TTaxValueGroup& GetRedDeer() const { return *FRedDeer; }
  TTaxValueGroup& GetWapiti() const { return *FWapiti; }
  TLifetimeID& GetLifetimeID() const { return *FLifetimeID; }

  // The decimal digits of the name read as one number, every other character dropped ("Year 2019/20" is 201920);
  // 0 when there is no digit or the number is beyond a 32-bit integer.
  int GetYear() const;
  // Clears the six groups.
  void Clear();
  // The year is its list's current year.
  bool GetIsInUse() const override;
  // The value of one head of ASex aged AAgeMonths (truncated to whole months); deer take the RedDeer group when the
  // dam is of the Red Deer breed, else Wapiti; dairy sexes are worth 0.
  float CapitalValue(TSexType ASex, float AAgeMonths, bool ABreeding, TBreedType ADamBreed) const;

  char GetCode() const override { return 42; }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 7; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  std::unique_ptr<TTaxValueGroup> FSheep;
  std::unique_ptr<TTaxValueGroup> FBeef;
  std::unique_ptr<TTaxValueGroup> FFriesian;
  std::unique_ptr<TTaxValueGroup> FJersey;
  std::unique_ptr<TTaxValueGroup> FRedDeer;
  std::unique_ptr<TTaxValueGroup> FWapiti;
  std::unique_ptr<TLifetimeID> FLifetimeID;
};
