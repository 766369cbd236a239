#pragma once

#include <string>
#include <vector>

#include "platform/canvas/bitmap.h"

class TEnterprise;
class TFarm;
class TFarmlet;
class TMob;
class TPlan;
class TRemoteMob;
class TTransferOut;

// The choice a transfer destination dialog edits, without widgets: the farm, enterprise and mob chosen so far
// (LastFarm, LastEnterprise, LastMob), the four lists offered and what the dialog shows of them, and whether the
// choice is complete enough to confirm.
//
// Set Incoming, Date and Offspring first, then Remote (which reads them and fills every list), then Event for a
// transfer out. "Off-Farm" stands at all three levels for a destination off the farm; "<Create New Mob>" ends the
// mob list, and choosing a farmlet for a new mob turns it into "<Create New Mob> (Create in <farmlet>)", which the
// transfer out reads when it makes the mob. Names the reference holds that match nothing open (a farm not open, an
// enterprise or mob gone) are appended to their lists and kept. The remote, the event and everything offered are
// borrowed from the model; the state lives for one showing of the dialog.
class TTransferDestState {
public:
  static constexpr const char* kOffFarm = "Off-Farm";
  static constexpr const char* kCreateNewMob = "<Create New Mob>";

  // One pick list as the dialog shows it; ItemIndex −1 shows nothing.
  struct TPickList {
    std::vector<std::string> Items;
    int ItemIndex = -1;
    bool Enabled = true;
    bool ReadOnly = false;
    bool Visible = true;
    TColour Color = 0xFFFFFF;
    std::string Text() const;
  };

  bool GetIncoming() const { return FIncoming; }
  // The dialog only shows a transfer in's source: every list is read-only and confirming writes nothing.
  void SetIncoming(bool AValue) { FIncoming = AValue; }
  double GetDate() const { return FDate; }
  void SetDate(double AValue) { FDate = AValue; }
  bool GetOffspring() const { return FOffspring; }
  // Weaned offspring move: mobs that can take weaners are offered, whatever their class.
  void SetOffspring(bool AValue) { FOffspring = AValue; }
  TRemoteMob* GetRemote() const { return FRemote; }
  // A different reference, not null, initialises the choice from its names and fills every list.
  void SetRemote(TRemoteMob* AValue);
  TTransferOut* GetEvent() const { return FEvent; }
  void SetEvent(TTransferOut* AValue) { FEvent = AValue; }

  // "Transfer Into:", or "Wean Into:" for offspring.
  std::string GetCaption() const;

  const std::string& GetLastFarm() const { return FLastFarm; }
  const std::string& GetLastEnterprise() const { return FLastEnterprise; }
  const std::string& GetLastMob() const { return FLastMob; }
  // A different value clears the levels below it (a farm the enterprise and mob, an enterprise the mob); the same
  // value changes nothing. Neither refills a list.
  void SetLastFarm(const std::string& AValue);
  void SetLastEnterprise(const std::string& AValue);
  void SetLastMob(const std::string& AValue);

  const TPickList& GetFarms() const { return FFarmList; }
  const TPickList& GetEnterprises() const { return FEnterpriseList; }
  const TPickList& GetMobs() const { return FMobList; }
  const TPickList& GetFarmlets() const { return FFarmletList; }
  bool GetOKEnabled() const { return FOKEnabled; }

  void FillFarms();
  void FillEnterprises();
  void FillMobs();
  void FillFarmlets();
  void UpdateOK();

  // The user's choices in the four lists, by the entry's text.
  void ChooseFarm(const std::string& AName);
  void ChooseEnterprise(const std::string& AName);
  void ChooseMob(const std::string& AName);
  // Only the last farmlet chosen counts: the mob entry becomes "<Create New Mob> (Create in <farmlet>)".
  void ChooseFarmlet(const std::string& AName);

  // Writes the choice into the transfer out's destination: the counterpart transfer in of a destination mob that
  // resolves now is deleted first (even when nothing changed; the caller makes it again), then the three names are
  // stored (all empty for "Off-Farm") and the event reference is looked up afresh. Nothing without a remote, without
  // an event or when Incoming.
  void ApplyDestination();

  // The mob whose transfer this is (the remote's owner), its farm, and the farm a name of the farm list stands for.
  TMob* HomeMob() const;
  TFarm* HomeFarm() const;

private:
  TFarm* ShownFarm() const;
  TEnterprise* ShownEnterprise() const;
  TMob* ShownMob() const;
  TPlan* FarmletPlan() const;

  bool FIncoming = false;
  double FDate = 0;
  bool FOffspring = false;
  int FMonthCode = 0;
  TRemoteMob* FRemote = nullptr;  // not owned
  TTransferOut* FEvent = nullptr;  // not owned
  std::string FLastFarm;
  std::string FLastEnterprise;
  std::string FLastMob;
  TPickList FFarmList;
  TPickList FEnterpriseList;
  TPickList FMobList;
  TPickList FFarmletList;
  // What the lists offer, parallel to their first entries (the farm list's after "Off-Farm"); not owned.
  std::vector<TFarm*> FFarms;
  std::vector<TEnterprise*> FEnterprises;
  std::vector<TMob*> FMobs;
  std::vector<TFarmlet*> FFarmlets;
  bool FOKEnabled = false;
};
