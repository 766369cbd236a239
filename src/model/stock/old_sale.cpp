/*
 * Holds a sale as five drafting rules and three destinations, and converts it between text, stream
 * and in-memory form. Text is split into clauses that the rules parse themselves, and Normalise
 * then tidies the result; both text getters normalise first too, so reading the text can change
 * the sale. The totals, half-months and grade correction work on plain fields that a caller must
 * fill beforehand. The child order and the stream order are the same and have to stay in step with
 * each other's names and readers.
 */
#include "model/stock/old_sale.h"

#include <algorithm>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/text/text_utils.h"

namespace {

// Files up to this version hold no random rule and no random destination.
constexpr uint16_t LastVersionWithoutRandom = 5170;

// The type is set at creation so that each rule knows which draft it describes before anything is
// parsed or read into it.
std::unique_ptr<TOldSaleRule> MakeRule(TUndoObject* AParent, TOldSaleRuleType AType) {
  auto rule = std::make_unique<TOldSaleRule>(AParent);
  rule->SetRuleType(AType);
  return rule;
}

std::unique_ptr<TUndoByte> MakeDest(TUndoObject* AParent, TOldSaleDest AValue) {
  auto dest = std::make_unique<TUndoByte>(AParent);
  dest->SetValue(AValue);
  return dest;
}

}  // namespace

// The destinations have values from the start, even while their rules are empty, so a destination
// alone does not show that anything is sold.
TOldSale::TOldSale(TUndoObject* AParent)
    : TUndoObject(AParent),
      FAboveRule(MakeRule(this, ortAbove)),
      FAboveXcpt(MakeRule(this, ortAbove)),
      FBelowRule(MakeRule(this, ortBelow)),
      FBelowXcpt(MakeRule(this, ortBelow)),
      FRandomRule(MakeRule(this, ortRandom)),
      FAboveDest(MakeDest(this, osdWorks)),
      FBelowDest(MakeDest(this, osdStore)),
      FRandomDest(MakeDest(this, osdStore)) {}

TOldSale::~TOldSale() = default;

TOldSaleDest TOldSale::GetAboveDest() const { return static_cast<TOldSaleDest>(FAboveDest->GetValue()); }

void TOldSale::SetAboveDest(TOldSaleDest AValue) { FAboveDest->SetValue(AValue); }

TOldSaleDest TOldSale::GetBelowDest() const { return static_cast<TOldSaleDest>(FBelowDest->GetValue()); }

void TOldSale::SetBelowDest(TOldSaleDest AValue) { FBelowDest->SetValue(AValue); }

TOldSaleDest TOldSale::GetRandomDest() const { return static_cast<TOldSaleDest>(FRandomDest->GetValue()); }

void TOldSale::SetRandomDest(TOldSaleDest AValue) { FRandomDest->SetValue(AValue); }

bool TOldSale::GetAny() const { return FAboveRule->GetAny() || FBelowRule->GetAny() || FRandomRule->GetAny(); }

// Each destination is paired with its own rule's GetAny, because an empty rule still has a
// destination: a fresh bottom rule points to store without selling anything.
bool TOldSale::GetAnyStore() const {
  return (FAboveRule->GetAny() && GetAboveDest() == osdStore) || (FBelowRule->GetAny() && GetBelowDest() == osdStore) ||
         (FRandomRule->GetAny() && GetRandomDest() == osdStore);
}

bool TOldSale::GetAnyWorks() const {
  return (FAboveRule->GetAny() && GetAboveDest() == osdWorks) || (FBelowRule->GetAny() && GetBelowDest() == osdWorks) ||
         (FRandomRule->GetAny() && GetRandomDest() == osdWorks);
}

void TOldSale::Clear() {
  for (TOldSaleRule* rule : {FAboveRule.get(), FAboveXcpt.get(), FBelowRule.get(), FBelowXcpt.get(), FRandomRule.get()})
    rule->Clear();
  SetAboveDest(osdWorks);
  SetBelowDest(osdStore);
}

// A rule is normalised before its verb is tested, since normalising may change the verb. The
// exceptions come after that, so they are normalised in their final state, emptied or not.
void TOldSale::Normalise() {
  FAboveRule->Normalise();
  if (FAboveRule->GetVerb() == osvNone) FAboveXcpt->SetVerb(osvNone);
  FBelowRule->Normalise();
  if (FBelowRule->GetVerb() == osvNone) FBelowXcpt->SetVerb(osvNone);
  FAboveXcpt->Normalise();
  FBelowXcpt->Normalise();
  FRandomRule->Normalise();
}

