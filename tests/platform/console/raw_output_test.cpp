/*
 * Runs the raw and text outputs against real pipes: bytes must arrive unchanged, a pipe without a
 * reader must give an error, and text must reach the pipe only on Close, with CR LF line ends.
 */
#include "platform/console/raw_output.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/console/output_error.h"
#include "platform/console/text_output.h"

namespace {

// Everything a pipe delivers until its write end closes.
std::vector<uint8_t> Drain(int AReadEnd) {
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  // read gives 0 once the write end is closed and -1 on failure; both end the loop.
  for (ssize_t n; (n = ::read(AReadEnd, buffer, sizeof buffer)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
  return bytes;
}

}  // namespace

TEST(RawOutput, PassesMoreThanOneChunkThroughAPipeUnchanged) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // Three full chunks and a remainder of 5 bytes, so the last write is a short one.
  std::vector<uint8_t> bytes(3 * TRawOutput::kChunkBytes + 5);
  // The i / 251 term keeps the pattern from simply repeating every 256 bytes.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
  std::vector<uint8_t> received;
  // A pipe holds a limited amount, so without a reader running alongside, a large write could
  // block for good.
  std::thread reader([&] { received = Drain(fds[0]); });
  TRawOutput(fds[1]).Write(bytes);
  ::close(fds[1]);
  reader.join();
  ::close(fds[0]);
  EXPECT_TRUE(received == bytes);
}

TEST(RawOutput, AClosedPipeIsAnErrorNotASignal) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::close(fds[0]);
  const std::vector<uint8_t> bytes(10, 'x');
  try {
    TRawOutput(fds[1]).Write(bytes);
    FAIL() << "no error";
  } catch (const TOutputError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot write to standard output: Broken pipe.");
  }
  try {
    TRawOutput(fds[1], "out.bin").Write(bytes);
    FAIL() << "no error";
  } catch (const TOutputError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot write \"out.bin\": Broken pipe.");
  }
  ::close(fds[1]);
}

TEST(TextOutput, LinesEndInCrLfAndNothingIsWrittenBeforeClose) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  {
    TTextOutput unclosed{TOutputTarget("", fds[1])};
    unclosed.WriteLine("never");
  }
  // Uses the same pipe as the unclosed output, so a stray "never" would turn up in front of this
  // text.
  TTextOutput output{TOutputTarget("", fds[1])};
  EXPECT_FALSE(output.Target().IsFile());
  output.WriteLine("Caf\xC3\xA9");
  output.Write("a");
  output.WriteLine();
  output.WriteLine("");
  output.Close();
  ::close(fds[1]);
  // The few bytes fit in the pipe, so no thread is needed, but the write end must be closed first
  // or the read would wait for more.
  const std::vector<uint8_t> received = Drain(fds[0]);
  ::close(fds[0]);
  EXPECT_EQ(std::string(received.begin(), received.end()), "Caf\xC3\xA9\r\na\r\n\r\n");
}
