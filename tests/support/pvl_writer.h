/*
 * Builds a complete farm file in memory from plain structs. WritePvl makes one TPvlWriter, whose
 * methods all append to the same stream, so the order of calls is the file layout: header,
 * enterprises, blocks, prices, feeds, supplements. The version switches number widths and a few
 * optional bytes, and the counts in the header must match the records that follow. Parts the
 * structs don't model are zero runs of exact length, since one byte too many or too few shifts
 * everything after it.
 */
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/code_page.h"
#include "common/persist/memory_stream.h"

// Hand-made Parvolin 4 farm files (versions 4000-4999) for the converter's tests, seeds and benchmark: every section
// in the product's fixed layout, both class-record layouts, and the 6-byte real and 13-byte text encoders. The
// program itself never writes this format. Arrays by month position are indexed 1-12 (index 0 unused).

// The six bytes of a real: exponent (bias 129), 39 fraction bits from byte 1 up, the sign in the top bit of byte 5.
inline std::array<uint8_t, 6> PvlReal6(double AValue) {
  // Starts as six zero bytes, which is also the result for zero, infinities, NaN and magnitudes
  // outside the exponent range. Example: -10 is 1.25 * 2^3, so the exponent byte is 3 + 129 = 132
  // and the fraction 0.25 * 2^39 sets bit 5 of byte 5; with the sign the bytes are 84 00 00 00 00
  // A0 in hex.
  std::array<uint8_t, 6> bytes{};
  if (AValue == 0 || !std::isfinite(AValue)) return bytes;
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(AValue), &exponent) * 2;  // 1 <= mantissa < 2
  auto fraction = static_cast<uint64_t>(std::llround(std::ldexp(mantissa - 1, 39)));
  // A mantissa just below 2 can round up to a full 2^39, which doesn't fit in 39 bits; it becomes
  // 1.0 with the next exponent.
  if (fraction >> 39) {
    fraction = 0;
    ++exponent;
  }
  const int stored = exponent - 1 + 129;
  // A magnitude too large is written as zero, just like one too small, without an error.
  if (stored <= 0 || stored > 255) return bytes;
  bytes[0] = static_cast<uint8_t>(stored);
  for (int i = 1; i <= 5; ++i) bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(fraction >> (8 * (i - 1)));
  bytes[5] = static_cast<uint8_t>((bytes[5] & 0x7F) | (AValue < 0 ? 0x80 : 0));
  return bytes;
}

struct TPvlClass {
  bool Absent = false;
  // Held as 32 bits for both layouts; the writer narrows the numbers for versions below 4080.
  std::array<int32_t, 11> N{};  // N[1]..N[10]
  int16_t W1 = 0, W2 = 0;       // kg; tenths of a kg
  std::array<int32_t, 13> Sales1{}, Sales2{}, Purchases{};
  std::array<int16_t, 13> PurchaseWt{}, G{};
  std::array<uint8_t, 13> Flags{};
};

struct TPvlShearing {
  int16_t Count = 0, Day1 = 0, Day2 = 0;
};

// Kind 1 sheep (9 class records), 2 beef (15), 3 deer (10); any other kind writes the prefix alone.
struct TPvlEnterprise {
  std::string Name;
  uint8_t Kind = 1;
  uint8_t Dam = 1, Sire = 1;
  uint8_t AdjustMatureWt = 100, AdjustWool = 100;  // percent
  std::array<double, 6> Weaning{};  // the six reals of sheep and beef (2nd, 4th, 6th used); deer: the first two
  bool YoungStock = false;
  std::array<TPvlShearing, 9> Shearing{};
  std::array<uint8_t, 4> Velvet{};
  std::vector<TPvlClass> Classes;  // missing records are written absent
};

struct TPvlCrop {
  uint8_t Slot = 0;
  int16_t Half1 = 0, Half2 = 0, FeedStart = 0, FeedEnd = 0;
  double Area = 0, YieldPerHa = 0, TotalYield = 0;
};

struct TPvlBlock {
  std::string Name;
  int16_t Area = 0;
  uint8_t PastureType = 1;
  std::array<int16_t, 13> Growth{}, NArea{}, NRate{}, NResponse{};
  std::vector<TPvlCrop> Crops;  // at most 15
};

