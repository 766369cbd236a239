#pragma once

#include <memory>
#include <string>

#include "common/persist/unmade_child.h"
#include "model/core/farm_object.h"

class TCalendar;
class TLifetimeID;
class TLocalPrices;
class TOldStorePrices;
class TStockPrices;
class TUndoBoolean;
class TUndoDate;

// A named price set (a "schedule" to the user): the livestock prices of its five groups with their own twelve-month
// price calendar. The automatic set ("Auto-Prices", Auto on) is overwritten from the cloud service's prices. It owns
// its stock prices, calendar, identity stamp and, only while an old file is read, local prices of its own. The works
// schedules of a file before 6208 exist only while it is read: they are converted to stock prices. Its store table is
// converted too and then kept for the program run, so that the store price page can show it; no stored form writes it
// and no price reads it.
//
// Children after "Name": "Auto", "AutoLastUpdated", "System", "StockPrices", "PriceCal", "LifetimeID"; the local
// prices are not a child. Legacy record: a reserved word (0), the name, Auto,
// AutoLastUpdated, PriceCal, System, StockPrices; reading follows the stream version (see ReadStream). Every read
// clears the identity stamp first, so a stream without one leaves it empty.
//
// The stock prices, thousands of objects at their defaults, are an unmade slot until something asks for them
// (GetStockPrices, GetChild) or a read gives them other values: a file of many sets that leave them out costs little.
// Meanwhile every stored form writes the defaults' form, taken from one model set of defaults that nothing changes; the
// first request makes the set's own stock prices at those defaults, quietly, and every later change is that set's own.
class TPrice : public TUnmadeFormOwner<TFarmObject> {
  UNDO_CLASS(TPrice, TFarmObject)
public:
  explicit TPrice(TUndoObject* AParent);
  ~TPrice() override;

  bool GetAuto() const;
  // Stores the switch, then names the set (UpdateAutoName).
  void SetAuto(bool AValue);
  double GetAutoLastUpdated() const;  // day number; 0 never
  // Stores the date, then names the set when Auto is on.
  void SetAutoLastUpdated(double AValue);
  bool GetSystem() const;
  void SetSystem(bool AValue);
  // The set's own stock prices, made at their defaults on the first request.
  TStockPrices& GetStockPrices() const;
  // Whether the stock prices are made (false while the slot stands for the defaults).
  bool GetHasOwnStockPrices() const { return FStockPrices != nullptr; }
  TCalendar& GetPriceCal() const { return *FPriceCal; }
  TLifetimeID& GetLifetimeID() const { return *FLifetimeID; }
  TLocalPrices* GetLocalPrices() const { return FLocalPrices.get(); }
  void CreateLocalPrices();
  void FreeLocalPrices();
  // The store price table a file before 6208 brought in; nullptr for every other set (a copy has none either).
  TOldStorePrices* GetOldStorePrices() const { return FOldStorePrices.get(); }

  // Inside a list: the name less every "Auto-" (the schedule label when nothing is left), "Auto-" in front while
  // Auto is on; otherwise made unique when another set of the list bears it.
  void UpdateAutoName();
  // Some enterprise of the farm prices its stock with this set (asked of the list's stock-user query).
  bool GetIsInUse() const override;
  bool GetCanDelete() const override;
  bool GetCanRename() const override { return !GetAuto(); }
  bool GetCanScale() const override { return !GetAuto(); }
  void Scale(float AProportion);
  char GetCode() const override { return 90; }

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 6; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;
  void WriteUnmadeChildJSON(int AIndex, TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                            const std::string& AComma, const std::string& ACode) const override;
  void WriteUnmadeChildXML(int AIndex, TMemoryStream& AStream, const std::string& ATag,
                           const std::string& AIndent) const override;

protected:
  const TUnmadeForm* UnmadeForm(int AIndex) const override;

private:
  std::unique_ptr<TLocalPrices> FLocalPrices;
  std::unique_ptr<TUndoBoolean> FAuto;
  std::unique_ptr<TUndoDate> FAutoLastUpdated;
  std::unique_ptr<TUndoBoolean> FSystem;
  std::unique_ptr<TCalendar> FPriceCal;
  mutable std::unique_ptr<TStockPrices> FStockPrices;  // unmade until asked for
  std::unique_ptr<TLifetimeID> FLifetimeID;
  std::unique_ptr<TOldStorePrices> FOldStorePrices;  // from the last read of a file before 6208 only
};
