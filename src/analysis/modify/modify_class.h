#pragma once

#include <memory>
#include <string>

class TModify;
class TPlan;

// The six Modify tools.
enum class TModifyKind { mkLwt, mkPGR, mkNitrogen, mkNumbers, mkSupp, mkSell };

// What a tool's dialog shows around the tool: the past participle of its help text ("reduced"), the singular noun of
// its items ("mob"), its caption and undo-log text, the caption of its plot's left axis, and whether several items may
// be ticked. The growth and numbers tools word theirs after the plan's feasibility at the moment they are asked.
struct TModifySetup {
  std::string ActionName;
  std::string ObjectName;
  std::string UndoString;
  std::string YAxisLabel;
  bool AllowMultipleObjects = true;
};

// The class of a tool, by kind: makes the tool for a plan (its thread not started) and its dialog's setup.
class TModifyClass {
public:
  explicit TModifyClass(TModifyKind AKind) : FKind(AKind) {}
  TModifyKind GetKind() const { return FKind; }
  std::unique_ptr<TModify> Create(TPlan& APlan) const;
  // Reads the plan's model for the growth tool (display range) and the numbers tool (whole run).
  TModifySetup Setup(TPlan& APlan) const;

private:
  TModifyKind FKind;
};
