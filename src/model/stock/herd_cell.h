#pragma once

#include <cstdint>

class THerd;

enum THerdState { hsFemale, hsMale, hsAll };

// A group of young animals of one sex and one live weight within a herd. The herd owns its cells; a cell points back
// at its herd and never deletes it, and tells it of every change (the herd keeps answers worked out from its cells).
class THerdCell {
public:
  explicit THerdCell(THerd* AHerd) : FHerd(AHerd) {}

  // Copies everything but the herd.
  void Assign(const THerdCell& ACell);
  // hsFemale matches female cells, hsMale the others, hsAll every cell.
  bool MatchState(THerdState AState) const;

  THerd* GetHerd() const { return FHerd; }
  // For the herd that takes the cell over from its own herd, which hands it on.
  void SetHerd(THerd* AHerd) { FHerd = AHerd; }
  bool GetFlagged() const { return FFlagged; }
  void SetFlagged(bool AValue) {
    FFlagged = AValue;
    Changed();
  }
  bool GetMarked() const { return FMarked; }
  void SetMarked(bool AValue) {
    FMarked = AValue;
    Changed();
  }
  float GetLwt() const { return FLwt; }
  void SetLwt(float AValue) {
    FLwt = AValue;
    Changed();
  }
  int32_t GetNumber() const { return FNumber; }
  void SetNumber(int32_t AValue) {
    FNumber = AValue;
    Changed();
  }
  int32_t GetRandomNum() const { return FRandomNum; }
  void SetRandomNum(int32_t AValue) {
    FRandomNum = AValue;
    Changed();
  }
  bool GetIsFemale() const { return FIsFemale; }
  void SetIsFemale(bool AValue) {
    FIsFemale = AValue;
    Changed();
  }

private:
  // Tells the herd (defined with THerd).
  inline void Changed();

  THerd* FHerd;  // not owned
  bool FFlagged = false;  // selected for the current drafting
  bool FMarked = false;   // chosen to leave
  float FLwt = 20;        // kg per animal
  int32_t FNumber = 0;    // head
  int32_t FRandomNum = 0;  // orders cells of equal weight
  bool FIsFemale = false;
};