namespace {

// The sale's text: the top rule, the bottom rule and the random rule that hold anything, joined; an exception after
// its rule. ARule gives a rule's text, AExcept wraps an exception's text.
template <class TRuleText, class TExceptText>
std::string SaleText(const TOldSale& ASale, const std::string& AJoin, TRuleText ARule, TExceptText AExcept) {
  // An exception is looked at only inside its rule's branch, so one without a rule never shows.
  std::string result;
  const bool above = ASale.GetAboveRule().GetAny();
  const bool below = ASale.GetBelowRule().GetAny();
  if (above) {
    result += ARule(ASale.GetAboveRule());
    if (ASale.GetAboveXcpt().GetAny()) result += AExcept(ASale.GetAboveXcpt());
  }
  if (above && below) result += AJoin;
  if (below) {
    result += ARule(ASale.GetBelowRule());
    if (ASale.GetBelowXcpt().GetAny()) result += AExcept(ASale.GetBelowXcpt());
  }
  if (ASale.GetRandomRule().GetAny()) {
    // The join is needed if either earlier rule wrote something; a random rule alone starts the
    // text without one.
    if (above || below) result += AJoin;
    result += ARule(ASale.GetRandomRule());
  }
  return result;
}

}  // namespace

// Not const, because the rules themselves are normalised before they are written out.
std::string TOldSale::GetAsString() {
  Normalise();
  return SaleText(
      *this, " & ", [](const TOldSaleRule& ARule) { return ARule.GetAsString(); },
      [](const TOldSaleRule& ARule) { return " x " + ARule.GetAsString(); });
}

std::string TOldSale::GetAsDisplayString() {
  Normalise();
  return SaleText(
      *this, " + ", [](const TOldSaleRule& ARule) { return ARule.GetAsDisplayString(); },
      [](const TOldSaleRule& ARule) { return " (except " + ARule.GetAsDisplayString() + ")"; });
}

// In "20 x 5 & <250 kg" the first clause gives the top rule "20" and its exception "5"; the second
// starts with "<" and goes whole to the bottom rule.
void TOldSale::SetAsString(std::string_view AText) {
  Clear();
  size_t start = 0;
  while (start <= AText.size()) {
    // Without a further "&", find returns npos and the minimum turns it into the text's length.
    // The next start is then one past the end, which stops the loop.
    const size_t end = std::min(AText.find('&', start), AText.size());
    const std::string clause = TrimBlanks(AText.substr(start, end - start));
    start = end + 1;
    // Empty clauses are skipped, so a doubled or trailing "&" does no harm and clause[0] below
    // always exists.
    if (clause.empty()) continue;
    TOldSaleRule* rule = FAboveRule.get();
    TOldSaleRule* except = FAboveXcpt.get();
    if (clause[0] == '<' || clause[0] == '-') {
      rule = FBelowRule.get();
      except = FBelowXcpt.get();
    } else if (clause[0] == '^') {
      rule = FRandomRule.get();
      // The random rule has no exception; text after an "x" in its clause is dropped.
      except = nullptr;
    }
    if (const size_t x = clause.find('x'); x != std::string::npos) {
      rule->Parse(std::string_view(clause).substr(0, x));
      if (except) except->Parse(std::string_view(clause).substr(x + 1));
    } else {
      // Two clauses may name the same rule. Clearing here keeps the exception of the earlier one
      // from being attached to the later.
      if (except) except->Clear();
      rule->Parse(clause);
    }
  }
  Normalise();
}

// Weights each mean by its head count: 10 head at 200 kg and 30 at 240 kg give 9200 / 40 = 230 kg.
float TOldSale::GetTotalLwt() const {
  const int32_t total = GetTotalNum();
  if (total <= 0) return 0;
  return (AboveNum * AboveLwt + BelowNum * BelowLwt + RandomNum * RandomLwt) / static_cast<float>(total);
}

int32_t TOldSale::GetTotalWorks() const {
  int32_t result = 0;
  if (GetAboveDest() == osdWorks) result += AboveNum;
  if (GetBelowDest() == osdWorks) result += BelowNum;
  if (GetRandomDest() == osdWorks) result += RandomNum;
  return result;
}

