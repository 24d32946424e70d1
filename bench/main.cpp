// vorrel_bench: runs every registered benchmark, then prints for each pair named
// "<Name>/<args>" and "<Name>Reference/<args>" the ratio of their times: how far an operation
// is above its floor (the same work without host calls).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Single runs, or the mean when repetitions are aggregated.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
      if (!single && !mean) continue;
      const std::string name = run.run_name.str();
      if (!times.count(name)) order.push_back(name);
      times[name] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    bool header = false;
    for (const std::string& name : order) {
      const double floor = times.at(name);
      const size_t slash = name.find('/');
      const std::string base = name.substr(0, slash);
      const std::string args = slash == std::string::npos ? "" : name.substr(slash);
      const std::string suffix = "Reference";
      if (base.size() <= suffix.size() ||
          base.compare(base.size() - suffix.size(), suffix.size(), suffix) != 0) {
        continue;
      }
      const std::string measured = base.substr(0, base.size() - suffix.size()) + args;
      const auto it = times.find(measured);
      if (it == times.end() || floor <= 0.0) continue;
      if (!header) {
        std::printf("\n%-36s %14s %14s %8s\n", "operation", "cpu time", "floor", "ratio");
        header = true;
      }
      std::printf("%-36s %14.0f %14.0f %8.2f\n", measured.c_str(), it->second, floor,
                  it->second / floor);
    }
  }

 private:
  std::map<std::string, double> times;  // CPU time per iteration, in each run's unit
  std::vector<std::string> order;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
