#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/periods/data_node.h"
#include "model/periods/simple_field.h"

// The two values of a species' stock.
enum TSpeciesValue : std::uint8_t { spvNumber, spvDM };

// The stock of one species in a stock record: head count (Number, head × days) and DM demand (DM, kg DM); children
// "Number" and "DM".
//
// Every stock record of every period holds three, and the model writes, combines and reads them by value: the two
// values are kept here, and the children's nodes are made on the first GetNumber, GetDM, GetChild, path or listing.
// From then on the nodes hold the values, and they live as long as this node. Either way every answer and every
// combination is the same: the children's days, single-period flag, areas and denominators are this node's own.
class TStockSpeciesData : public TDataNode {
public:
  // The two values, as a record that keeps them without this node holds them.
  struct TValues {
    float Number = 0;
    float DM = 0;
  };

  explicit TStockSpeciesData(TDataNodeParent AParent);
  ~TStockSpeciesData() override;

  TSimpleField& GetNumber() const { return *Fields().Number; }
  TSimpleField& GetDM() const { return *Fields().DM; }
  // What GetNumber() and GetDM() read and write (GetTotal, SetTotal, GetDaily), without making their nodes.
  float GetTotal(TSpeciesValue AValue) const;
  void SetTotal(TSpeciesValue AValue, float ATotal);
  float GetDaily(TSpeciesValue AValue) const;
  TValues GetValues() const { return {GetTotal(spvNumber), GetTotal(spvDM)}; }
  void SetValues(const TValues& AValues) {
    SetTotal(spvNumber, AValues.Number);
    SetTotal(spvDM, AValues.DM);
  }

  // The node's combinations on values, for a record that keeps them: ADays are the days of the receiver (the node
  // that holds AInto), ASourceDays those of the source. Each is a simple field's, Number first. The splits raise
  // std::logic_error unless ADays is positive, and leave the values as they were.
  static void AddShare(TValues& AInto, const TValues& ASource, float ADays, float ASourceDays);
  static void AddAdjacent(TValues& AInto, const TValues& ASource);
  static void KeepFirst(TValues& AValues, float AKeep, float ADays);
  static void KeepLast(TValues& AValues, float AKeep, float ADays) { KeepFirst(AValues, AKeep, ADays); }
  static void ScaleBy(TValues& AValues, float AFactor);

  int GetChildCount() const override { return 2; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;

private:
  struct TFields {
    explicit TFields(TStockSpeciesData* AOwner) : Number(AOwner), DM(AOwner) {}
    TInnerNode<TSimpleField> Number;
    TInnerNode<TSimpleField> DM;
  };
  // The children's nodes, made from the two values on the first call.
  TFields& Fields() const;
  TSimpleField& Field(TSpeciesValue AValue) const {
    return AValue == spvNumber ? *FStore.Fields->Number : *FStore.Fields->DM;
  }
  // AStep on the node's values, which it then keeps.
  template <class TStep>
  void StepValues(TStep&& AStep) {
    TValues values = GetValues();
    AStep(values);
    SetValues(values);
  }

  // The two values until the nodes are made, then the nodes, which hold them from then on: one word either way.
  union TStore {
    TStore() : Totals{0, 0} {}
    ~TStore() {}
    float Totals[2];
    std::unique_ptr<TFields> Fields;
  };
  // Declared first, so that it takes room the base node leaves unused at its end.
  mutable bool FFieldsMade = false;
  mutable TStore FStore;
};