struct TPvlFeed {
  bool InUse = false;
  std::string Name, Unit;
  int16_t UnitSize = 0, DM = 0, Energy = 0, DefYield = 0;
  double CostHa = 0, CostUnit = 0, Cash = 0, Cash2 = 0;
};

struct TPvlPrices {
  std::array<int16_t, 14> Lamb{};
  std::array<int16_t, 12> LambFactors{};
  std::array<int16_t, 27> Cattle{};
  std::array<int16_t, 12> CattleFactors{};
  std::array<int16_t, 24> Deer{};
  std::array<int16_t, 12> DeerFactors{};
  std::array<int16_t, 6> Velvet{};
  std::array<int16_t, 18> SheepStore{};
  std::array<int16_t, 26> CattleStore{};
  std::array<int16_t, 18> DeerStore{};
  std::array<int16_t, 6> Wool{};
  std::array<int16_t, 6> Shearing{};
  int16_t VelvetCost = 0;
  std::array<int16_t, 12> Nitrogen{};
  std::array<double, 3> Health{};
};

struct TPvlSupplement {
  int16_t Slot = 1;
  double Amount = 0;
};

struct TPvlFile {
  // 4080 is the first version with the wide class records; a test of the narrow layout has to set
  // a lower one.
  uint16_t Version = 4080;
  std::string Description;
  uint8_t ShortTerm = 0;
  int16_t StartPosition = 1;
  double InitialCover = 0;
  std::vector<TPvlEnterprise> Enterprises;
  std::vector<TPvlBlock> Blocks;
  uint8_t Records21 = 0, Records61 = 0;
  TPvlPrices Prices;
  std::array<int16_t, 6> CattleDressing{}, DeerDressing{};
  std::array<TPvlFeed, 28> Feeds{};  // slot 1 at index 0
  std::vector<TPvlSupplement> Supplements;
};

class TPvlWriter {
public:
  // The version must equal that of the file passed to Header, which goes by the file's own field
  // while Class and Enterprise go by this one.
  explicit TPvlWriter(uint16_t AVersion) : FVersion(AVersion) {}

  void Byte(uint8_t AValue) { FStream.WriteByte(AValue); }
  void Int16(int16_t AValue) { FStream.WriteUInt16(static_cast<uint16_t>(AValue)); }
  void Int32(int32_t AValue) { FStream.WriteInt32(AValue); }
  void Zeros(int ACount) {
    for (int i = 0; i < ACount; ++i) Byte(0);
  }
  void Real6(double AValue) {
    const auto bytes = PvlReal6(AValue);
    FStream.Write(bytes.data(), bytes.size());
  }
  // A UTF-8 text as Windows-1252, at most 12 characters.
  void Text13(const std::string& AText) {
    std::string bytes = Utf8ToCp1252(AText);
    // The cut comes after the conversion, when each character is one byte, so it can't split a
    // character.
    if (bytes.size() > 12) bytes.resize(12);
    Byte(static_cast<uint8_t>(bytes.size()));
    // The length byte is already written, so the padding isn't counted: "abc" gives 3, the three
    // letters and nine x. A reader that ignores the length shows the x's.
    bytes.resize(12, 'x');
    FStream.WriteString(bytes);
  }

  void Class(const TPvlClass& AClass) {
    Byte(AClass.Absent ? 1 : 0);
    if (AClass.Absent) {
      // An absent record is 25 bytes in both layouts, while a present one is 300 bytes wide or 184
      // narrow, so a reader has to look at the first byte before it can skip a record.
      Zeros(24);
      return;
    }
    const bool wide = FVersion >= 4080;
    // In the narrow layout a value outside the 16-bit range doesn't survive: 40000 is written as
    // -25536.
    auto number = [&](int32_t AValue) { wide ? Int32(AValue) : Int16(static_cast<int16_t>(AValue)); };
    for (int i = 1; i <= 10; ++i) number(AClass.N[static_cast<size_t>(i)]);
    // The two weights stand before the monthly series in the narrow layout and after them in the
    // wide one; they are 16 bits in both.
    if (!wide) {
      Int16(AClass.W1);
      Int16(AClass.W2);
    }
    // The third of the four series has no field in TPvlClass and is written as twelve zeros, in
    // the width of the others.
    for (const auto* series : {&AClass.Sales1, &AClass.Sales2, &kNone, &AClass.Purchases})
      for (int p = 1; p <= 12; ++p) number((*series)[static_cast<size_t>(p)]);
    if (wide) {
      Int16(AClass.W1);
      Int16(AClass.W2);
    }
    for (int p = 1; p <= 12; ++p) Int16(AClass.PurchaseWt[static_cast<size_t>(p)]);
    for (int p = 1; p <= 12; ++p) Int16(AClass.G[static_cast<size_t>(p)]);
    for (int p = 1; p <= 12; ++p) Byte(AClass.Flags[static_cast<size_t>(p)]);
    Zeros(3);
  }

