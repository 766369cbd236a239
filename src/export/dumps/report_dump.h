#pragma once

#include <iosfwd>
#include <string>

// The report entries of the column dumps: a name such as "report.intake.removed.me" stands for a fixed group of
// column names, which replaces it in a column list before any value is read. They live in a namespace of their own,
// apart from the report pages of the same names.
namespace report_dump {

// One entry, named by the word after "report." (lower case).
class TReportDump {
public:
  explicit TReportDump(std::string AName) : FName(std::move(AName)) {}
  virtual ~TReportDump() = default;
  TReportDump(const TReportDump&) = delete;
  TReportDump& operator=(const TReportDump&) = delete;

  const std::string& GetName() const { return FName; }

  // The column names the entry stands for, as comma text, from the qualifiers after its name ("removed.me"). A
  // qualifier that is no known word gives that qualifier followed by " not found" instead.
  virtual std::string GetFields(const std::string& AQualifiers) const = 0;
  // The catalogue's lines of the entry, compact (patterns) or expanded (one line per name), each written when it
  // holds AFilter (ignoring case). APrefix is not used: the lines begin with "report.".
  virtual void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                              bool ACompact) const = 0;

private:
  std::string FName;
};

// "cover": the pasture cover and target cover columns; qualifiers are ignored.
class TReportCover : public TReportDump {
public:
  TReportCover() : TReportDump("cover") {}
  std::string GetFields(const std::string& AQualifiers) const override;
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool ACompact) const override;
};

// "landuse": the areas by use; qualifiers are ignored.
class TReportLandUse : public TReportDump {
public:
  TReportLandUse() : TReportDump("landuse") {}
  std::string GetFields(const std::string& AQualifiers) const override;
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool ACompact) const override;
};

// "intake": head and daily intake on the farm; basis "eaten" or "removed", quantity "dm" or "me".
class TReportIntake : public TReportDump {
public:
  TReportIntake() : TReportDump("intake") {}
  std::string GetFields(const std::string& AQualifiers) const override;
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool ACompact) const override;
};

// "supplydemand": daily pasture growth against the feed eaten; quantity "dm" or "me".
class TReportSupplyDemand : public TReportDump {
public:
  TReportSupplyDemand() : TReportDump("supplydemand") {}
  std::string GetFields(const std::string& AQualifiers) const override;
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool ACompact) const override;
};

// "ghg": nine greenhouse-gas columns; grouping "bysource" or "bypathway", unit "raw" or "co2e", denominator "total",
// "pertotalha", "perfarmha", "pereffectiveha" or "pergrazeha".
class TReportGHG : public TReportDump {
public:
  TReportGHG() : TReportDump("ghg") {}
  std::string GetFields(const std::string& AQualifiers) const override;
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool ACompact) const override;
};

}  // namespace report_dump
