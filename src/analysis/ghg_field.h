#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/periods/data_node.h"
#include "model/periods/simple_field.h"

// One quantity of the greenhouse-gas tree, held twice: Raw, kilograms of its own gas, and CO2E, its carbon-dioxide
// equivalent. The equivalent is formed again from Raw at every read (GetCO2E; child 1 is its result), never summed.
// Per-head readings divide by the head of SpeciesCode (a denominator letter, "H" all head unless set).
class TGHGField : public TDataNode {
public:
  explicit TGHGField(TDataNodeParent AParent);
  ~TGHGField() override;

  int16_t SpeciesCode = 'H';

  TSimpleField& GetRaw() const { return *FRaw; }
  // Adds to Raw.
  void Inc(double AAmount);
  // The equivalent node, its total formed from Raw.
  virtual TSimpleField& GetCO2E() const { return *FCO2E; }
  TSimpleField& ByCode(bool ACO2E) const { return ACO2E ? GetCO2E() : *FRaw; }

  int GetChildCount() const override { return 2; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;
  // "H" answers as SpeciesCode; every letter is then resolved by the period's data.
  float GetDenom(char ACode) const override;

protected:
  // Sets CO2E's total to Raw's × AWeight, formed in double.
  TSimpleField& Weighted(double AWeight) const;

private:
  std::unique_ptr<TSimpleField> FRaw;
  std::unique_ptr<TSimpleField> FCO2E;
};

// Carbon dioxide: its equivalent is itself.
class TCO2Field : public TGHGField {
public:
  using TGHGField::TGHGField;
  TSimpleField& GetCO2E() const override { return Weighted(1); }
};

// Methane, weighted by 25.
class TCH4Field : public TGHGField {
public:
  using TGHGField::TGHGField;
  TSimpleField& GetCO2E() const override { return Weighted(25); }
};

// Nitrous oxide, weighted by 298.
class TN2OField : public TGHGField {
public:
  using TGHGField::TGHGField;
  TSimpleField& GetCO2E() const override { return Weighted(298); }
};