  void Enterprise(const TPvlEnterprise& AEnt) {
    const bool wide = FVersion >= 4080;
    Text13(AEnt.Name);
    Zeros(1 + 1 + 144);
    // These six bytes exist only in versions 4060 to 4079.
    if (FVersion >= 4060 && FVersion < 4080) Zeros(6);
    Byte(AEnt.Kind);
    int classes = 0;
    if (AEnt.Kind == 1) {
      classes = 9;
      Byte(AEnt.Dam);
      Byte(AEnt.Sire);
      Byte(0);
      Byte(AEnt.AdjustMatureWt);
      Byte(AEnt.AdjustWool);
      Zeros(1 + 18 + 36 + 32 + 16);
      for (const TPvlShearing& s : AEnt.Shearing) {
        Int16(s.Count);
        Int16(s.Day1);
        Int16(s.Day2);
        Int16(0);
      }
      for (double w : AEnt.Weaning) Real6(w);
      Zeros(36 + 12);
      Byte(AEnt.YoungStock ? 1 : 0);
      Zeros(504 + 12 + (wide ? 4 : 3));
    } else if (AEnt.Kind == 2) {
      classes = 15;
      Byte(AEnt.Dam);
      Byte(AEnt.Sire);
      Zeros(2);
      Byte(AEnt.AdjustMatureWt);
      Zeros(1 + 6 + (wide ? 24 : 6) + 36 + 16 + 8);
      for (double w : AEnt.Weaning) Real6(w);
      Zeros(36);
      Byte(AEnt.YoungStock ? 1 : 0);
      Zeros(1 + 360 + 6 + (wide ? 4 : 3));
    } else if (AEnt.Kind == 3) {
      classes = 10;
      Byte(AEnt.Dam);
      Byte(AEnt.Sire);
      Zeros(2);
      Byte(AEnt.AdjustMatureWt);
      Zeros(2 + 6 + 1 + (wide ? 4 : 2) + 18 + 16 + 8);
      Real6(AEnt.Weaning[0]);
      Real6(AEnt.Weaning[1]);
      Zeros(12);
      for (uint8_t v : AEnt.Velvet) Byte(v);
      Byte(AEnt.YoungStock ? 1 : 0);
      Zeros(1 + 504 + 12 + (wide ? 4 : 3));
    }
    TPvlClass absent;
    absent.Absent = true;
    // The number of records is fixed by the kind, not by Classes: a sheep enterprise with two
    // classes gets seven absent records after them, and classes beyond the ninth are dropped.
    for (int i = 0; i < classes; ++i)
      Class(static_cast<size_t>(i) < AEnt.Classes.size() ? AEnt.Classes[static_cast<size_t>(i)] : absent);
  }

  void Block(const TPvlBlock& ABlock) {
    Text13(ABlock.Name);
    Int16(ABlock.Area);
    Zeros(4);
    Byte(ABlock.PastureType);
    Zeros(2);
    for (const auto* series : {&ABlock.Growth, &ABlock.NArea, &ABlock.NRate, &ABlock.NResponse})
      for (int p = 1; p <= 12; ++p) Int16((*series)[static_cast<size_t>(p)]);
    // All 15 crop places of 28 bytes are written, unused ones as zeros, so a block always takes
    // 538 bytes; further crops are dropped.
    for (size_t c = 0; c < 15; ++c) {
      const TPvlCrop crop = c < ABlock.Crops.size() ? ABlock.Crops[c] : TPvlCrop{};
      Byte(crop.Slot);
      Byte(0);
      Int16(crop.Half1);
      Int16(crop.Half2);
      Int16(crop.FeedStart);
      Int16(crop.FeedEnd);
      Real6(crop.Area);
      Real6(crop.YieldPerHa);
      Real6(crop.TotalYield);
    }
  }

