#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

// A small benchmark runner: every benchmark prints its figures as lines
// "BENCH <name> <value> <unit>" so that runs can be compared by a script.
namespace Bench
{

using Function = void (*)();

struct Registrar {
    Registrar(const char* name, Function function);
};

void report(const char* name, double value, const char* unit);

// The median of measured values (0 for none).
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The median of `runs` timings of `work`, in milliseconds.
inline double medianMs(const std::function<void()>& work, int runs)
{
    std::vector<double> times;
    times.reserve(std::size_t(runs));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace Bench

#define VELKORA_BENCHMARK(function) static const Bench::Registrar function##_registrar(#function, function)
