/*
 * Gates the survey behind a block, a count of closings and a waiting time, then stores what the
 * outcome means for later closings.
 */
#include "app/survey/nps_offer.h"

#include <cmath>
#include <cstdint>

#include "common/app/tovrel_persist.h"
#include "platform/clock/clock.h"

namespace {

constexpr int32_t kNPSClosingsBeforeOffer = 10;
constexpr int32_t kNPSCountAfterLater = 5;
constexpr double kNPSDaysBetweenOffers = 365.0;

}  // namespace

std::optional<TNPSStatus> OfferNPS(TTovrelPersist& ASettings, const std::function<TNPSStatus()>& ASurvey) {
  if (ASettings.GetAsBool("NPSBlocked")) return std::nullopt;
  const int32_t closings = ASettings.GetAsInt("NPSSessionCount");
  if (closings < kNPSClosingsBeforeOffer) {
    // The closing that raises the count from 9 to 10 still offers nothing; the next one can.
    ASettings.SetAsInt("NPSSessionCount", closings + 1);
    return std::nullopt;
  }
  const double now = GetClock().Now();
  // With 45000 stored, 45365.0 is still too early and 45365.5 is late enough.
  if (now - ASettings.GetAsInt("NPSLastDate") <= kNPSDaysBetweenOffers) return std::nullopt;
  const TNPSStatus status = ASurvey();
  switch (status) {
    case npOK:
      // The count is left as it is, so after an answer only the date holds back the next offer.
      ASettings.SetAsInt("NPSLastDate", static_cast<int32_t>(std::floor(now)));
      break;
    case npNever:
      ASettings.SetAsBool("NPSBlocked", true);
      break;
    case npLater:
      ASettings.SetAsInt("NPSSessionCount", kNPSCountAfterLater);
      break;
    // Nothing is stored, so the next closing can offer again.
    case npError:
      break;
  }
  return status;
}
