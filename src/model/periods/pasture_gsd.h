#pragma once

// A green, stem and dead split of one pasture-model input (kg DM/ha, or MJ ME/kg DM for qualities). Every model record
// holds six, so a split holds its three values and nothing else.
class TPastureGSD {
public:
  float GetDead() const { return FDead; }
  void SetDead(float AValue) { FDead = AValue; }
  float GetGreen() const { return FGreen; }
  void SetGreen(float AValue) { FGreen = AValue; }
  float GetStem() const { return FStem; }
  void SetStem(float AValue) { FStem = AValue; }

  float GetTotal() const;    // green + stem + dead
  float GetNonStem() const;  // green + dead
  // Each part × 100 ÷ Total; 0 when Total is not above 0.
  float GetPctGreen() const;
  float GetPctDead() const;
  float GetPctStem() const;

  void Clear();
  // The three values.
  void CopyFrom(const TPastureGSD& ASource);

private:
  float Pct(float APart) const;

  float FDead = 0;
  float FGreen = 0;
  float FStem = 0;
};
