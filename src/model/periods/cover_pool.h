#pragma once

#include <cstdint>
#include <string>

#include "model/periods/compound_field.h"
#include "model/periods/data_node.h"
#include "model/periods/value_nodes.h"

// One pasture cover pool: its dry matter (DM, kg DM) and energy (ME, MJ ME), children "DM" and "ME", each a compound
// field. Qualities are MJ ME per kg DM, 10.8 when there is no dry matter.
//
// Every model record of every block-day holds four pools, and the model writes and combines them by value: the two
// parts' values are kept in the pool, and the parts' nodes are made on the first GetDM, GetME, GetChild, path or
// listing that reaches one. From then on the nodes hold the values, and they live as long as the pool. Either way
// every answer and every combination is the same: the parts' days are the pool's own, and each combination takes the
// children in child order.
class TCoverPool : public TDataNode {
public:
  // The two parts, in child order.
  enum TPart : std::uint8_t { cpDM, cpME };
  static constexpr int kPartCount = 2;
  // The two parts' values, as a record that keeps a pool without the pool's node holds them.
  struct TValues {
    TCompoundField::TValues Parts[kPartCount];
  };

  explicit TCoverPool(TDataNodeParent AParent);
  ~TCoverPool() override;

  TCompoundField& GetDM() const { return PartNode(cpDM); }
  TCompoundField& GetME() const { return PartNode(cpME); }
  // A part's values, read or written without making the parts' nodes: what its node's GetValues and SetValues read
  // and write.
  TCompoundField::TValues GetPart(TPart APart) const;
  void SetPart(TPart APart, const TCompoundField::TValues& AValues);
  TValues GetValues() const { return {{GetPart(cpDM), GetPart(cpME)}}; }
  void SetValues(const TValues& AValues);
  float GetQual() const;        // totals
  float GetQualStart() const;   // start totals
  float GetQualFinish() const;  // finish totals

  int GetChildCount() const override { return 2; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

  void SetDays(float ADays) override;
  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;

  // AStep(part values) for each part of AValues, and AStep(part values, source part values) for each part of AInto
  // and the same part of ASource, in child order: the pool's combinations on values, for a record that keeps them,
  // are its parts' (TCompoundField's) on each part.
  template <class TStep>
  static void EachPart(TValues& AValues, TStep&& AStep) {
    for (auto& part : AValues.Parts) AStep(part);
  }
  template <class TStep>
  static void EachPart(TValues& AInto, const TValues& ASource, TStep&& AStep) {
    for (int part = 0; part < kPartCount; ++part) AStep(AInto.Parts[part], ASource.Parts[part]);
  }

protected:
  // True while SetDays passes the days down.
  bool GetPassingDays() const { return FPassingDays; }

private:
  TCompoundField& PartNode(TPart APart) const { return FParts.Node(*this, APart); }
  // ASource as a node of this one's shape; a programming error when it is not one.
  const TCoverPool& Source(const TDataNode& ASource) const;

  // Set while SetDays passes the days down: a part whose node is not made takes them from here when read. First, so
  // that it takes room the base node leaves unused at its end.
  mutable bool FPassingDays = false;
  TValueNodes<TCompoundField, kPartCount> FParts;
};
