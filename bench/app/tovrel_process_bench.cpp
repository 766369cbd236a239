// The whole program as a user runs it: the built tovrel as a child process on the farm file of the demo farm grown to
// 100 copies of its blocks and of its enterprises (tests/support/scaled_farm.h; /X, /M and /N, each timed from fork
// to exit, teardown included), beside the libraries below it on the same entry: zlib deflate at level 6, inflate plus
// MD5, libdeflate at level 6, and `unzip -p | md5sum` of the file; the same three actions again on the ordinary heap,
// without the console's readying of its heap for large work; and on the demo farm (/N and /T) paired with an empty
// program linked to the same libraries. Each figure is the median of several runs; the ratios the farm-file path is
// held to are printed at the end, with the peak resident memory of each child over the file's size and over the
// unzipped data.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <libdeflate.h>
#include <openssl/evp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include "platform/zip/lib_zip_container.h"
#include "common/day_number.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevel = 6;
// The farm's copies of the demo's blocks and of its enterprises (--tovrel_scale=N sets both).
int gScale = 100;

struct TInputs {
  std::string FFarmFile;
  uint64_t FFileBytes = 0;
  std::vector<uint8_t> FEntry;     // the farm file's one entry, "data"
  std::vector<uint8_t> FDeflated;  // the entry deflated by zlib at kLevel (raw deflate, as zip holds it)
};

