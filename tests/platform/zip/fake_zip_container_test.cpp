/*
 * Checks that the fake zip container takes the real one's place for its lifetime, gives back what
 * it wrote, and reports failures as TZipError.
 */
#include "support/fake_zip_container.h"

#include <gtest/gtest.h>

TEST(FakeZipContainer, StandsInForTheRealContainerWhileItLives) {
  TZipContainer* real = &GetZipContainer();
  {
    TFakeZipContainer fake;
    EXPECT_EQ(&GetZipContainer(), &fake);
    const std::vector<uint8_t> payload = {0x54, 0x45, 0x04, 0x03, 9};
    const std::vector<uint8_t> archive = GetZipContainer().Write("data", payload);
    EXPECT_EQ(std::vector<uint8_t>(archive.begin(), archive.begin() + 4), (std::vector<uint8_t>{0x50, 0x4B, 0x03, 0x04}));
    EXPECT_EQ(fake.Writes(), 1);
    EXPECT_EQ(GetZipContainer().Open(archive)->ExtractFirst(), payload);
    // The four signature bytes alone are not enough to be accepted as an archive.
    EXPECT_THROW(GetZipContainer().Open({0x50, 0x4B, 0x03, 0x04}), TZipError);

    const std::vector<uint8_t> broken = fake.AddArchive({{"data", {}, "The zip entry \"data\" is broken."}});
    EXPECT_THROW(fake.Open(broken)->ExtractFirst(), TZipError);
    EXPECT_THROW(fake.Open(fake.AddArchive({}))->ExtractFirst(), TZipError);
    // The payload has five bytes, so a limit of 4 must fail.
    EXPECT_THROW(fake.Open(archive)->ExtractFirst(4), TZipError);
  }
  EXPECT_EQ(&GetZipContainer(), real);
}
