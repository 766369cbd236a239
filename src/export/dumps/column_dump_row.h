#pragma once

#include <cstdint>
#include <string>

// The row interval of a column dump; the ordinals are the console's interval numbers.
enum TColumnDumpInterval { ciMonthly = 0, ciTenDaily = 1, ciDaily = 2, ciAnnually = 3 };

// One row of a column dump: a caption and a closed range of whole days (day numbers).
class TColumnDumpRow {
public:
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(std::string AValue) { FCaption = std::move(AValue); }
  int32_t GetStartDate() const { return FStartDate; }
  void SetStartDate(int32_t AValue) { FStartDate = AValue; }
  int32_t GetEndDate() const { return FEndDate; }
  void SetEndDate(int32_t AValue) { FEndDate = AValue; }
  int32_t GetDays() const { return FEndDate - FStartDate + 1; }

private:
  std::string FCaption;
  int32_t FStartDate = 0;
  int32_t FEndDate = 0;
};
