#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "common/period_pos.h"

class TDataNode;
class TPeriod;
class TPeriodSet;

// What every node of one AddFrom pass would otherwise climb its tree to ask: the two trees' dates, read once from
// the nodes the pass starts at (no node below a period's own node has dates of its own), and the nodes that answer
// the grazed areas of the nodes being combined. A node class that answers grazed areas for the nodes below it names
// itself and its source before passing the pass on to its children. The source's dates as the fields with start and
// finish values place them (source_range.h) are worked out by the first such field that asks and kept for the rest.
struct TAddFromPass {
  const TDataNode* ReceiverAreas;  // answers GetGrazeArea for the receiving nodes
  const TDataNode* SourceAreas;    // answers GetGrazeArea for the source nodes
  double ReceiverStart;
  double ReceiverEnd;
  double SourceStart;
  double SourceEnd;
  mutable double PlacedSourceStart = 0;  // SourceStart, moved into the receiver's years when the two do not overlap
  mutable double PlacedSourceEnd = 0;    // SourceEnd, likewise
  mutable signed char PlacedSourceHoldsReceiver = -1;  // 1 when the placed source holds the receiver; -1 until asked
};

// The parent of a result node: a period, a period set or another node (at most one is set; none for a free node).
struct TDataNodeParent {
  TDataNodeParent() = default;
  TDataNodeParent(std::nullptr_t) {}
  TDataNodeParent(TPeriod* APeriod) : Period(APeriod) {}
  TDataNodeParent(TPeriodSet* ASet) : Set(ASet) {}
  TDataNodeParent(TDataNode* ANode) : Node(ANode) {}

  TPeriod* Period = nullptr;
  TPeriodSet* Set = nullptr;
  TDataNode* Node = nullptr;
};

// A node of the result tree of a period or period set. Values are stored as totals over the node's days; daily,
// per-area and per-head figures are derived when read, with denominators that the owner of the period list answers
// (only "T", the total itself, is answered here). Nodes of the same class in different periods have the same shape,
// and the combination operations pair their children by position; pairing nodes of different shapes is a
// programming error (std::logic_error in the debug build, which checks the shapes).
//
// Stored and returned values are 32-bit floats; formulas are evaluated in double and rounded when stored or returned.
// A node never owns its parent; subclasses own their children and sub-fields.
class TDataNode {
public:
  // Inline: a run builds a few hundred thousand nodes, and the optimiser folds the parent's kind away for each.
  explicit TDataNode(TDataNodeParent AParent)
      : FParent(PackParent(AParent)),
        FSinglePeriod(AParent.Node ? AParent.Node->FSinglePeriod : AParent.Period != nullptr) {}
  virtual ~TDataNode();
  TDataNode(const TDataNode&) = delete;
  TDataNode& operator=(const TDataNode&) = delete;

  TDataNodeParent GetParent() const;

  // Children reached by position and by name (the base has none).
  virtual int GetChildCount() const { return 0; }
  virtual std::string GetChildName(int AIndex) const;
  virtual TDataNode* GetChild(int AIndex) const;
  // The child whose name equals AName once blanks are trimmed, ignoring case; the last such child when several do.
  virtual TDataNode* GetChildByName(std::string_view AName) const;

  // Day count: stored once known; until then (negative, as at creation) taken from the parent on first reading.
  // Setting it passes it down only to nodes below that hold days of their own: the others have never been read and
  // take it from here when they are (a period's fresh record is not walked when the period's end is set).
  float GetDays() const { return FDays >= 0 ? FDays : ReadDays(); }
  virtual void SetDays(float ADays);
  virtual double GetStartDate() const;
  virtual double GetEndDate() const;
  // True for a node of a single period (not of a set); a child answers as its parent does.
  bool GetIsSinglePeriod() const { return FSinglePeriod; }

  // Areas (ha) and head counts at a position. The base asks its parent node; a root that does not answer gives 0.
  virtual float GetTotalArea(TPeriodPos APos) const;
  virtual float GetFarmArea(TPeriodPos APos) const;
  virtual float GetGrazeArea(TPeriodPos APos) const;
  virtual float GetHeadCount(TPeriodPos APos) const;
  virtual float GetMilkerCount(TPeriodPos APos) const;
  virtual float GetKelbrimCount(TPeriodPos APos) const;
  virtual float GetCurrentMilkerCount(TPeriodPos APos) const;

  // The denominator of a letter over the node's whole days: "T" 1; a period's node asks the period's list, a set's
  // node the set's list (0 for an empty set); any other node its parent. Raises what the list raises.
  virtual float GetDenom(char ACode) const;

