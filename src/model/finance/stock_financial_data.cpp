/*
 * Keeps one stock money record: stored amounts that others fill in, and totals worked out from
 * them at the moment of reading. One table of slots ties the public child order to two separate
 * blocks of nodes, and both GetChild and the walks over the children go through it. A total's
 * getter reads the stored amounts, sometimes through other totals, and writes the answer into a
 * lazily made node, so a node is current only after its own getter has run.
 */
#include "model/finance/stock_financial_data.h"

namespace {

// The child order: a stock value by its index, or a derived value written as −1 − its index.
constexpr int kChildren[] = {
    TStockFinancialData::svCapValStart,
    TStockFinancialData::svCapValEnd,
    TStockFinancialData::svStore,
    TStockFinancialData::svWorks,
    TStockFinancialData::svPurchases,
    TStockFinancialData::svGrazingOn,
    TStockFinancialData::svVelvet,
    TStockFinancialData::svWool,
    TStockFinancialData::svInternalSales,
    TStockFinancialData::svInternalPurchases,
    TStockFinancialData::svModelGrazingOff,
    TStockFinancialData::svModelHealth,
    TStockFinancialData::svModelShearing,
    TStockFinancialData::svModelVelveting,
    TStockFinancialData::svModelInterest,
    -1 - TStockFinancialData::dvCosts,
    -1 - TStockFinancialData::dvRevenue,
    -1 - TStockFinancialData::dvRevenue1,
    -1 - TStockFinancialData::dvCashRevenue,
    -1 - TStockFinancialData::dvNetSales,
    -1 - TStockFinancialData::dvCapValChange,
    -1 - TStockFinancialData::dvNetInternalSales,
    -1 - TStockFinancialData::dvMargin,
    TStockFinancialData::svGrazingOff,
    TStockFinancialData::svHealth,
    TStockFinancialData::svShearing,
    TStockFinancialData::svVelveting,
    TStockFinancialData::svInterest,
};

// Runs parallel to kChildren, so both need the same 28 entries in the same order: index 15 is
// "Costs" with slot -1, and index 23 is "GrazingOff", whose stock value is 15.
const char* const kFinancialNames[] = {
    "CapValStart",    "CapValEnd",        "Store",         "Works",           "Purchases",   "GrazingOn",
    "Velvet",         "Wool",             "InternalSales", "InternalPurchases", "ModelGrazingOff", "ModelHealth",
    "ModelShearing",  "ModelVelveting",   "ModelInterest", "Costs",           "Revenue",     "Revenue1",
    "CashRevenue",    "NetSales",         "CapValChange",  "NetInternalSales", "Margin",     "GrazingOff",
    "Health",         "Shearing",         "Velveting",     "Interest"};

// The order in which AddFrom adds the stock values.
constexpr TStockFinancialData::TStockValue kAddOrder[] = {
    TStockFinancialData::svCapValStart,     TStockFinancialData::svCapValEnd,
    TStockFinancialData::svGrazingOn,       TStockFinancialData::svVelvet,
    TStockFinancialData::svInternalSales,   TStockFinancialData::svInternalPurchases,
    TStockFinancialData::svStore,           TStockFinancialData::svWorks,
    TStockFinancialData::svPurchases,       TStockFinancialData::svWool,
    TStockFinancialData::svModelGrazingOff, TStockFinancialData::svModelHealth,
    TStockFinancialData::svModelShearing,   TStockFinancialData::svModelVelveting,
    TStockFinancialData::svModelInterest,   TStockFinancialData::svGrazingOff,
    TStockFinancialData::svHealth,          TStockFinancialData::svShearing,
    TStockFinancialData::svVelveting,       TStockFinancialData::svInterest};

}  // namespace

TStockFinancialData::TStockFinancialData(TDataNodeParent AParent) : TFinancialData(AParent) {
  FValues.Reserve(svStockValueCount * TNodeBlock::Room<TStockFinancialParameter>(), svStockValueCount);
  // Adding in enum order lets Get use a TStockValue directly as the node's position in the block.
  for (int i = 0; i < svStockValueCount; ++i) FValues.Add<TStockFinancialParameter>(this);
  // Every value is made cleared, as Clear leaves it: a run makes a record for every stock money period and set.
}

