/*
 * Sets up seven separate schedules, picks one by sex and age, and streams them in a fixed order.
 * Cow and Lamb act as sources: the constructor, and ReadStream for older versions, copy them to
 * related schedules. These are copies of values, so a later change to a source does not reach the
 * others.
 */
#include "model/finance/old_schedules.h"

#include <initializer_list>

#include "common/persist/stream_version.h"

namespace {

void SetBands(TOldSchedule& ASchedule, std::initializer_list<float> AMinimums) {
  int band = 1;
  // Minimums must be listed in rising order, at least 1 apart, or a later band could keep less
  // spacing than SetMinCwt gives. More than twelve would throw.
  for (float minimum : AMinimums) ASchedule.SetMinCwt(band++, minimum);
  ASchedule.SetRange(static_cast<int>(AMinimums.size()));
}

}  // namespace

TOldSchedules::TOldSchedules(TUndoObject* AParent)
    : TFarmObject(AParent),
      FBull(std::make_unique<TOldSchedule>(this, spBeef)),
      FCow(std::make_unique<TOldSchedule>(this, spBeef)),
      FDeer(std::make_unique<TOldSchedule>(this, spDeer)),
      FHeifer(std::make_unique<TOldSchedule>(this, spBeef)),
      FLamb(std::make_unique<TOldSchedule>(this, spSheep)),
      FSheep(std::make_unique<TOldSchedule>(this, spSheep)),
      FSteer(std::make_unique<TOldSchedule>(this, spBeef)) {
  SetBands(*FCow, {0, 160, 195, 220, 245, 270, 295, 320, 345});
  SetBands(*FBull, {0, 160, 195, 220, 245, 270, 295, 320, 345});
  SetBands(*FDeer, {0, 40, 45, 50, 55, 60, 65, 70, 75, 80});
  SetBands(*FLamb, {0, 9, 11, 13, 14, 15, 16, 17, 18, 19});
  // The copies must follow the SetBands calls, or they would take schedules without their bands.
  FSheep->CopyFrom(*FLamb);
  FSteer->CopyFrom(*FCow);
  FHeifer->CopyFrom(*FCow);
}

TOldSchedules::~TOldSchedules() = default;

TOldSchedule* TOldSchedules::GetSchedule(TSexType ASex, float AAge) const {
  switch (ASex) {
    case sxEwe:
    case sxRam:
    case sxWether:
    case sxMixedSheep:
      // The limits are exclusive: at exactly 14 months the Lamb schedule still applies, and at
      // exactly 24 a heifer keeps the Heifer one.
      return AAge > 14 ? FSheep.get() : FLamb.get();
    case sxHeifer:
      return AAge > 24 ? FCow.get() : FHeifer.get();
    case sxBull:
    case sxMixedBeef:
      return FBull.get();
    case sxSteer:
      return FSteer.get();
    case sxHind:
    case sxStag:
    case sxMixedDeer:
      return FDeer.get();
    default:
      return nullptr;
  }
}

void TOldSchedules::Scale(float AProportion) {
  for (TOldSchedule* schedule : {FBull.get(), FCow.get(), FDeer.get(), FHeifer.get(), FLamb.get(), FSheep.get(),
                                 FSteer.get()})
    schedule->Scale(AProportion);
}

void TOldSchedules::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  // Cow comes first both in the stream and because the copies below need its loaded values.
  FCow->ReadStream(AStream);
  if (v >= 5552)
    FBull->ReadStream(AStream);
  else
    FBull->CopyFrom(*FCow);
  FDeer->ReadStream(AStream);
  FLamb->ReadStream(AStream);
  if (v >= 6131) {
    FHeifer->ReadStream(AStream);
    FSheep->ReadStream(AStream);
    FSteer->ReadStream(AStream);
  } else {
    // Copying replaces the constructor's defaults with the prices just read. A version 6000 file,
    // for example, has its own Bull but gets Heifer, Sheep and Steer this way.
    FHeifer->CopyFrom(*FCow);
    FSheep->CopyFrom(*FLamb);
    FSteer->CopyFrom(*FCow);
  }
}

void TOldSchedules::WriteStream(TMemoryStream& AStream) const {
  // This order must match the newest branch of ReadStream, since the records carry no mark here to
  // tell them apart.
  for (const TOldSchedule* schedule : {FCow.get(), FBull.get(), FDeer.get(), FLamb.get(), FHeifer.get(), FSheep.get(),
                                       FSteer.get()})
    schedule->WriteStream(AStream);
}
