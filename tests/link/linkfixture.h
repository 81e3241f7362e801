#pragma once
// What the link tests share: the tests' own wake-up word, short timing, a simulated radio behind
// COM1 in a private settings store, and the frames of a whole read and write built here byte by
// byte, independently of the program's frame code.

#include "simradio.h"

#include "core/bands.h"
#include "core/globals.h"
#include "core/registry.h"
#include "link/frmclone.h"
#include "link/install.h"
#include "link/protocol.h"
#include "link/transfer.h"
#include "support/scripted.h"

#include <QByteArray>
#include <QList>

#include <chrono>
#include <thread>

namespace zq::test {

// Not a radio's word: the simulated radio answers whatever word it is given.
inline const QByteArray TestWakeUpWord = QByteArrayLiteral("SIMWAK7");

// Short enough to keep the suite quick, long enough that a loaded machine does not time out.
inline link::LinkTiming fastTiming()
{
    link::LinkTiming t;
    t.frameSpacingMs = 0;
    t.replyTimeoutMs = 300;
    t.addWireTime = true;
    t.endPauseMs = 0;
    t.reopenPauseMs = 5;
    return t;
}

// The program as an image transfer test starts it: fresh globals, English, model 0x31 with its
// bands, the short timing above for image transfers, and the link's dialogs registered.
inline void startForImageTransfers()
{
    resetGlobals();
    Language = 0;
    ModelCode = 0x31;
    SetBandLimits();
    link::setImageTransferTiming(fastTiming());
    link::install();
}

// Holds the program, as a busy machine does, right after frame `index` (of the program's own count)
// has gone out: until the radio has answered that frame and the frame's reply allowance under
// `timing` has run out, so that the program runs again with the reply waiting at the port and its
// own deadline passed. The hold comes from the progress that the reply before it reports, which
// the engine draws once the next frame is out, so it runs inside the port's notice of that reply.
struct HoldPastDeadline {
    SimulatedRadio &radio;
    int index;
    link::LinkTiming timing;
    bool held = false;
    bool replyWasThere = false;

    void watch(const link::Transfer &transfer)
    {
        QObject::connect(&transfer, &link::Transfer::progressChanged, &transfer, [this, &transfer] {
            if (held || transfer.sendTimesNs().size() != index + 1)
                return;
            held = true;
            // The reply timer started before this point; no frame and its reply take 64 bytes.
            const auto deadline = std::chrono::steady_clock::now()
                + std::chrono::milliseconds(timing.replyTimeoutMs + link::wireTimeMs(64) + 1);
            replyWasThere = radio.waitForReply(index, 10000);
            std::this_thread::sleep_until(deadline);
        });
    }
};

// A settings store with the wake-up word and COM1 pointing at a fresh simulated radio.
struct RadioLine {
    TempSettings settings;
    SimulatedRadio radio{TestWakeUpWord};

    RadioLine()
    {
        radio.pointPortAt(1);
        SaveSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("WakeUpWord"),
                          QString::fromLatin1(TestWakeUpWord));
        ComPort = 1;
    }
};

inline QByteArray readRequest(int address)
{
    QByteArray f("R");
    f.append(char(address >> 8)).append(char(address & 0xFF)).append(char(0x10));
    return f;
}

inline QByteArray writeRequest(int address, const QByteArray &row)
{
    QByteArray f("W");
    f.append(char(address >> 8)).append(char(address & 0xFF)).append(char(0x10)).append(row);
    int sum = (address >> 8) + (address & 0xFF) + 0x10;
    for (char b : row)
        sum += quint8(b);
    f.append(char(sum & 0xFF)).append(char(0x06));
    return f;
}

// Every frame of a read whose rows run from 0x0010 to `lastAddress`, in order: wake-up,
// identification, 0x0040, the rows, end.
inline QList<QByteArray> readUpTo(int lastAddress)
{
    QList<QByteArray> f{TestWakeUpWord, QByteArray(1, 0x02), readRequest(0x0040)};
    for (int a = 0x0010; a <= lastAddress; a += 16)
        f << readRequest(a);
    f << QByteArrayLiteral("END");
    return f;
}

// Every frame of a read of the whole memory, and of the radio's information rows.
inline QList<QByteArray> wholeRead() { return readUpTo(0x3FF0); }
inline QList<QByteArray> informationRead() { return readUpTo(0x00F0); }

// Every frame of a write of `image`, in order.
inline QList<QByteArray> wholeWrite(const QByteArray &image)
{
    QList<QByteArray> f{TestWakeUpWord, QByteArray(1, 0x02), readRequest(0x0040)};
    for (int a = 0x0100; a <= 0x3FF0; a += 16)
        f << writeRequest(a, image.mid(a, 16));
    f << QByteArrayLiteral("END");
    return f;
}

inline QList<QByteArray> frameBytes(const QList<SimulatedRadio::Frame> &frames)
{
    QList<QByteArray> b;
    for (const auto &f : frames)
        b << f.bytes;
    return b;
}

// The first place two frame lists differ, for a readable failure; "" when they are equal.
inline QString firstDifference(const QList<QByteArray> &got, const QList<QByteArray> &expected)
{
    for (int i = 0; i < std::min(got.size(), expected.size()); ++i)
        if (got[i] != expected[i])
            return QStringLiteral("frame %1: got %2, expected %3")
                .arg(i)
                .arg(QString::fromLatin1(got[i].toHex(' ')), QString::fromLatin1(expected[i].toHex(' ')));
    if (got.size() != expected.size())
        return QStringLiteral("%1 frames, expected %2").arg(got.size()).arg(expected.size());
    return {};
}

// An image the radio does not hold: every byte differs from its neighbours and from the radio's.
inline Image otherImage()
{
    const QByteArray p = SimulatedRadio::pattern();
    Image im;
    for (int a = 0; a < Image::Size; ++a)
        im.at(a) = quint8(~quint8(p[a]));
    return im;
}

} // namespace zq::test
