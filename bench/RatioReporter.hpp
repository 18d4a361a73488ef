// Prints, after the usual table, the ratio of each benchmark to its baseline measured in the same run:
// `BM_X/args` against `BM_Y/args` for every (X, Y) pair registered, so a change is judged by one number
// that depends little on how busy the machine was. Each side is its fastest repetition's CPU time.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zvbench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // `measured` over `baseline`: benchmark names without their arguments.
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            double& best = times_[r.run_name.function_name][r.run_name.args];
            if (best == 0 || r.GetAdjustedCPUTime() < best) best = r.GetAdjustedCPUTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [measured, baseline] : pairs_)
            for (const auto& [args, t] : times_[measured]) {
                auto b = times_[baseline].find(args);
                if (b == times_[baseline].end() || b->second <= 0) continue;
                const std::string tail = args.empty() ? "" : "/" + args;
                std::printf("ratio %s%s / %s%s = %.2f (%.4g / %.4g, fastest CPU time)\n", measured.c_str(),
                            tail.c_str(), baseline.c_str(), tail.c_str(), t / b->second, t, b->second);
            }
    }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, std::map<std::string, double>> times_;
};

// Runs the benchmarks named on the command line with a reporter of the given pairs. Unless the
// command line says otherwise, each benchmark runs 10 times, the repetitions of all of them shuffled
// together, so that both sides of a ratio see the same machine load.
inline int runWithRatios(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs) {
    static char reps[] = "--benchmark_repetitions=10", shuffle[] = "--benchmark_enable_random_interleaving=true",
                minTime[] = "--benchmark_min_time=0.1";
    std::vector<char*> args{argv[0], reps, shuffle, minTime};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace zvbench
