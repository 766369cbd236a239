/*
 * Gives result tree nodes their default behaviour. Questions about dates, areas and denominators
 * climb from parent to parent until a node, period or set answers, while combinations, cuts and
 * day changes go down through GetChild, pairing two trees by position. Day counts are stored on
 * first reading, and each stored count marks the nodes above it, so SetDays can skip a subtree
 * that holds none. Path look-ups and column listings descend by child name and rely on derived
 * nodes to answer at the end.
 */
#include "model/periods/data_node.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "common/day_number.h"
#include "common/number_format.h"
#include "common/text/text_utils.h"
#include "model/periods/period.h"
#include "model/periods/period_list.h"
#include "model/periods/period_set.h"

namespace node_text {

std::string Lower(std::string_view AText) {
  std::string out(AText);
  // The cast to unsigned char is required: tolower has undefined behaviour for a negative char,
  // which accented letters can be where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view AText) {
  std::string out(AText);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string Trim(std::string_view AText) { return TrimBlanks(AText); }

bool SameText(std::string_view A, std::string_view B) {
  // The form of std::equal that takes both end iterators returns false for texts of different
  // length, so a prefix does not match.
  return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace node_text

// A parent's kind sits in the low bits of its address.
static_assert(alignof(TPeriod) > 3 && alignof(TPeriodSet) > 3 && alignof(TDataNode) > 3,
              "a parent's address leaves no room for the kind of parent");

TDataNodeParent TDataNode::GetParent() const {
  switch (ParentKind()) {
    case kPeriodParent: return ParentAs<TPeriod>();
    case kSetParent: return ParentAs<TPeriodSet>();
    // This covers a node parent and no parent at all; for a free node the null pointer gives a
    // TDataNodeParent with nothing set.
    default: return ParentNode();
  }
}

TDataNode::~TDataNode() = default;

void TDataNode::ShapeMismatch() { throw std::logic_error("Result nodes of different shapes cannot be combined."); }

std::string TDataNode::GetChildName(int /*AIndex*/) const { return std::string(); }

TDataNode* TDataNode::GetChild(int /*AIndex*/) const { return nullptr; }

TDataNode* TDataNode::GetChildByName(std::string_view AName) const {
  const std::string_view name = TrimBlanksView(AName);
  TDataNode* found = nullptr;
  // GetChild is called only on a name match, so a look-up does not make the nodes of other
  // children in classes that create them on demand.
  for (int i = 0; i < GetChildCount(); ++i)
    if (node_text::SameText(GetChildName(i), name)) found = GetChild(i);
  return found;
}

// Asking a parent node can make that parent read its own days in turn, so one call may fill the
// count all the way up the tree. A free node answers 0 and stores nothing, so it asks again next
// time.
float TDataNode::ReadDays() const {
  float days;
  if (const TDataNode* node = ParentNode())
    days = node->GetDays();
  else if (ParentKind() == kPeriodParent)
    days = static_cast<float>(ParentAs<TPeriod>()->GetDays());
  else if (ParentKind() == kSetParent)
    days = static_cast<float>(ParentAs<TPeriodSet>()->GetDays());
  else
    return 0;
  FDays = days;
  // A negative count from the parent still means unknown: it leaves no mark, and the next GetDays
  // reads again.
  if (days >= 0) MarkDaysHeld();
  return days;
}

void TDataNode::SetDays(float ADays) {
  FDays = ADays;
  if (ADays >= 0) MarkDaysHeld();
  // Without the mark no node below has a stored count, and each will fetch the new one from its
  // parent when first read. Walking anyway would make child nodes that nobody has asked for.
  if (!FDaysHeldBelow) return;
  for (int i = 0; i < GetChildCount(); ++i)
    if (TDataNode* child = GetChild(i)) child->SetDays(ADays);
}

void TDataNode::MarkDaysHeld() const {
  // The climb can stop at the first marked node because marks are set right up to the top, so
  // everything above a marked node is marked already. Clearing a mark on one node alone would
  // break this and leave SetDays skipping nodes with old counts.
  for (TDataNode* node = ParentNode(); node && !node->FDaysHeldBelow; node = node->ParentNode())
    node->FDaysHeldBelow = true;
}

double TDataNode::GetStartDate() const {
  // The call is virtual at each level, so a node class that overrides the date answers for the
  // nodes below it.
  if (const TDataNode* node = ParentNode()) return node->GetStartDate();
  switch (ParentKind()) {
    case kPeriodParent: return ParentAs<TPeriod>()->GetStartDate();
    case kSetParent: return ParentAs<TPeriodSet>()->GetStartDate();
    default: return 0;
  }
}

double TDataNode::GetEndDate() const {
  if (const TDataNode* node = ParentNode()) return node->GetEndDate();
  switch (ParentKind()) {
    case kPeriodParent: return ParentAs<TPeriod>()->GetEndDate();
    case kSetParent: return ParentAs<TPeriodSet>()->GetEndDate();
    default: return 0;
  }
}

// ParentNode is also null when the parent is a period or a set, so the climb ends at the topmost
// node and the period itself is not asked. This holds for the area and head count methods below as
// well.
float TDataNode::GetTotalArea(TPeriodPos APos) const { return ParentNode() ? ParentNode()->GetTotalArea(APos) : 0; }
float TDataNode::GetFarmArea(TPeriodPos APos) const { return ParentNode() ? ParentNode()->GetFarmArea(APos) : 0; }
float TDataNode::GetGrazeArea(TPeriodPos APos) const { return ParentNode() ? ParentNode()->GetGrazeArea(APos) : 0; }
float TDataNode::GetHeadCount(TPeriodPos APos) const { return ParentNode() ? ParentNode()->GetHeadCount(APos) : 0; }
float TDataNode::GetMilkerCount(TPeriodPos APos) const {
  return ParentNode() ? ParentNode()->GetMilkerCount(APos) : 0;
}
float TDataNode::GetKelbrimCount(TPeriodPos APos) const {
  return ParentNode() ? ParentNode()->GetKelbrimCount(APos) : 0;
}
float TDataNode::GetCurrentMilkerCount(TPeriodPos APos) const {
  return ParentNode() ? ParentNode()->GetCurrentMilkerCount(APos) : 0;
}

float TDataNode::GetDenom(char ACode) const {
  // Answered before the parent is looked at, so even a free node gives 1. Only the capital letter
  // matches; other codes go on to the parent.
  if (ACode == 'T') return 1;
  switch (ParentKind()) {
    case kPeriodParent: {
      TPeriodList* list = ParentAs<TPeriod>()->GetParent();
      if (!list) throw std::logic_error("A period without a list answers no denominators.");
      return list->GetDenom(ACode, WholeDay(GetStartDate()), WholeDay(GetEndDate()));
    }
    case kSetParent: {
      const TPeriodSet* set = ParentAs<TPeriodSet>();
      // An empty set answers before its list is looked up, so it gives 0 even when it has no list,
      // where a filled set would raise.
      if (set->GetCount() == 0) return 0;
      TPeriodList* list = set->GetParentList();
      if (!list) throw std::logic_error("A period set without a list answers no denominators.");
      return list->GetDenom(ACode, WholeDay(GetStartDate()), WholeDay(GetEndDate()));
    }
    default: {
      const TDataNode* node = ParentNode();
      return node ? node->GetDenom(ACode) : 0;
    }
  }
}

void TDataNode::AddFrom(const TDataNode& ASource) { AddShare(ASource, PassFrom(ASource)); }

TAddFromPass TDataNode::PassFrom(const TDataNode& ASource) const {
  // The nodes the pass starts at answer the grazed areas of every node below them that has no nearer answer, as
  // each of those would by climbing to them.
  return {this, &ASource, GetStartDate(), GetEndDate(), ASource.GetStartDate(), ASource.GetEndDate()};
}

void TDataNode::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const int count = GetChildCount();
  // Pairing is by position, so the counts must agree before any child at this level changes.
  if (ASource.GetChildCount() != count) ShapeMismatch();
  for (int i = 0; i < count; ++i) {
    TDataNode* child = GetChild(i);
    const TDataNode* other = ASource.GetChild(i);
    if (child && other) child->AddShare(*other, APass);
  }
}

void TDataNode::AddShareAnsweringAreas(const TDataNode& ASource, const TAddFromPass& APass) {
  // The pass is copied because the caller goes on using its own for this node's siblings, whose
  // areas are answered elsewhere. Source dates already placed are carried along in the copy; dates
  // first placed below here stay in it.
  TAddFromPass pass = APass;
  pass.ReceiverAreas = this;
  pass.SourceAreas = &ASource;
  // The class name in the call bypasses virtual dispatch. An override of AddShare that calls this
  // helper would otherwise be entered again without end.
  TDataNode::AddShare(ASource, pass);
}

void TDataNode::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  if (ASource.GetChildCount() != GetChildCount()) ShapeMismatch();
  for (int i = 0; i < GetChildCount(); ++i) {
    TDataNode* child = GetChild(i);
    const TDataNode* other = ASource.GetChild(i);
    if (child && other) child->AddAdjacent(*other, AIsFirst, AIsLast);
  }
}

void TDataNode::CopyFrom(const TDataNode& ASource) {
  if (ASource.GetChildCount() != GetChildCount()) ShapeMismatch();
  for (int i = 0; i < GetChildCount(); ++i) {
    TDataNode* child = GetChild(i);
    const TDataNode* other = ASource.GetChild(i);
    if (child && other) child->CopyFrom(*other);
  }
}

void TDataNode::Clear() {
  for (int i = 0; i < GetChildCount(); ++i)
    if (TDataNode* child = GetChild(i)) child->Clear();
}

// FDays is left at the old length here, and fields such as TCoverField read it through GetDays to
// find the fraction to keep. The new day count must therefore be set after the cut, not before it.
void TDataNode::KeepFirst(float ADays) {
  for (int i = 0; i < GetChildCount(); ++i)
    if (TDataNode* child = GetChild(i)) child->KeepFirst(ADays);
}

void TDataNode::KeepLast(float ADays) {
  for (int i = 0; i < GetChildCount(); ++i)
    if (TDataNode* child = GetChild(i)) child->KeepLast(ADays);
}

void TDataNode::ScaleBy(float AFactor) {
  for (int i = 0; i < GetChildCount(); ++i)
    if (TDataNode* child = GetChild(i)) child->ScaleBy(AFactor);
}

bool TDataNode::StringByName(std::string_view APath, std::string& AOutput) const {
  std::string_view first, rest;
  // Each level takes one name off the path: "Green.DM.x" looks up "Green" here and hands "DM.x" to
  // that child. A failure reports only the name that was not found at its own level, so "Green.XX"
  // on a cover gives "XX not found".
  SplitString(APath, first, rest);
  const TDataNode* child = GetChildByName(first);
  if (!child) {
    AOutput = std::string(first) + " not found";
    return false;
  }
  return child->StringByName(rest, AOutput);
}

void TDataNode::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                               bool AHelp) const {
  for (int i = 0; i < GetChildCount(); ++i) {
    const TDataNode* child = GetChild(i);
    if (!child) continue;
    const std::string name = GetChildName(i);
    // The dot is added only below the first level, so the listed paths have the form StringByName
    // reads: "Green", then "Green.DM". The base writes no line itself.
    child->ListAllColumns(AFile, APrefix.empty() ? name : APrefix + "." + name, AFilter, AHelp);
  }
}

