#pragma once

#include "model/periods/start_finish_field.h"

// A simple field with rates at the start and at the finish of the period (Start and Finish, Position ppStart and
// ppFinish), each stored as rate × days so that its Daily is the rate.
class TCompoundField : public TStartFinishField {
public:
  explicit TCompoundField(TDataNodeParent AParent) : TStartFinishField(AParent) {}
  ~TCompoundField() override;

  // Sets Total, Start.Total and Finish.Total to one value.
  void SetAllTotals(float AValue);

  // The field's combinations on values, for a record that keeps them: ADays are the days of the receiver (the node
  // that holds AInto), ASourceDays those of the source. The splits raise std::logic_error unless ADays is positive.
  static void AddShare(TValues& AInto, const TValues& ASource, const TAddFromPass& APass, float ADays,
                       float ASourceDays);
  // What AddShare works out of the pass and the two days, the same for every field of two records: a record combines
  // its compound fields with one.
  struct TShare {
    float Days;
    float SourceDays;
    bool Interpolate;  // the placed source holds the receiver and has days: the rates are interpolated
    double A;          // with Interpolate, as SourceContainsReceiver answers them
    double B;
  };
  static TShare ShareOf(const TAddFromPass& APass, float ADays, float ASourceDays);
  static void AddShare(TValues& AInto, const TValues& ASource, const TShare& AShare);
  static void AddAdjacent(TValues& AInto, const TValues& ASource, float ADays, float ASourceDays, bool AIsFirst,
                          bool AIsLast);
  static void KeepFirst(TValues& AValues, float AKeep, float ADays);
  static void KeepLast(TValues& AValues, float AKeep, float ADays);
  static void ScaleBy(TValues& AValues, float AFactor);

  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;
};
