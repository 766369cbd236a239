#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_object.h"

class TUndoBoolean;
class TUndoHist;

// One of the half-monthly purchase records of a mob in files older than version 5560, and the opening record of
// files older than 5561: the animals bought as a stored live-weight histogram, and whether they came by transfer. The
// mob's reader reads them (the purchase's parent is the mob) and hands them to TEventList::ConvertFixedPurchase or
// to the opening event; they live only during that read.
//
// Children "Hist", "Transfer". Legacy record: the histogram, then Transfer (files after 5170); written whole.
//
// Text form: a head count, " @ ", the mean weight and " kg" ("250 @ 32.5 kg").
class TOldPurchase : public TUndoObject {
  UNDO_CLASS(TOldPurchase, TUndoObject)
public:
  explicit TOldPurchase(TUndoObject* AParent);
  ~TOldPurchase() override;

  // The weight the text form takes when it gives none (kg per head); not stored.
  float DefaultLwt = 0;
  // Decimals of the weight in the text form; not stored.
  int32_t LwtDecimals = 0;

  TUndoHist& GetHist() const { return *FHist; }
  // The histogram's count rounded to whole head.
  int32_t GetNumber() const;
  bool GetAny() const { return GetNumber() > 0; }
  // The mean live weight (kg per head).
  float GetMeanLwt() const;
  float GetUnitsPerBin() const;
  void SetUnitsPerBin(float AValue);
  void SetNormal(float AMean, float AStDev, float ANumber);
  void Clear();
  bool GetTransfer() const;
  void SetTransfer(bool AValue);

  // Empty when the histogram holds nothing.
  std::string GetAsString() const;
  // Reads the text form: the number before "@", the weight after it (0 for none, then DefaultLwt), anything from the
  // first "k" on dropped; a weight above the mob's mature weight is lowered to it. The animals are spread normally
  // with a standard deviation of 15% of the weight. A number or weight that does not convert raises TConvertError
  // before the histogram changes.
  void SetAsString(std::string_view AText);

  int GetChildCount() const override { return 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoHist> FHist;
  std::unique_ptr<TUndoBoolean> FTransfer;
};