  // Combination. AddFrom: add this node's pro-rata share of a source node of another period. AddAdjacent: add the
  // node of one of several consecutive periods into the node of a set spanning them. KeepFirst/KeepLast: shrink to
  // the first/last ADays of the node's days (which must be positive). The base passes each to its children.
  void AddFrom(const TDataNode& ASource);
  // One node's step of an AddFrom pass; the base passes it to each child in turn. Node classes call it on their parts.
  virtual void AddShare(const TDataNode& ASource, const TAddFromPass& APass);
  virtual void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast);
  virtual void Clear();
  virtual void CopyFrom(const TDataNode& ASource);
  virtual void KeepFirst(float ADays);
  virtual void KeepLast(float ADays);
  virtual void ScaleBy(float AFactor);

  // Reads a dotted path of child names ending in a value word; AOutput gets the formatted value, or the part that
  // was not understood followed by " not found" (and false).
  virtual bool StringByName(std::string_view APath, std::string& AOutput) const;
  // Writes every readable path below the node, one per line, that contains AFilter (ignoring case; all when empty).
  // With AHelp, leaves write one summary line each instead.
  virtual void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                              bool AHelp) const;

  // Splits a path at its first "."; without one, the whole text is the first part. The rest keeps at most 999
  // characters. Both parts are views of APath: a column dump splits the path of every value at every node on it.
  static void SplitString(std::string_view APath, std::string_view& AFirst, std::string_view& ARest);
  static void WriteOnMatch(std::ostream& AFile, const std::string& ALine, const std::string& AFilter);
  // The display text of a result: "0" for 0, else 4, 3, 2, 1 or 0 decimals for magnitudes below 0.1, 1, 10, 100 and
  // above; halves round away from zero.
  static std::string FormatValue(float AValue);
  // Raises the error of combining nodes of different shapes (std::logic_error).
  [[noreturn]] static void ShapeMismatch();

protected:
  // The source as the receiver's class; a programming error when it is not one.
  template <class T>
  static const T& SameShape(const TDataNode& ASource) {
#ifdef NDEBUG
    // The combinations run for every node of every period: the optimised build trusts the shapes the debug build
    // checks.
    return static_cast<const T&>(ASource);
#else
    const T* source = dynamic_cast<const T*>(&ASource);
    if (!source) ShapeMismatch();
    return *source;
#endif
  }
  // The day count while none is stored: the parent's, stored once known. A node whose days always follow something
  // else answers that instead and stores nothing.
  virtual float ReadDays() const;
  // A pass that starts at this node and ASource.
  TAddFromPass PassFrom(const TDataNode& ASource) const;
  // AddShare for a node that answers the grazed areas of the nodes below it: the pass goes on with this node and its
  // source answering them.
  void AddShareAnsweringAreas(const TDataNode& ASource, const TAddFromPass& APass);
  // False while no node below this one holds days of its own (true may outlast them when days are set unknown).
  bool GetDaysHeldBelow() const { return FDaysHeldBelow; }

private:
  // Records on every node above that a node below holds days.
  void MarkDaysHeld() const;

  // The parent, kept in one word: its address with the kind of parent in the low bits, which are always 0 in the
  // address of a class with virtual functions. A node parent (the kind most often asked for) has no mark, so that no
  // parent at all reads as a null node. A period's result tree has hundreds of nodes and a run holds hundreds of
  // thousands of trees, so a node's size is most of a run's memory.
  enum : std::uintptr_t { kNodeParent, kPeriodParent, kSetParent, kParentKindBits = 3 };
  static std::uintptr_t PackParent(const TDataNodeParent& AParent) {
    if (AParent.Period) return reinterpret_cast<std::uintptr_t>(AParent.Period) | kPeriodParent;
    if (AParent.Set) return reinterpret_cast<std::uintptr_t>(AParent.Set) | kSetParent;
    return reinterpret_cast<std::uintptr_t>(AParent.Node);
  }
  std::uintptr_t ParentKind() const { return FParent & kParentKindBits; }
  // The parent as T, which the caller knows it is.
  template <class T>
  T* ParentAs() const {
    return reinterpret_cast<T*>(FParent & ~std::uintptr_t{kParentKindBits});
  }
  TPeriod* ParentPeriod() const { return ParentKind() == kPeriodParent ? ParentAs<TPeriod>() : nullptr; }
  TPeriodSet* ParentSet() const { return ParentKind() == kSetParent ? ParentAs<TPeriodSet>() : nullptr; }
  TDataNode* ParentNode() const {
    return ParentKind() == kNodeParent ? reinterpret_cast<TDataNode*>(FParent) : nullptr;
  }

  std::uintptr_t FParent;
  mutable float FDays = -1;  // days; negative until known
  // Whether the root of the node's parents is a period; parents never change, so it is known at creation.
  bool FSinglePeriod;
  mutable bool FDaysHeldBelow = false;
};

// A sub-node held inside the node that owns it instead of on the heap: a period's result tree has hundreds of nodes,
// and one allocation each was most of the cost of building, combining and freeing the trees. It reads as the owning
// pointer it replaces, and as with that pointer the sub-node stays writable through a const owner.
template <class T>
class TInnerNode {
public:
  template <class... TArgs>
  explicit TInnerNode(TArgs&&... AArgs) : FNode(std::forward<TArgs>(AArgs)...) {}
  TInnerNode(const TInnerNode&) = delete;
  TInnerNode& operator=(const TInnerNode&) = delete;

  T* get() const { return &FNode; }
  T* operator->() const { return &FNode; }
  T& operator*() const { return FNode; }

private:
  mutable T FNode;
};

// Text helpers of the path look-ups, shared by the node classes.
namespace node_text {
std::string Lower(std::string_view AText);
std::string Upper(std::string_view AText);
std::string Trim(std::string_view AText);
bool SameText(std::string_view A, std::string_view B);
}  // namespace node_text
