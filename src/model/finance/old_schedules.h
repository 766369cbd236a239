#pragma once

#include <memory>

#include "model/core/farm_object.h"
#include "model/finance/old_schedule.h"

// The seven works schedules of old farm files, read by the price set to convert them: Bull, Cow, Deer, Heifer, Lamb,
// Sheep and Steer, each with its default bands.
//
// Legacy record, read by the stream version: Cow; Bull (before 5552 not stored: a copy of Cow); Deer; Lamb; from
// 6131 on Heifer, Sheep, Steer (before: copies of Cow, Lamb and Cow). Written: Cow, Bull, Deer, Lamb, Heifer, Sheep,
// Steer.
class TOldSchedules : public TFarmObject {
  UNDO_CLASS(TOldSchedules, TFarmObject)
public:
  explicit TOldSchedules(TUndoObject* AParent);
  ~TOldSchedules() override;

  TOldSchedule& GetBull() const { return *FBull; }
  TOldSchedule& GetCow() const { return *FCow; }
  TOldSchedule& GetDeer() const { return *FDeer; }
  TOldSchedule& GetHeifer() const { return *FHeifer; }
  TOldSchedule& GetLamb() const { return *FLamb; }
  TOldSchedule& GetSheep() const { return *FSheep; }
  TOldSchedule& GetSteer() const { return *FSteer; }

  // Sheep sexes: Sheep above 14 months, else Lamb; heifers Cow above 24 months, else Heifer; bulls and mixed beef
  // Bull; steers Steer; deer sexes Deer; nullptr for the dairy sexes and any other value.
  TOldSchedule* GetSchedule(TSexType ASex, float AAge) const;
  void Scale(float AProportion);

  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TOldSchedule> FBull;
  std::unique_ptr<TOldSchedule> FCow;
  std::unique_ptr<TOldSchedule> FDeer;
  std::unique_ptr<TOldSchedule> FHeifer;
  std::unique_ptr<TOldSchedule> FLamb;
  std::unique_ptr<TOldSchedule> FSheep;
  std::unique_ptr<TOldSchedule> FSteer;
};