void TDataNode::SplitString(std::string_view APath, std::string_view& AFirst, std::string_view& ARest) {
  const size_t dot = APath.find('.');
  // Without a dot the position is npos, and substr then takes the whole text. "A.B.C" splits into
  // "A" and "B.C".
  AFirst = APath.substr(0, dot);
  ARest = dot == std::string_view::npos ? std::string_view() : APath.substr(dot + 1, 999);
}

void TDataNode::WriteOnMatch(std::ostream& AFile, const std::string& ALine, const std::string& AFilter) {
  // The filter is looked for anywhere in the finished line, not only at the start of a name.
  if (AFilter.empty() || node_text::Lower(ALine).find(node_text::Lower(AFilter)) != std::string::npos)
    AFile << ALine << '\n';
}

std::string TDataNode::FormatValue(float AValue) {
  // Zero needs its own case, as the pattern for small magnitudes would show it as "0.0000".
  // Negative zero compares equal and is caught too.
  if (AValue == 0) return "0";
  const double magnitude = std::fabs(static_cast<double>(AValue));
  // The pattern follows the magnitude before rounding, so 9.996 takes two decimals and shows as
  // "10.00", while 10 itself shows as "10.0". Using the magnitude gives negative values the same
  // decimals as positive ones.
  const char* pattern = magnitude < 0.1  ? "0.0000"
                        : magnitude < 1  ? "0.000"
                        : magnitude < 10 ? "0.00"
                        : magnitude < 100 ? "0.0"
                                          : "0";
  return FormatPattern(AValue, pattern);
}
