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
  explicit TStockSpeciesData(TDataNodeParent AParent);
  ~TStockSpeciesData() override;

  TSimpleField& GetNumber() const { return *Fields().Number; }
  TSimpleField& GetDM() const { return *Fields().DM; }
  // What GetNumber() and GetDM() read and write (GetTotal, SetTotal, GetDaily), without making their nodes.
  float GetTotal(TSpeciesValue AValue) const;
  void SetTotal(TSpeciesValue AValue, float ATotal);
  float GetDaily(TSpeciesValue AValue) const;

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
  // Both totals, from wherever they are kept, and back.
  void ReadTotals(float (&ATotals)[2]) const;
  void WriteTotals(const float (&ATotals)[2]);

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
