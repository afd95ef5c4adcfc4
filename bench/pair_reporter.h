// A console reporter that also pairs benchmarks side by side. Benchmarks are
// named "pair/who"; for every pair it prints the time of each "ours" entry
// over the peer's, both taken from the same run (the median of the
// repetitions when there are several), and the pixels (items) per ns.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class PairReporter : public benchmark::ConsoleReporter {
 public:
  // Benchmarks whose "who" part starts with oursPrefix are ours; each is
  // compared with every other member of its pair.
  explicit PairReporter(std::string oursPrefix) : ours_(std::move(oursPrefix)) {}

  // The order of the table's rows (benchmarks not listed follow as they ran).
  void SetOrder(std::vector<std::string> names) { order_ = std::move(names); }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool aggregate = run.run_type == Run::RT_Aggregate;
      if (aggregate && run.aggregate_name != "median") continue;
      std::string name = run.run_name.str();
      Entry& e = entries_[name];
      // A median replaces single runs; without repetitions the single run stands.
      if (aggregate || !e.fromMedian) {
        e.fromMedian = aggregate;
        e.ns = run.GetAdjustedRealTime() * Scale(run.time_unit);
        auto items = run.counters.find("items_per_second");
        e.itemsPerNs = items != run.counters.end() ? items->second.value * 1e-9 : 0;
        if (std::find(order_.begin(), order_.end(), name) == order_.end()) order_.push_back(name);
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-36s %-28s %10s %10s %10s %10s %7s\n", "ours", "peer", "ours ns", "peer ns", "ours px/ns",
                "peer px/ns", "ratio");
    for (const std::string& name : order_) {
      const auto [pair, who] = Split(name);
      if (who.rfind(ours_, 0) != 0) continue;
      if (!entries_.count(name)) continue;
      for (const std::string& other : order_) {
        const auto [otherPair, otherWho] = Split(other);
        if (otherPair != pair || other == name || otherWho.rfind(ours_, 0) == 0 || !entries_.count(other)) continue;
        const Entry& a = entries_[name];
        const Entry& b = entries_[other];
        std::printf("%-36s %-28s %10.0f %10.0f %10.3f %10.3f %7.3f\n", name.c_str(), otherWho.c_str(), a.ns, b.ns,
                    a.itemsPerNs, b.itemsPerNs, a.ns / b.ns);
      }
    }
    std::fflush(stdout);
  }

 private:
  struct Entry {
    double ns = 0;
    double itemsPerNs = 0;
    bool fromMedian = false;
  };

  static double Scale(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond: return 1;
      case benchmark::kMicrosecond: return 1e3;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kSecond: return 1e9;
    }
    return 1;
  }

  // "pair/who/..." -> ("pair", "who/...").
  static std::pair<std::string, std::string> Split(const std::string& name) {
    const auto slash = name.find('/');
    if (slash == std::string::npos) return {name, ""};
    return {name.substr(0, slash), name.substr(slash + 1)};
  }

  std::string ours_;
  std::map<std::string, Entry> entries_;
  std::vector<std::string> order_;
};