  void Prices(const TPvlPrices& AP) {
    // Writes an array whole from index 0, unlike the month arrays, so the array lengths in
    // TPvlPrices are part of the file layout.
    auto all = [&](const auto& AValues) {
      for (int16_t v : AValues) Int16(v);
    };
    all(AP.Lamb);
    all(AP.LambFactors);
    all(AP.Cattle);
    all(AP.CattleFactors);
    all(AP.Deer);
    Zeros(6);
    all(AP.DeerFactors);
    all(AP.Velvet);
    Zeros(18);
    all(AP.SheepStore);
    all(AP.CattleStore);
    all(AP.DeerStore);
    Zeros(124);
    all(AP.Wool);
    all(AP.Shearing);
    Int16(AP.VelvetCost);
    all(AP.Nitrogen);
    for (double h : AP.Health) Real6(h);
    Zeros(105);
  }

  void Feed(const TPvlFeed& AFeed) {
    Text13(AFeed.Name);
    Text13(AFeed.Unit);
    Int16(AFeed.UnitSize);
    Int16(AFeed.DM);
    Int16(AFeed.Energy);
    Int16(0);
    Int16(AFeed.DefYield);
    Real6(0);
    Real6(AFeed.CostHa);
    Real6(AFeed.CostUnit);
    Real6(AFeed.Cash);
    Real6(AFeed.Cash2);
    // The flag comes last and doesn't affect the rest: an unused feed still takes its full 67
    // bytes.
    Byte(AFeed.InUse ? 1 : 0);
  }

  // The sections up to the counts, then each section in file order.
  void Header(const TPvlFile& AFile) {
    FStream.WriteUInt16(AFile.Version);
    Zeros(13);
    Text13(AFile.Description);
    Byte(AFile.ShortTerm);
    if (AFile.Version >= 4010) Byte(0);
    Byte(0);
    Int16(AFile.StartPosition);
    Real6(AFile.InitialCover);
    // The counts are single bytes, so more than 255 enterprises or blocks would wrap and no longer
    // match the records written.
    Byte(static_cast<uint8_t>(AFile.Enterprises.size()));
    Byte(static_cast<uint8_t>(AFile.Blocks.size()));
    Byte(AFile.Records21);
    Byte(AFile.Records61);
  }

  TMemoryStream& Stream() { return FStream; }

private:
  static constexpr std::array<int32_t, 13> kNone{};
  uint16_t FVersion;
  TMemoryStream FStream;
};

// The whole file, positioned at its start.
inline TMemoryStream WritePvl(const TPvlFile& AFile) {
  TPvlWriter w(AFile.Version);
  w.Header(AFile);
  for (const auto& e : AFile.Enterprises) w.Enterprise(e);
  for (const auto& b : AFile.Blocks) w.Block(b);
  // Stands in for the two kinds of records counted in the header, 21 and 61 bytes each: counts of
  // 2 and 1 give 103 zeros.
  w.Zeros(21 * AFile.Records21 + 61 * AFile.Records61);
  w.Prices(AFile.Prices);
  w.Zeros(129);
  for (int16_t v : AFile.CattleDressing) w.Int16(v);
  for (int16_t v : AFile.DeerDressing) w.Int16(v);
  for (const auto& f : AFile.Feeds) w.Feed(f);
  w.Int16(static_cast<int16_t>(AFile.Supplements.size()));
  // Each supplement takes 165 bytes, of which only the slot and the amount are set.
  for (const auto& s : AFile.Supplements) {
    w.Int16(s.Slot);
    w.Zeros(144 + 12);
    w.Real6(s.Amount);
    w.Byte(0);
  }
  // Takes the stream out of the writer, which must not be written to afterwards.
  TMemoryStream stream = std::move(w.Stream());
  // Writing left the position at the end; a reader has to start at the version.
  stream.SetPosition(0);
  return stream;
}

inline std::string PvlBytes(const TPvlFile& AFile) { return WritePvl(AFile).AsString(); }