TStockFinancialData::~TStockFinancialData() = default;

TStockFinancialData::TDerivedNodes::TDerivedNodes(TStockFinancialData* AOwner) {
  for (int i = 0; i < dvDerivedValueCount; ++i) Nodes.Add<TFinancialParameter>(AOwner);
}

// Makes all the derived nodes on first use and then overwrites the one asked for, so even a const
// read changes the record. The reference returned is to that shared node: the next read of the
// same value replaces what it shows.
TFinancialParameter& TStockFinancialData::Derived(TDerivedValue AValue, double ADollars) const {
  if (!FDerived) FDerived = std::make_unique<TDerivedNodes>(const_cast<TStockFinancialData*>(this));
  TFinancialParameter& derived = FDerived->Nodes.Get<TFinancialParameter>(AValue);
  derived.SetDollars(static_cast<float>(ADollars));
  return derived;
}

// Walks kChildren and hands on each stock value with its slot, or a derived node with -1. A
// negative slot decodes as -1 - slot: dvMargin, 7 in its enum, is kept as -8 and comes back as 7.
// The -1 lets a step skip derived nodes without making any in its source.
template <class TStep>
void TStockFinancialData::EachMadeChild(TStep&& AStep) const {
  for (const int slot : kChildren) {
    if (slot >= 0)
      AStep(static_cast<int>(slot), &Get(static_cast<TStockValue>(slot)));
    else if (FDerived)
      AStep(-1, &FDerived->Nodes.Get<TFinancialParameter>(-1 - slot));
  }
}

// A derived value has no children of its own and is worked out anew whenever it is read: the combinations and
// scalings that pass over an unmade one leave every answer as reaching it would.
void TStockFinancialData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TStockFinancialData>(ASource);
  EachMadeChild([&](int ASlot, TFinancialParameter* AChild) {
    if (ASlot >= 0) AChild->AddShare(source.Get(static_cast<TStockValue>(ASlot)), APass);
  });
}

void TStockFinancialData::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TStockFinancialData>(ASource);
  EachMadeChild([&](int ASlot, TFinancialParameter* AChild) {
    if (ASlot >= 0) AChild->CopyFrom(source.Get(static_cast<TStockValue>(ASlot)));
  });
}

void TStockFinancialData::KeepFirst(float ADays) {
  // The slot is not needed here: derived nodes are treated like stored ones, and their dollars are
  // replaced at the next read anyway.
  EachMadeChild([&](int /*ASlot*/, TFinancialParameter* AChild) { AChild->KeepFirst(ADays); });
}

void TStockFinancialData::KeepLast(float ADays) {
  EachMadeChild([&](int /*ASlot*/, TFinancialParameter* AChild) { AChild->KeepLast(ADays); });
}

void TStockFinancialData::ScaleBy(float AFactor) {
  EachMadeChild([&](int /*ASlot*/, TFinancialParameter* AChild) { AChild->ScaleBy(AFactor); });
}

TFinancialParameter& TStockFinancialData::GetCapValChange() const {
  return Derived(dvCapValChange, double{GetCapValEnd().GetDollars()} - GetCapValStart().GetDollars());
}

TFinancialParameter& TStockFinancialData::GetNetSales() const {
  return Derived(dvNetSales,
                 double{GetStore().GetDollars()} + GetWorks().GetDollars() - GetPurchases().GetDollars());
}

TFinancialParameter& TStockFinancialData::GetNetInternalSales() const {
  return Derived(dvNetInternalSales, double{GetInternalSales().GetDollars()} - GetInternalPurchases().GetDollars());
}

