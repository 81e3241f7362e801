// Radio link: a whole read and a whole write against the simulated radio paced at 9600 baud, each
// against the line's own time for the same bytes (frames and replies, both directions). The
// radio's pacing runs on absolute deadlines, so the line time is exact and whatever lies above it
// is the program's own reaction time between reply and next frame.
#include "bench/bench.h"

#include "link/linkfixture.h"

#include "core/bands.h"
#include "core/globals.h"
#include "core/strings.h"
#include "link/frmclone.h"
#include "link/install.h"
#include "link/protocol.h"
#include "forms/plugins.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace zq;

namespace {

// One transfer in the direction `mode`; the time from the command to the completion message, or
// -1 when the transfer did not complete.
double transferNs(int mode)
{
    test::RadioLine line;
    line.radio.setPaced(true);
    test::ScriptedMessageBoxes boxes;
    QElapsedTimer clock;
    qint64 completedNs = -1;
    const QString completed = LoadText(mode == 0 ? text::ReadingCompleted : text::WritingCompleted);
    boxes.onShow = [&](const MessageRequest &r) {
        if (r.text == completed)
            completedNs = clock.nsecsElapsed();
    };
    CloneMode = quint8(mode);
    clock.start();
    plugins().imageTransfer(nullptr);
    // Where the time above the line's went: from a reply's last byte to the next frame read back
    // (the program and both directions of the pseudo-terminal), and the radio's own lateness
    // behind its pacing deadlines.
    const auto frames = line.radio.frames();
    std::vector<qint64> reaction, lateness;
    for (int i = 0; i + 1 < frames.size(); ++i) {
        if (frames[i].replyEndNs < 0)
            continue;
        reaction.push_back(frames[i + 1].ns - frames[i].replyEndNs);
        lateness.push_back(frames[i].replyEndNs - frames[i].replyDueNs);
    }
    auto summary = [](const char *what, std::vector<qint64> v) {
        if (v.empty())
            return;
        std::sort(v.begin(), v.end());
        QTextStream(stdout) << QString::asprintf("  %-24s median %.3f ms, 90%% %.3f ms, sum %.1f ms\n", what,
                                                 v[v.size() / 2] / 1e6, v[v.size() * 9 / 10] / 1e6,
                                                 std::accumulate(v.begin(), v.end(), 0.0) / 1e6);
    };
    summary("reply to next frame:", reaction);
    summary("radio behind its pacing:", lateness);
    return double(completedNs);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    resetGlobals();
    ModelCode = 0x31;
    SetBandLimits();
    RadioData = test::otherImage();
    link::install();
    link::setImageTransferTiming(link::LinkTiming{});

    const double byteNs = 1e9 * link::BitsPerByte / link::BaudRate;
    struct Run {
        const char *name;
        int mode;
        link::FramePlan plan;
    };
    const Run runs[] = {
        {"full read, 9600 baud (30758 bytes)", 0, link::readPlan()},
        {"full write, 9600 baud (45428 bytes)", 1, link::writePlan()},
    };
    for (const Run &r : runs) {
        const double ns = transferNs(r.mode);
        if (ns < 0) {
            QTextStream(stderr) << r.name << ": the transfer did not complete\n";
            return 1;
        }
        const double ratio = bench::report(r.name, ns, link::lineBytes(r.plan) * byteNs, "the line's own time");
        QTextStream(stdout) << QString::asprintf("  %.2f%% above the line's own time (goal: within 2%%)\n",
                                                 (ratio - 1) * 100);
    }
    return 0;
}
