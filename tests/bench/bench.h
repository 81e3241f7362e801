#pragma once
// A small benchmark harness. Machines here are shared and noisy, so every figure is the ratio of
// a subject to a baseline measured in the same run, each the median of several timed rounds.

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

namespace zq::bench {

inline double medianNs(const std::function<void()> &work, int rounds = 9)
{
    std::vector<qint64> times;
    work();   // warm-up
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(t.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    return double(times[times.size() / 2]);
}

// Prints "name: ratio x (subject ms / baseline ms)" and returns the ratio.
inline double report(const char *name, double subjectNs, double baselineNs, const char *baselineName)
{
    const double ratio = baselineNs > 0 ? subjectNs / baselineNs : 0;
    QTextStream(stdout) << QString::asprintf("%-44s %8.2f x %-34s (%.3f ms vs %.3f ms)\n", name, ratio,
                                             baselineName, subjectNs / 1e6, baselineNs / 1e6);
    return ratio;
}

} // namespace zq::bench
