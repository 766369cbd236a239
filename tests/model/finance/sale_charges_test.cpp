/*
 * Covers how sale charges turn a gross price per head into a net one, how they scale, and how they
 * are stored. The net price depends on the works, purchase and transfer flags, and the table of
 * cases shows which flag wins when several are set. Storage comes in two forms: an untagged record
 * of ten floats that leaves out the name, and a tagged one written and read by the stream methods
 * ending in 2.
 */
#include "model/finance/sale_charges.h"

#include <cstring>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "model/finance/sale_charge_item.h"
#include "support/legacy_bytes.h"

namespace {

// The defaults of the sheep and the prime groups.
void SetDefaults(TSaleCharges& ACharges, float APurchaseTransport, float AKillCharge) {
  // Commission is a percentage of the gross, so 5.5 takes 55 from 1000; the two parameters are
  // amounts per head.
  ACharges.GetCommission().SetStore(5.5f);
  ACharges.GetTransport().SetPurchase(APurchaseTransport);
  ACharges.SetKillCharge(AKillCharge);
}

TEST(SaleChargesTest, NetPerHeadByKindOfTransaction) {
  TSaleCharges sheep(nullptr), prime(nullptr), primeCommission(nullptr), primeHeadage(nullptr), heavy(nullptr);
  SetDefaults(sheep, 1.5f, 2.0f);
  for (TSaleCharges* c : {&prime, &primeCommission, &primeHeadage}) SetDefaults(*c, 12.0f, 32.35f);
  primeCommission.GetCommission().SetPurchase(5);
  primeHeadage.GetCommission().SetPurchase(5);
  primeHeadage.GetHeadage().SetPurchase(3);
  // This object gets no other charges, so the negative results come from these alone: 50 - 60 and
  // 30 - 40 both give -10, which is not raised to zero.
  heavy.GetTransport().SetStore(60);
  heavy.GetHeadage().SetWorks(40);
  const struct {
    const char* name;
    const TSaleCharges& charges;
    float gross;
    bool works, purchase, transfer;
    float want;
  } kCases[] = {
      {"store sale, sheep", sheep, 1000, false, false, false, 945},
      {"purchase, prime", prime, 1000, false, true, false, 1012},
      {"purchase with commission", primeCommission, 1000, false, true, false, 962},
      {"purchase with commission and headage", primeHeadage, 1000, false, true, false, 959},
      {"works sale, prime", prime, 1000, true, false, false, 967.65f},
      {"works class asked for a purchase", prime, 1000, true, true, false, 967.65f},
      {"transfer out", prime, 1000, false, false, true, 1000},
      {"transfer of a works class", prime, 1000, true, true, true, 1000},
      {"store charges above the gross", heavy, 50, false, false, false, -10},
      {"works charges above the gross", heavy, 30, true, false, false, -10},
  };
  // Transfer comes first and leaves the gross alone, then works, then purchase. A works sale gives
  // 1000 - 32.35 = 967.65 whether or not purchase is set. A purchase adds transport and takes off
  // commission and headage: 1000 + 12 - 50 - 3 = 959.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(c.charges.NetPerHead(c.gross, c.works, c.purchase, c.transfer), c.want);
  }
}

TEST(SaleChargesTest, ScaleMultipliesEveryValue) {
  TSaleCharges charges(nullptr);
  SetDefaults(charges, 1.5f, 2.0f);
  charges.GetHeadage().SetWorks(4);
  // The percentage rates are scaled like the amounts: 5.5 becomes 6.05. A rate of zero stays zero.
  charges.Scale(1.1f);
  EXPECT_FLOAT_EQ(charges.GetCommission().GetStore(), 6.05f);
  EXPECT_FLOAT_EQ(charges.GetKillCharge(), 2.2f);
  EXPECT_FLOAT_EQ(charges.GetTransport().GetPurchase(), 1.65f);
  EXPECT_FLOAT_EQ(charges.GetHeadage().GetWorks(), 4.4f);
  EXPECT_EQ(charges.GetCommission().GetPurchase(), 0);
}

TEST(SaleChargesTest, LegacyRecordOfFortyBytesRestoresTenValuesAndNotTheName) {
  TLegacyBytes bytes;
  for (int32_t bits : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    // Quarters are exact in binary, so the values can be compared with EXPECT_EQ, and ten
    // different values reveal a swapped pair.
    const float value = static_cast<float>(bits) / 4;
    int32_t raw;
    std::memcpy(&raw, &value, 4);
    bytes.Int(raw);
  }
  ASSERT_EQ(bytes.Size(), 40u);
  TSaleCharges charges(nullptr);
  charges.SetName("Kept");
  TMemoryStream stream = bytes.Stream();
  charges.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  const float want[] = {0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2, 2.25f, 2.5f};
  // Listed in the order of the record: commission, headage, kill charge, transport, with purchase,
  // store and works inside each group of three.
  const float got[] = {charges.GetCommission().GetPurchase(), charges.GetCommission().GetStore(),
                       charges.GetCommission().GetWorks(),    charges.GetHeadage().GetPurchase(),
                       charges.GetHeadage().GetStore(),       charges.GetHeadage().GetWorks(),
                       charges.GetKillCharge(),               charges.GetTransport().GetPurchase(),
                       charges.GetTransport().GetStore(),     charges.GetTransport().GetWorks()};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(got[i], want[i]) << i;
  EXPECT_EQ(charges.GetName(), "Kept");

  // Writing the values back must give the same 40 bytes, so the reader and the writer have to
  // change together.
  TMemoryStream written;
  charges.WriteStream(written);
  EXPECT_EQ(written.AsString(), bytes.Stream().AsString());
}

TEST(SaleChargesTest, ChildrenAndTaggedRoundTrip) {
  TSaleCharges charges(nullptr);
  ASSERT_EQ(charges.GetChildCount(), 5);
  const char* kNames[] = {"Name", "Commission", "Headage", "KillCharge", "Transport"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(charges.GetChildName(i), kNames[i]);
  EXPECT_EQ(charges.GetCommission().GetChildCount(), 4);
  EXPECT_EQ(charges.GetCommission().GetChildName(3), "Works");

  SetDefaults(charges, 7.5f, 16);
  charges.GetHeadage().SetStore(1.25f);
  TMemoryStream stream;
  charges.WriteStream2(stream);
  TSaleCharges copy(nullptr);
  // Reading starts at the current position, so the stream is put back to its beginning first.
  stream.SetPosition(0);
  copy.ReadStream2(stream);
  EXPECT_EQ(copy.GetCommission().GetStore(), 5.5f);
  EXPECT_EQ(copy.GetTransport().GetPurchase(), 7.5f);
  EXPECT_EQ(copy.GetKillCharge(), 16);
  EXPECT_EQ(copy.GetHeadage().GetStore(), 1.25f);
}

}  // namespace
