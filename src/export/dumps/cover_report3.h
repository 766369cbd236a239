#pragma once

class TFarm;
class TTextOutput;

// The farm's monthly pasture cover table as comma-separated text (the console's report page "cover3"): two heading
// lines, one line per month of the farm calendar's display range (minimum cover, target cover or range, cover at the
// start and the finish, average cover, all kg DM per grazed hectare, and the grazing area in hectares), an empty line
// and the product's name and version. The covers come from the current plan's all-units model and land periods, which
// are filled first when a change left them stale. Numbers use "." as the decimal point whatever the locale.
class TCoverReport3 {
public:
  TFarm* GetFarm() const { return FFarm; }
  void SetFarm(TFarm* AValue) { FFarm = AValue; }

  // Writes the table for Farm into AOutput; the model's errors pass through. Without a farm: std::logic_error.
  void WriteTo(TTextOutput& AOutput) const;

private:
  TFarm* FFarm = nullptr;
};
