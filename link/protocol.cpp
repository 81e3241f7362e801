/*
 * Turns the clone protocol into data and bytes without touching a port. The plan functions list
 * the steps of an exchange in sending order, the step functions set what reply each one expects,
 * and frameOf turns a step into the bytes to send. bandAccepts answers whether an image fits a
 * radio, while lineBytes and wireTimeMs give sizes and durations. Apart from the configured
 * wake-up word, results depend on the arguments and constants alone.
 */
#include "protocol.h"

#include "core/registry.h"

#include <iterator>

namespace zq::link {

QString wakeUpWordSetting()
{
    return QStringLiteral("WakeUpWord");
}

bool isValidWakeUpWord(const QString &word)
{
    if (word.size() != WakeUpWordLength)
        return false;
    // Restricting the characters to 0x20 to 0x7E also guarantees that toLatin1 in
    // configuredWakeUpWord gives exactly one byte for each.
    for (const QChar c : word)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

QByteArray configuredWakeUpWord()
{
    const QString word = configValue(wakeUpWordSetting());
    return isValidWakeUpWord(word) ? word.toLatin1() : QByteArray();
}

QByteArray wakeUpFrame(const QByteArray &word)
{
    return word;
}

QByteArray identificationFrame()
{
    return QByteArray(1, char(0x02));
}

namespace {

QByteArray rowHeader(char command, int address)
{
    QByteArray f;
    f.append(command);
    // The high byte goes first: address 0x3FF0 is sent as 0x3F, 0xF0.
    f.append(char(quint8(address >> 8)));
    f.append(char(quint8(address)));
    f.append(char(RowLength));
    return f;
}

} // namespace

QByteArray readFrame(int address)
{
    return rowHeader('R', address);
}

quint8 writeChecksum(int address, const QByteArray &row)
{
    // The command byte is left out of the sum, and quint8 drops the overflow. For address 0x0100
    // and sixteen bytes of 0xFF, 0x01 + 0x00 + 0x10 + 0xFF0 is 0x1001, so the checksum is 0x01.
    quint8 sum = quint8(address >> 8) + quint8(address) + RowLength;
    for (const char b : row)
        sum += quint8(b);
    return sum;
}

QByteArray writeFrame(int address, const QByteArray &row)
{
    Q_ASSERT(row.size() == Image::Cols);
    QByteArray f = rowHeader('W', address);
    f.append(row);
    f.append(char(writeChecksum(address, row)));
    f.append(char(Ack));
    return f;
}

QByteArray endFrame()
{
    return QByteArrayLiteral("END");
}

QByteArray abortFrame()
{
    return QByteArrayLiteral("E");
}

namespace {
constexpr quint8 Band136[] = {0x03, 0x07};                           // 136-173.9975 MHz
constexpr quint8 Band300[] = {0x20, 0x23, 0x24, 0x25, 0x26, 0x27};   // 300-399.995 MHz

bool inGroup(const BandGroup &g, quint8 code)
{
    for (int i = 0; i < g.count; ++i)
        if (g.codes[i] == code)
            return true;
    return false;
}
} // namespace

const QList<BandGroup> &interchangeableBands()
{
    static const QList<BandGroup> groups{{Band136, int(std::size(Band136))}, {Band300, int(std::size(Band300))}};
    return groups;
}

// The group holding the radio's code decides alone: a radio with 0x03 takes model 0x07 but not
// 0x20. A radio code in neither group accepts only the identical model code.
bool bandAccepts(quint8 radioBand, quint8 model)
{
    for (const BandGroup &g : interchangeableBands())
        if (inGroup(g, radioBand))
            return inGroup(g, model);
    return radioBand == model;
}

Step wakeUpStep(int replyLength, int longestReply)
{
    Step s;
    s.kind = FrameKind::WakeUp;
    s.replyLength = replyLength;
    s.longestReply = longestReply;
    s.check = ReplyCheck::LastByteAck;
    return s;
}

// No reply check is set, so only the length counts here; what becomes of the band byte is up to
// the plan's BandUse.
Step identificationStep()
{
    Step s;
    s.kind = FrameKind::Identification;
    s.replyLength = IdentificationReplyLength;
    return s;
}

Step readStep(int address, int row, ReplyCheck check)
{
    Step s;
    s.kind = FrameKind::Read;
    s.address = address;
    s.row = row;
    s.replyLength = ReadReplyLength;
    s.check = check;
    s.counted = true;
    return s;
}

Step writeStep(int row)
{
    Step s;
    s.kind = FrameKind::Write;
    s.address = row * Image::Cols;
    s.row = row;
    s.replyLength = WriteReplyLength;
    s.check = ReplyCheck::LastByteAck;
    s.counted = true;
    return s;
}

Step endStep()
{
    // The defaults of Step already describe the end frame: kind End, no reply awaited and not
    // counted. Changing those defaults would change this step too.
    return Step{};
}

int FramePlan::countedSteps() const
{
    int n = 0;
    // The read of 0x0040 counts even where its data are not used, so the totals are 1024 for
    // readPlan, 1009 for writePlan and 16 for embeddedInfoPlan.
    for (const Step &s : steps)
        n += s.counted ? 1 : 0;
    return n;
}

FramePlan readPlan()
{
    FramePlan p;
    p.band = BandUse::Take;
    p.steps.reserve(Image::Rows + 3);
    // Row 0 is added apart from the loop because its address is not row * Cols. Row 4 reads the
    // same address, 4 * 16 = 0x0040, so both rows are filled from one place in the radio.
    p.steps << wakeUpStep(WakeUpReplyLength) << identificationStep()
            << readStep(RowZeroSource, 0, ReplyCheck::LastByteAck);
    for (int row = 1; row < Image::Rows; ++row)
        p.steps << readStep(row * Image::Cols, row, ReplyCheck::LastByteAck);
    p.steps << endStep();
    return p;
}

FramePlan writePlan()
{
    FramePlan p;
    p.band = BandUse::Check;
    p.steps.reserve(Image::Rows - FirstWrittenRow + 4);
    p.steps << wakeUpStep(WakeUpReplyLength) << identificationStep()
            << readStep(RowZeroSource, -1, ReplyCheck::LastByteAck);
    for (int row = FirstWrittenRow; row < Image::Rows; ++row)
        p.steps << writeStep(row);
    p.steps << endStep();
    return p;
}

FramePlan embeddedInfoPlan()
{
    FramePlan p;
    p.band = BandUse::Ignore;
    p.steps << wakeUpStep(EmbeddedWakeUpReplyLength, WakeUpReplyLength) << identificationStep()
            << readStep(RowZeroSource, -1, ReplyCheck::LastByteAck);
    for (int row = EmbeddedFirstRow; row <= EmbeddedLastRow; ++row)
        p.steps << readStep(row * Image::Cols, row, ReplyCheck::LastByteAck);
    p.steps << endStep();
    return p;
}

QByteArray frameOf(const Step &step, const QByteArray &wakeUpWord, const Image &source)
{
    switch (step.kind) {
    case FrameKind::WakeUp: return wakeUpFrame(wakeUpWord);
    case FrameKind::Identification: return identificationFrame();
    case FrameKind::Read: return readFrame(step.address);
    case FrameKind::Write:
        // Only the row number selects the data, so a write step needs a row inside the image; the
        // bytes are copied into the frame.
        return writeFrame(step.address, QByteArray(reinterpret_cast<const char *>(source.data()) + step.row * Image::Cols,
                                                   Image::Cols));
    case FrameKind::End: return endFrame();
    case FrameKind::Abort: return abortFrame();
    }
    return {};
}

int lineBytes(const FramePlan &plan)
{
    // Only frame lengths matter here, so a default image and a word of spaces stand in for real
    // ones. For readPlan that gives 17 bytes for the wake-up, 18 for the identification, 1024 * 30
    // for the reads and 3 for the end, 30758 in all.
    const Image blank;
    const QByteArray word(WakeUpWordLength, ' ');
    int n = 0;
    for (const Step &s : plan.steps)
        n += int(frameOf(s, word, blank).size()) + s.replyLength;
    return n;
}

int wireTimeMs(int bytes)
{
    // Adding BaudRate - 1 before dividing rounds up: 30 bytes take 31.25 ms and give 32. The
    // product must fit an int, which holds up to about 214,000 bytes, far above a whole image.
    return (bytes * BitsPerByte * 1000 + BaudRate - 1) / BaudRate;
}

} // namespace zq::link
