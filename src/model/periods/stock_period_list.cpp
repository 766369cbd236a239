/*
 * Marks each state of a stock list with a process-wide number, so that others can tell whether
 * what they kept from it still holds. Handing out periods to be written takes a new mark, while
 * RestampRenewed also remembers which positions changed since the mark before. The averages walk
 * the list day by day, and the areas come from the area source, looked up through one accessor.
 */
#include "model/periods/stock_period_list.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "common/persist/undo_object.h"
#include "model/periods/area_source.h"
#include "model/periods/land_period_list.h"
#include "model/periods/period_match.h"

namespace {

// Only a block, an aggregate plan or a plan answers areas.
bool AnswersAreas(const TUndoObject* AObject) {
  const char code = AObject ? AObject->GetCode() : '\0';
  return code == 'B' || code == 'L' || code == 'P';
}

// One count for every stock list of the process: model runs of different farms may go on in several threads at once.
std::uint64_t NextStamp() {
  static std::atomic<std::uint64_t> last{0};
  // Only uniqueness matters, not the order in which threads see other memory, so relaxed is
  // enough. Adding 1 makes the first mark 1 and leaves 0 free to mean no mark.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

TStockPeriodList::TStockPeriodList(TUndoObject* AParent) : TTypedPeriodList(AParent), FStamp(NextStamp()) {}

TStockPeriodList::~TStockPeriodList() = default;

void TStockPeriodList::Restamp() {
  FRenewedFrom = 0;
  FRenewed.clear();
  FStamp = NextStamp();
}

void TStockPeriodList::RestampRenewed(std::vector<int> AIndices) {
  // The old mark must be saved before the new one is taken. If mark 7 becomes 12, RenewedSince(7)
  // answers these positions and RenewedSince(5) answers null.
  FRenewedFrom = FStamp;
  FRenewed = std::move(AIndices);
  FStamp = NextStamp();
}

const std::vector<int>* TStockPeriodList::RenewedSince(std::uint64_t AStamp) const {
  // FRenewedFrom is 0 after a Restamp, so without the first test a caller with mark 0 would be
  // told that nothing had changed.
  return AStamp != 0 && AStamp == FRenewedFrom ? &FRenewed : nullptr;
}

TAreaSource* TStockPeriodList::AreaAnswer() const {
  if (!AnswersAreas(FAreaSource)) return nullptr;
  return FAreaAnswer.Get([this] { return dynamic_cast<TAreaSource*>(FAreaSource); });
}

const std::vector<TStockPeriod*>& TStockPeriodList::FindOrCreateToMatch(int AStartDate, int AEndDate,
                                                                        bool AFirstTime) {
  FTempList.clear();
  const bool split = MatchPeriods<TStockPeriod>(*this, FLastPeriod, AStartDate, AEndDate, AFirstTime,
                                                [this](TStockPeriod& APeriod) { FTempList.push_back(&APeriod); });
  if (split) RefreshSets();
  // The periods handed out are written by the caller.
  Restamp();
  return FTempList;
}

float TStockPeriodList::AvgNumberBetween(char ACode, int ADate1, int ADate2, bool AOnFarm) {
  RunIfNeeded();
  if (ADate2 < ADate1 || GetCount() == 0) return 0;
  // Days outside the list have no period and are not counted, so the walk covers only the list's span.
  const int first = std::max(ADate1, GetItem(0)->GetStartDateInt());
  // For a list covering days 100 to 130, a range of 90 to 109 walks days 100 to 109 and divides by
  // 10.
  const int last = std::min(ADate2, GetItem(GetCount() - 1)->GetEndDateInt());
  double sum = 0;
  int days = 0;
  for (int day = first; day <= last; ++day) {
    const auto* period = static_cast<const TStockPeriod*>(TPeriodList::GetByDate(day));
    if (!period) continue;
    // Each day adds its period's daily mean, so a period weighs by the number of its days inside
    // the range.
    const TStockSubData& data = period->GetData().ReadByLocation(AOnFarm ? ilOnFarm : ilAll);
    switch (ACode) {
      case 'B': sum += data.GetSpeciesDaily(TStockSubData::sdBeef, spvNumber); break;
      case 'D': sum += data.GetSpeciesDaily(TStockSubData::sdDeer, spvNumber); break;
      case 'H': sum += data.GetCompoundDaily(TStockSubData::cmNumber, ppMean); break;
      case 'S': sum += data.GetSpeciesDaily(TStockSubData::sdSheep, spvNumber); break;
      default: break;
    }
    ++days;
  }
  return days > 0 ? static_cast<float>(sum / days) : 0.0f;
}

float TStockPeriodList::GrazeArea(int ADate1, int ADate2) {
  TAreaSource* source = AreaAnswer();
  if (!source) return 0;
  TLandPeriodList* land = source->GetSourceLandList(FUnitIndex);
  return land ? land->AvgAreaBetween('G', ADate1, ADate2) : 0.0f;
}

float TStockPeriodList::FarmArea(int /*ADate1*/, int /*ADate2*/) {
  TAreaSource* source = AreaAnswer();
  return source ? source->GetSourceFarmArea(FUnitIndex) : 0.0f;
}

float TStockPeriodList::TotalArea(int /*ADate1*/, int /*ADate2*/) {
  TAreaSource* source = AreaAnswer();
  return source ? source->GetSourceTotalArea(FUnitIndex) : 0.0f;
}
