/*
 * Accumulates one gas quantity and refreshes its equivalent on demand. Inc changes Raw alone;
 * GetChild reaches child 1 through the virtual GetCO2E, so the subclass's weight is applied first.
 */
#include "analysis/ghg_field.h"

TGHGField::TGHGField(TDataNodeParent AParent)
    : TDataNode(AParent), FRaw(std::make_unique<TSimpleField>(this)), FCO2E(std::make_unique<TSimpleField>(this)) {}

TGHGField::~TGHGField() = default;

void TGHGField::Inc(double AAmount) {
  FRaw->SetTotal(static_cast<float>(static_cast<double>(FRaw->GetTotal()) + AAmount));
}

// Overwrites the one shared FCO2E node: with Raw at 2 and a weight of 25 it holds 50.
TSimpleField& TGHGField::Weighted(double AWeight) const {
  FCO2E->SetTotal(static_cast<float>(static_cast<double>(FRaw->GetTotal()) * AWeight));
  return *FCO2E;
}

std::string TGHGField::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0: return "Raw";
    case 1: return "CO2E";
    default: return std::string();
  }
}

TDataNode* TGHGField::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0: return FRaw.get();
    case 1: return &GetCO2E();
    default: return nullptr;
  }
}

float TGHGField::GetDenom(char ACode) const {
  return TDataNode::GetDenom(ACode == 'H' ? static_cast<char>(SpeciesCode) : ACode);
}
