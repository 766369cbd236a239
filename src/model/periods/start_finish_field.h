#pragma once

#include <memory>

#include "model/periods/simple_field.h"

// A simple field with a value at the start and one at the finish of the period besides its total: the common part of
// the compound fields (rates) and the cover fields (absolute values). The two values read as simple fields of their
// own (GetStart and GetFinish, Position ppStart and ppFinish, read by path as "Start.word" and "Finish.word"; they are
// not children).
//
// A run holds a dozen of these in every model record of every block-day, and most are only written, combined and
// read by value: the two values are kept in the field, and the two sub-fields' nodes are made on the first GetStart,
// GetFinish, path or listing. From then on the nodes hold the values, and they live as long as the field. Either way
// every answer is the same: the sub-fields' days, single-period flag, grazed areas and denominators are the field's
// own, and nothing sets a sub-field's days but the field.
class TStartFinishField : public TSimpleField {
public:
  // The three values of such a field, as a record that keeps them without the field's node holds them.
  struct TValues {
    float Total = 0;
    float Start = 0;   // Start.Total
    float Finish = 0;  // Finish.Total
  };

  ~TStartFinishField() override;

  TSimpleField& GetStart() const { return *Ends().Start; }
  TSimpleField& GetFinish() const { return *Ends().Finish; }

  // What GetStart() and GetFinish() read and write, without making their nodes.
  float GetStartTotal() const { return FEndsMade ? FStore.Ends->Start->GetTotal() : FStore.Totals[0]; }
  float GetFinishTotal() const { return FEndsMade ? FStore.Ends->Finish->GetTotal() : FStore.Totals[1]; }
  void SetStartTotal(float AValue) {
    if (FEndsMade)
      FStore.Ends->Start->SetTotal(AValue);
    else
      FStore.Totals[0] = AValue;
  }
  void SetFinishTotal(float AValue) {
    if (FEndsMade)
      FStore.Ends->Finish->SetTotal(AValue);
    else
      FStore.Totals[1] = AValue;
  }
  TValues GetValues() const { return {GetTotal(), GetStartTotal(), GetFinishTotal()}; }
  void SetValues(const TValues& AValues) {
    SetTotal(AValues.Total);
    SetStartTotal(AValues.Start);
    SetFinishTotal(AValues.Finish);
  }
  float GetStartDaily() const { return DailyOf(GetStartTotal()); }
  float GetFinishDaily() const { return DailyOf(GetFinishTotal()); }
  float GetStartPerGrazeHa() const;
  float GetFinishPerGrazeHa() const;
  float GetStartDailyPerHead() const;
  float GetFinishDailyPerHead() const;

  void SetDays(float ADays) override;
  bool StringByName(std::string_view APath, std::string& AOutput) const override;
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool AHelp) const override;

protected:
  explicit TStartFinishField(TDataNodeParent AParent) : TSimpleField(AParent) {}

  // A total over the field's days as a daily value, as a sub-field reads it.
  float DailyOf(float ATotal) const {
    const double days = GetDays();
    return days > 0 ? static_cast<float>(ATotal / days) : 0.0f;
  }
  // The start and finish values of the field and of ASource together: what Clear, CopyFrom and ScaleBy do to the
  // sub-fields.
  void ClearEnds();
  void CopyEndsFrom(const TStartFinishField& ASource);
  void ScaleEndsBy(float AFactor);

private:
  struct TEnds {
    explicit TEnds(TStartFinishField* AField) : Start(AField), Finish(AField) {}
    TInnerNode<TSimpleField> Start;
    TInnerNode<TSimpleField> Finish;
  };
  // The sub-fields' nodes, made from the two values on the first call.
  TEnds& Ends() const;
  float DailyPerHeadOf(float ATotal) const;

  // The two values until the nodes are made, then the nodes, which hold them from then on: one word either way, as
  // this is most of a model record.
  union TStore {
    TStore() : Totals{0, 0} {}
    ~TStore() {}
    float Totals[2];
    std::unique_ptr<TEnds> Ends;
  };
  mutable bool FEndsMade = false;
  mutable TStore FStore;
};