std::vector<uint8_t> ZlibDeflate(const std::vector<uint8_t>& AData) {
  z_stream stream{};
  deflateInit2(&stream, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  std::vector<uint8_t> out(deflateBound(&stream, AData.size()));
  stream.next_in = const_cast<uint8_t*>(AData.data());
  stream.avail_in = static_cast<uInt>(AData.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

TInputs& Inputs() {
  static TInputs inputs = [] {
    static const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
    static TFarmSetEnv env;
    static const fs::path folder = fs::temp_directory_path() / ("tovrel_process_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    TInputs made;
    made.FFarmFile = (folder / "scaled.tvx").string();
    {
      TFarm& farm = env.Set().AddFarm();
      BuildScaledFarm(farm, gScale, gScale);
      farm.SaveToZipFile2(made.FFarmFile);
      env.Set().CloseCurrent();
    }
    made.FFileBytes = fs::file_size(made.FFarmFile);
    std::FILE* file = std::fopen(made.FFarmFile.c_str(), "rb");
    std::vector<uint8_t> bytes(made.FFileBytes);
    if (!file || std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
    std::fclose(file);
    made.FEntry = TLibZipContainer().Open(std::move(bytes))->ExtractFirst();
    made.FDeflated = ZlibDeflate(made.FEntry);
    return made;
  }();
  return inputs;
}

// One run of AProgram; returns its wall time in seconds (negative when it failed) and its peak resident memory in
// bytes, and gives its processor time (user and system, seconds) in ACPUSeconds. APreload names a library loaded into
// the program first. The peak is the program's own only when it is started through the peak probe (AProbed): a child
// of this process counts the benchmark's inputs as its own memory until it ends.
std::pair<double, uint64_t> RunProgramAt(std::string AProgram, const std::vector<std::string>& AArgs,
                                         double* ACPUSeconds = nullptr, const char* APreload = nullptr,
                                         bool AProbed = false) {
  const std::string report =
      (fs::temp_directory_path() / ("tovrel_process_bench_peak_" + std::to_string(::getpid()))).string();
  std::vector<std::string> args;
  if (AProbed) args = {TOVREL_PEAK_PROBE, report};
  args.push_back(std::move(AProgram));
  args.insert(args.end(), AArgs.begin(), AArgs.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    if (APreload) ::setenv("LD_PRELOAD", APreload, 1);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(child, &status, 0, &usage);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {-1, 0};
  if (ACPUSeconds)
    *ACPUSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  uint64_t peakKiB = static_cast<uint64_t>(usage.ru_maxrss);
  if (AProbed) {
    peakKiB = 0;
    if (std::FILE* file = std::fopen(report.c_str(), "r")) {
      unsigned long long read = 0;
      if (std::fscanf(file, "%llu", &read) == 1) peakKiB = read;
      std::fclose(file);
    }
    fs::remove(report);
    if (peakKiB == 0) return {-1, 0};
  }
  return {seconds, peakKiB * 1024};
}

// One run of tovrel. TOVREL_PROGRAM in the environment names another build to time, for a comparison in the same
// conditions.
std::pair<double, uint64_t> RunProgram(const std::vector<std::string>& AArgs, double* ACPUSeconds = nullptr,
                                       const char* APreload = nullptr, bool AProbed = true) {
  const char* other = std::getenv("TOVREL_PROGRAM");
  return RunProgramAt(other && *other ? other : TOVREL_PROGRAM, AArgs, ACPUSeconds, APreload, AProbed);
}

double Median(std::vector<double> AValues) {
  std::sort(AValues.begin(), AValues.end());
  return AValues.empty() ? 0 : AValues[AValues.size() / 2];
}

void Program(benchmark::State& AState, const std::vector<std::string>& AArgs, const char* APreload = nullptr) {
  TInputs& in = Inputs();
  uint64_t peak = 0;
  double cpu = 0;
  for (auto _ : AState) {
    const auto [seconds, bytes] = RunProgram(AArgs, &cpu, APreload);
    if (seconds < 0) {
      AState.SkipWithError("tovrel failed");
      return;
    }
    AState.SetIterationTime(seconds);
    peak = std::max(peak, bytes);
  }
  AState.counters["peak MiB"] = static_cast<double>(peak) / (1 << 20);
  AState.counters["peak/file"] = static_cast<double>(peak) / static_cast<double>(in.FFileBytes);
  AState.counters["peak/data"] = static_cast<double>(peak) / static_cast<double>(in.FEntry.size());
  // The processor time of the run (user and system, all its threads; through the peak probe, which waits for it):
  // what a loaded machine disturbs less than the wall time.
  AState.counters["cpu s"] = cpu;
}

void BM_TovrelBinarySave(benchmark::State& AState) {
  const fs::path out = fs::path(Inputs().FFarmFile).parent_path() / "out.tvx";
  Program(AState, {Inputs().FFarmFile, out.string(), "/X"});
}

void BM_TovrelMetadata(benchmark::State& AState) {
  const fs::path out = fs::path(Inputs().FFarmFile).parent_path() / "meta.txt";
  Program(AState, {Inputs().FFarmFile, out.string(), "/M"});
}

void BM_TovrelNames(benchmark::State& AState) {
  const fs::path out = fs::path(Inputs().FFarmFile).parent_path() / "names.txt";
  Program(AState, {Inputs().FFarmFile, out.string(), "/N"});
}

// The same three actions on the ordinary heap (the heap's settings left as they are, no huge pages): what the console's
// readying of its heap for large work buys in time, and costs in memory.
void BM_TovrelPlainHeap(benchmark::State& AState, const char* AAction) {
  const fs::path out = fs::path(Inputs().FFarmFile).parent_path() / "plain.out";
  Program(AState, {Inputs().FFarmFile, out.string(), AAction}, TOVREL_PLAIN_HEAP);
}

// The shell's yardstick for /M: the entry unzipped by unzip and hashed by md5sum, two processes in a pipe.
void BM_UnzipMD5Pipeline(benchmark::State& AState) {
  const std::string command = "unzip -p '" + Inputs().FFarmFile + "' | md5sum > /dev/null";
  double cpu = 0;
  for (auto _ : AState) {
    // The shell waits for both, so its processor time holds theirs.
    const double seconds = RunProgramAt("/bin/sh", {"-c", command}, &cpu).first;
    if (seconds < 0) {
      AState.SkipWithError("unzip or md5sum failed");
      return;
    }
    AState.SetIterationTime(seconds);
  }
  AState.counters["cpu s"] = cpu;
}

void BM_ZlibDeflate(benchmark::State& AState) {
  TInputs& in = Inputs();
  for (auto _ : AState) benchmark::DoNotOptimize(ZlibDeflate(in.FEntry));
}

void BM_InflateAndMD5(benchmark::State& AState) {
  TInputs& in = Inputs();
  for (auto _ : AState) {
    std::vector<uint8_t> out(in.FEntry.size());
    z_stream stream{};
    inflateInit2(&stream, -15);
    stream.next_in = in.FDeflated.data();
    stream.avail_in = static_cast<uInt>(in.FDeflated.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(out.data(), out.size(), digest, &length, EVP_md5(), nullptr);
    benchmark::DoNotOptimize(digest);
  }
}

void BM_LibdeflateDeflate(benchmark::State& AState) {
  TInputs& in = Inputs();
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(kLevel);
  std::vector<uint8_t> out(libdeflate_deflate_compress_bound(compressor, in.FEntry.size()));
  for (auto _ : AState)
    benchmark::DoNotOptimize(
        libdeflate_deflate_compress(compressor, in.FEntry.data(), in.FEntry.size(), out.data(), out.size()));
  libdeflate_free_compressor(compressor);
}

// tovrel's action on the demo farm (a file of 12 KB) and the empty program linked as the console is, run in pairs, one
// right after the other, so that both meet the same load. The time is tovrel's; the counters are the medians of both
// and the ratio of the medians (wall time, and processor time, which a loaded machine disturbs less): what the
// action costs over starting a process that maps the same libraries.
void DemoOverEmpty(benchmark::State& AState, const char* AAction) {
  const fs::path out = fs::temp_directory_path() / ("tovrel_process_bench_demo_" + std::to_string(::getpid()));
  std::vector<double> empty, action, emptyCPU, actionCPU;
  for (auto _ : AState) {
    double cpu[2] = {0, 0};
    const double emptySeconds = RunProgramAt(TOVREL_EMPTY_PROGRAM, {}, &cpu[0]).first;
    const double actionSeconds = RunProgram({TOVREL_DEMO_FARM, out.string(), AAction}, &cpu[1], nullptr, false).first;
    if (emptySeconds < 0 || actionSeconds < 0) {
      AState.SkipWithError("a program failed");
      break;
    }
    empty.push_back(emptySeconds);
    action.push_back(actionSeconds);
    emptyCPU.push_back(cpu[0]);
    actionCPU.push_back(cpu[1]);
    AState.SetIterationTime(actionSeconds);
  }
  fs::remove(out);
  const auto over = [](double ATop, double ABottom) { return ABottom > 0 ? ATop / ABottom : 0; };
  AState.counters["empty ms"] = Median(empty) * 1e3;
  AState.counters["tovrel ms"] = Median(action) * 1e3;
  AState.counters["x empty"] = over(Median(action), Median(empty));
  AState.counters["x empty cpu"] = over(Median(actionCPU), Median(emptyCPU));
}

// The runs of each timed action (its median is the figure) and the pairs of the demo runs. The smoke test of
// ./test.sh asks for one of each (--tovrel_runs=1): it proves that every benchmark runs, in the sanitizer build.
constexpr int kRuns = 7;
constexpr int kPairs = 41;

void RegisterBenchmarks(int ARuns, int APairs) {
  const auto timed = [ARuns](benchmark::internal::Benchmark* ABenchmark, bool AManual = true) {
    if (AManual) ABenchmark->UseManualTime();
    ABenchmark->Iterations(1)->Repetitions(ARuns)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
  };
  for (const auto& [name, action] : {std::pair{"DemoOverEmpty/names", "/N"}, std::pair{"DemoOverEmpty/outline", "/T"}})
    benchmark::RegisterBenchmark(name, DemoOverEmpty, action)
        ->UseManualTime()
        ->Iterations(APairs)
        ->Unit(benchmark::kMillisecond);
  timed(benchmark::RegisterBenchmark("BM_TovrelBinarySave", BM_TovrelBinarySave));
  timed(benchmark::RegisterBenchmark("BM_TovrelMetadata", BM_TovrelMetadata));
  timed(benchmark::RegisterBenchmark("BM_TovrelNames", BM_TovrelNames));
  for (const auto& [name, action] : {std::pair{"BM_TovrelPlainHeap/BinarySave", "/X"},
                                     std::pair{"BM_TovrelPlainHeap/Metadata", "/M"},
                                     std::pair{"BM_TovrelPlainHeap/Names", "/N"}})
    timed(benchmark::RegisterBenchmark(name, BM_TovrelPlainHeap, action));
  timed(benchmark::RegisterBenchmark("BM_UnzipMD5Pipeline", BM_UnzipMD5Pipeline));
  timed(benchmark::RegisterBenchmark("BM_ZlibDeflate", BM_ZlibDeflate), false);
  timed(benchmark::RegisterBenchmark("BM_InflateAndMD5", BM_InflateAndMD5), false);
  timed(benchmark::RegisterBenchmark("BM_LibdeflateDeflate", BM_LibdeflateDeflate), false);
}

// The console's report, keeping each benchmark's median (seconds) and peak counters for the ratios.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& AReports) override {
    ConsoleReporter::ReportRuns(AReports);
    for (const Run& run : AReports) {
      if (const auto paired = run.counters.find("x empty"); paired != run.counters.end())
        FOverEmpty[run.benchmark_name()] = {paired->second, run.counters.at("x empty cpu")};
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      const std::string name = run.run_name.function_name;
      FMedian[name] = run.GetAdjustedRealTime();
      FMedianCPU[name] = run.counters.count("cpu s") ? run.counters.at("cpu s") * 1e3 : run.GetAdjustedCPUTime();
      if (const auto peak = run.counters.find("peak/file"); peak != run.counters.end()) FPeak[name] = peak->second;
      if (const auto peak = run.counters.find("peak/data"); peak != run.counters.end()) FPeakData[name] = peak->second;
    }
  }

  void PrintRatios() const {
    const auto ratio = [this](const char* ATop, double ABottom) {
      const auto top = FMedian.find(ATop);
      return top == FMedian.end() || ABottom <= 0 ? 0.0 : top->second / ABottom;
    };
    const auto median = [this](const char* AName) {
      const auto found = FMedian.find(AName);
      return found == FMedian.end() ? 0.0 : found->second;
    };
    std::printf("\nfarm file (%d, %d) %.2f MB, entry %.2f MB\n", gScale, gScale, Inputs().FFileBytes / 1e6,
                Inputs().FEntry.size() / 1e6);
    std::printf("tovrel /X / zlib deflate level %d:  %.2f\n", kLevel, ratio("BM_TovrelBinarySave", median("BM_ZlibDeflate")));
    std::printf("tovrel /M / (inflate + MD5):       %.2f\n", ratio("BM_TovrelMetadata", median("BM_InflateAndMD5")));
    std::printf("tovrel /M / (unzip -p | md5sum):   %.2f\n", ratio("BM_TovrelMetadata", median("BM_UnzipMD5Pipeline")));
    // /N is the load and a line of names: /X less /N is what writing the farm file costs.
    if (median("BM_ZlibDeflate") > 0 && median("BM_TovrelBinarySave") > 0 && median("BM_TovrelNames") > 0)
      std::printf("tovrel /X net of the load (/X - /N) / zlib deflate level %d: %.2f\n", kLevel,
                  (median("BM_TovrelBinarySave") - median("BM_TovrelNames")) / median("BM_ZlibDeflate"));
    const auto cpu = [this](const char* AName) {
      const auto found = FMedianCPU.find(AName);
      return found == FMedianCPU.end() ? 0.0 : found->second;
    };
    if (cpu("BM_UnzipMD5Pipeline") > 0)
      std::printf("tovrel /M / (unzip -p | md5sum), processor time: %.2f\n",
                  cpu("BM_TovrelMetadata") / cpu("BM_UnzipMD5Pipeline"));
    if (cpu("BM_ZlibDeflate") > 0 && cpu("BM_TovrelBinarySave") > 0 && cpu("BM_TovrelNames") > 0)
      std::printf("tovrel /X net of the load (/X - /N) / zlib deflate level %d, processor time: %.2f\n", kLevel,
                  (cpu("BM_TovrelBinarySave") - cpu("BM_TovrelNames")) / cpu("BM_ZlibDeflate"));
    if (cpu("BM_InflateAndMD5") > 0)
      std::printf("tovrel /M / (inflate + MD5), processor time: %.2f\n",
                  cpu("BM_TovrelMetadata") / cpu("BM_InflateAndMD5"));
    std::printf("tovrel /X / libdeflate level %d:    %.2f\n", kLevel,
                ratio("BM_TovrelBinarySave", median("BM_LibdeflateDeflate")));
    for (const auto& [name, peak] : FPeak) std::printf("%s peak resident / file size: %.2f\n", name.c_str(), peak);
    for (const auto& [name, peak] : FPeakData)
      std::printf("%s peak resident / unzipped data: %.2f\n", name.c_str(), peak);
    const auto peak = [this](const std::string& AName) {
      const auto found = FPeak.find(AName);
      return found == FPeak.end() ? 0.0 : found->second;
    };
    for (const char* action : {"BinarySave", "Metadata", "Names"}) {
      const std::string readied = std::string("BM_Tovrel") + action;
      const std::string plain = std::string("BM_TovrelPlainHeap/") + action;
      const double readiedTime = median(readied.c_str()), plainTime = median(plain.c_str());
      if (readiedTime <= 0 || plainTime <= 0 || peak(readied) <= 0) continue;
      std::printf("%s on the ordinary heap / on the readied heap: time %.2f, peak resident %.2f\n", readied.c_str(),
                  plainTime / readiedTime, peak(plain) / peak(readied));
    }
    for (const auto& [name, over] : FOverEmpty)
      std::printf("%s / empty program (medians): %.2f, processor time %.2f\n", name.c_str(), over.first, over.second);
  }

private:
  std::map<std::string, double> FMedian;
  std::map<std::string, double> FMedianCPU;  // milliseconds: the children's processor time, or the benchmark's own
  std::map<std::string, double> FPeak;
  std::map<std::string, double> FPeakData;
  std::map<std::string, std::pair<double, double>> FOverEmpty;  // wall time, processor time
};

}  // namespace

int main(int argc, char** argv) {
  // --tovrel_runs=N: N runs of each timed action and N demo pairs instead of 7 and 41; --tovrel_scale=N: the farm
  // grown to (N, N) instead of (100, 100). Taken out before the benchmark library reads the rest.
  int runs = kRuns, pairs = kPairs;
  bool listing = false;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--tovrel_runs=", 0) == 0) {
      runs = pairs = std::max(1, std::atoi(arg.c_str() + 14));
      continue;
    }
    if (arg.rfind("--tovrel_scale=", 0) == 0) {
      gScale = std::max(1, std::atoi(arg.c_str() + 15));
      continue;
    }
    if (arg.rfind("--benchmark_list_tests", 0) == 0) listing = true;
    argv[kept++] = argv[i];
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterBenchmarks(runs, pairs);
  // The 10 MB farm file is made before the first timing; a listing needs none.
  if (!listing) Inputs();
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (!listing) reporter.PrintRatios();
  benchmark::Shutdown();
  if (!listing) fs::remove_all(fs::path(Inputs().FFarmFile).parent_path());
  return 0;
}
