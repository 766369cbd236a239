#pragma once

#include <functional>
#include <memory>
#include <string>

class TApplicationState;
class TFarmData;
class TOpenFarmList;
class TPeriodicTimer;
class TRecovery;

// The automatic backup of the open farms: at most one zipped copy of the whole set per burst of changes, written into
// the recovery list's folder 300000 ms after the last change notice, and only while the program is the active
// application. Owns its periodic timer (from the program's timer factory), whose every firing runs Tick; borrows the
// recovery list, the application state and the set of open farms, which outlive it.
//
// A tick: nothing while another program is active; otherwise "Auto Backup" is logged, and unless the "AutoBackup"
// setting is off, a backup was made since the last change, no farm is open or a Modify search holds the set's model
// lock (its thread is changing the model), the timer stops, the set's change
// notices are held back and the saving-backup flag is set while the list of open farms is written (the model's
// writers then leave the model as it is); then the flag is cleared, the rotation runs and the notices and the timer
// resume, also when the write fails. A failed write raises its error after that, leaves no file and no list item,
// and the next tick tries again.
class TAutoBackup {
public:
  static constexpr int kInterval = 300000;  // ms

  TAutoBackup(TRecovery& ARecovery, const TApplicationState& AState, TFarmData& AFarms);
  ~TAutoBackup();
  TAutoBackup(const TAutoBackup&) = delete;
  TAutoBackup& operator=(const TAutoBackup&) = delete;

  void Start();
  void Stop();
  // The set's change notice: a backup is due again, 300000 ms from now.
  void Changed();
  // One firing of the timer, also the last one when the main window closes.
  void Tick();
  bool GetBackedUp() const { return FBackedUp; }
  TPeriodicTimer& GetTimer() const { return *FTimer; }

  // How the list of open farms is written to a backup file: SaveToZipFile2 unless replaced (tests watch the write).
  using TWriter = std::function<void(TOpenFarmList& AList, const std::string& AFileName)>;
  void SetWriter(TWriter AWriter) { FWriter = std::move(AWriter); }

private:
  void Backup();

  TRecovery& FRecovery;
  const TApplicationState& FState;
  TFarmData& FFarms;
  std::unique_ptr<TPeriodicTimer> FTimer;
  TWriter FWriter;
  bool FBackedUp = false;
};