// March is half-months 5 and 6, so 15 March gives 5 and 16 March gives 6. The month is used as it
// stands, without a range check.
int TOldSale::GetEventHalfMonth() const {
  if (EventDay >= 1 && EventDay <= 15) return 2 * EventMonth - 1;
  if (EventDay >= 16 && EventDay <= 31) return 2 * EventMonth;
  return 0;
}

// The result is not wrapped at the year's end: 23 December gives 2 * 12 + 1 = 25.
int TOldSale::GetNearestHalfMonth() const {
  if (EventDay >= 1 && EventDay <= 7) return 2 * EventMonth - 1;
  if (EventDay >= 8 && EventDay <= 22) return 2 * EventMonth;
  if (EventDay >= 23 && EventDay <= 31) return 2 * EventMonth + 1;
  return 0;
}

// With 2 head in grade 7, 1 in grade 4 and 5 head to works, d starts at 3 - 5 = -2. One head goes
// to grade 7 and one to grade 4, giving 3 + 2 = 5.
void TOldSale::FixGradeNumbers() {
  int64_t sum = 0;
  for (int32_t n : FGradeNum) sum += n;
  const int64_t works = std::max(GetTotalWorks(), 0);
  // With no head in the grades, there is nothing to show how the works head should be spread.
  if (sum == 0 && works > 0) return;
  // Positive when the grades hold too many heads, negative when they hold too few; each change
  // below moves it one nearer to 0.
  int64_t d = sum - works;
  // The grades in visiting order: from grade g to g + 7, or to g - 3 past 10. A round that changes nothing ends the
  // walk (no grade holds a head to take off or to add to).
  constexpr int Order[GradeCount] = {7, 4, 1, 8, 5, 2, 9, 6, 3, 10};
  while (d != 0) {
    bool changed = false;
    for (int grade : Order) {
      if (d == 0) break;
      int32_t& count = FGradeNum[static_cast<size_t>(grade - 1)];
      // Keeps a count from being taken below zero, and keeps heads from being added to a grade
      // that holds none.
      if (count <= 0) continue;
      count += d > 0 ? -1 : 1;
      d += d > 0 ? -1 : 1;
      changed = true;
    }
    if (!changed) break;
  }
}

// The indexes must match Names in GetChildName. They follow the stream, with both rules before
// both exceptions, and not the order in which the members are declared.
TUndoObject* TOldSale::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0: return FAboveRule.get();
    case 1: return FBelowRule.get();
    case 2: return FAboveXcpt.get();
    case 3: return FBelowXcpt.get();
    case 4: return FRandomRule.get();
    case 5: return FAboveDest.get();
    case 6: return FBelowDest.get();
    case 7: return FRandomDest.get();
    default: return nullptr;
  }
}

std::string TOldSale::GetChildName(int AIndex) const {
  static const char* const Names[] = {"AboveRule", "BelowRule",  "AboveXcpt", "BelowXcpt",
                                      "RandomRule", "AboveDest", "BelowDest", "RandomDest"};
  // The bounds test protects the array access, so Names must have as many entries as GetChildCount
  // reports.
  if (AIndex >= 0 && AIndex < GetChildCount()) return Names[AIndex];
  return TUndoObject::GetChildName(AIndex);
}

// The version is tested twice because the two random parts are not adjacent: the rule follows the
// exceptions and the destination comes last. For older files both keep the values they had before
// the read.
void TOldSale::ReadStream(TMemoryStream& AStream) {
  const bool withRandom = GetStreamVersion() > LastVersionWithoutRandom;
  FAboveRule->ReadStream(AStream);
  FBelowRule->ReadStream(AStream);
  FAboveXcpt->ReadStream(AStream);
  FBelowXcpt->ReadStream(AStream);
  if (withRandom) FRandomRule->ReadStream(AStream);
  FAboveDest->ReadStream(AStream);
  FBelowDest->ReadStream(AStream);
  if (withRandom) FRandomDest->ReadStream(AStream);
}

// Writes the random parts without a version test, so the record matches ReadStream only for
// versions after 5170. A change of order here needs the same change there.
void TOldSale::WriteStream(TMemoryStream& AStream) const {
  FAboveRule->WriteStream(AStream);
  FBelowRule->WriteStream(AStream);
  FAboveXcpt->WriteStream(AStream);
  FBelowXcpt->WriteStream(AStream);
  FRandomRule->WriteStream(AStream);
  FAboveDest->WriteStream(AStream);
  FBelowDest->WriteStream(AStream);
  FRandomDest->WriteStream(AStream);
}