TFinancialParameter& TStockFinancialData::GetRevenue() const {
  // With net sales 500, net internal sales 100, grazing on 50, a value change of -30, velvet 0 and
  // wool 20 this gives 640; GetRevenue1 gives 540 and GetCashRevenue 570. Reading it also
  // refreshes the three derived nodes it is built from.
  return Derived(dvRevenue, double{GetNetSales().GetDollars()} + GetNetInternalSales().GetDollars() +
                                GetGrazingOn().GetDollars() + GetCapValChange().GetDollars() +
                                GetVelvet().GetDollars() + GetWool().GetDollars());
}

TFinancialParameter& TStockFinancialData::GetRevenue1() const {
  return Derived(dvRevenue1, double{GetNetSales().GetDollars()} + GetGrazingOn().GetDollars() +
                                 GetCapValChange().GetDollars() + GetVelvet().GetDollars() + GetWool().GetDollars());
}

TFinancialParameter& TStockFinancialData::GetCashRevenue() const {
  return Derived(dvCashRevenue, double{GetNetSales().GetDollars()} + GetGrazingOn().GetDollars() +
                                    GetVelvet().GetDollars() + GetWool().GetDollars());
}

TFinancialParameter& TStockFinancialData::GetCosts() const {
  return Derived(dvCosts, double{GetHealth().GetDollars()} + GetShearing().GetDollars() +
                              GetVelveting().GetDollars() + GetGrazingOff().GetDollars() +
                              GetInterest().GetDollars());
}

TFinancialParameter& TStockFinancialData::GetMargin() const {
  // Revenue and costs are reworked first, so the margin never rests on an old total; each step is
  // rounded to float before the next uses it.
  return Derived(dvMargin, double{GetRevenue().GetDollars()} - GetCosts().GetDollars());
}

void TStockFinancialData::AddFrom(const TStockFinancialData& ASource, bool AAdjacent) {
  FDMEaten = static_cast<float>(double{FDMEaten} + ASource.FDMEaten);
  // Each value goes through its own AddFrom, so head present is added or maximised according to
  // AAdjacent, while transactions and kilograms add either way.
  for (const TStockValue value : kAddOrder) Get(value).AddFrom(ASource.Get(value), AAdjacent);
}

void TStockFinancialData::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const auto& source = SameShape<TStockFinancialData>(ASource);
  // The opening value stays the first period's once it is taken; head counts and kilograms still add.
  TFinancialParameter opening(nullptr);
  // The opening must be saved before the add, which would turn 100 followed by 130 into 230.
  opening.SetValue1(GetCapValStart());
  AddFrom(source, true);
  GetCapValStart().SetValue1(AIsFirst ? source.GetCapValStart() : opening);
  // Closing values pile up until the last period sets the real one: 130 and then 150 sum to 280
  // before 150 is put in. The last period therefore has to be added last.
  if (AIsLast) GetCapValEnd().SetValue1(source.GetCapValEnd());
}

void TStockFinancialData::Clear() {
  FIntact = false;
  FDMEaten = 0;
  // The nodes are emptied in place, with their head counts and kilograms, so references from Get
  // stay valid.
  for (int i = 0; i < svStockValueCount; ++i) Get(static_cast<TStockValue>(i)).ClearValue();
}

std::string TStockFinancialData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < GetChildCount() ? kFinancialNames[AIndex] : TFinancialData::GetChildName(AIndex);
}

TDataNode* TStockFinancialData::GetChild(int AIndex) const {
  if (AIndex < 0 || AIndex >= GetChildCount()) return TFinancialData::GetChild(AIndex);
  const int slot = kChildren[AIndex];
  if (slot >= 0) return &Get(static_cast<TStockValue>(slot));
  switch (static_cast<TDerivedValue>(-1 - slot)) {
    case dvCosts:
      return &GetCosts();
    case dvRevenue:
      return &GetRevenue();
    case dvRevenue1:
      return &GetRevenue1();
    case dvCashRevenue:
      return &GetCashRevenue();
    case dvNetSales:
      return &GetNetSales();
    case dvCapValChange:
      return &GetCapValChange();
    case dvNetInternalSales:
      return &GetNetInternalSales();
    // Only dvMargin reaches this; a derived value added to the enum needs its own case, or it
    // would answer with the margin.
    default:
      return &GetMargin();
  }
}
