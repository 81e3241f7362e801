#pragma once
// The radio's clone protocol: the line, every frame the program sends, what each reply must look
// like, the order of frames in a read and in a write of the whole image and in a read of the
// radio's information rows, the band check before a write and the timing. No port and no widget
// here: the transfer engine (transfer.h) drives a serial port through these, and the tests check
// them byte by byte.

#include "core/image.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace zq::link {

// The line: 9600 baud, 8 data bits, no parity, 1 stop bit ("9600,N,8,1"), no flow control.
constexpr int BaudRate = 9600;
constexpr int BitsPerByte = 10;            // start bit, 8 data bits, stop bit
constexpr int ReceiveBufferSize = 1024;

constexpr quint8 Ack = 0x06;               // the last byte of an accepted reply
constexpr quint8 RowLength = 0x10;         // every read and write carries one 16-byte row

// Reply lengths of the image transfer, and where the wanted bytes sit (counted from 1).
constexpr int WakeUpReplyLength = 10;
constexpr int IdentificationReplyLength = 17;
constexpr int ReadReplyLength = 26;
constexpr int WriteReplyLength = 23;
constexpr int BandBytePosition = 10;       // of the identification reply
constexpr int ReadDataPosition = 9;        // bytes 9 to 24 of a read reply are the row

// The embedded-information read: its own wake-up reply length, though a radio may answer it with
// the image transfer's ten bytes; the information rows it reads.
constexpr int EmbeddedWakeUpReplyLength = 9;
constexpr int EmbeddedFirstRow = 1;
constexpr int EmbeddedLastRow = 15;

// The radio's address of image row 0 on a read; rows 0-15 are never written to the radio.
constexpr int RowZeroSource = 0x0040;
constexpr int FirstWrittenRow = 16;

// ---- the wake-up word ---------------------------------------------------------------------------

// The seven printable ASCII characters that open an exchange. The radio's word is not kept in the
// program: it is read from this configuration value.
constexpr int WakeUpWordLength = 7;
QString wakeUpWordSetting();               // "WakeUpWord"
bool isValidWakeUpWord(const QString &word);
// The configured word as its bytes, or empty when none (or no valid one) is configured.
QByteArray configuredWakeUpWord();

// ---- frames ------------------------------------------------------------------------------------

enum class FrameKind { WakeUp, Identification, Read, Write, End, Abort };

QByteArray wakeUpFrame(const QByteArray &word);            // the word, one byte per character
QByteArray identificationFrame();                          // 0x02
QByteArray readFrame(int address);                         // 'R', high, low, 0x10
// 'W', high, low, 0x10, the 16 bytes, checksum, 0x06. `row` must hold 16 bytes.
QByteArray writeFrame(int address, const QByteArray &row);
// The sum, modulo 256, of the address bytes, the length byte and the 16 data bytes.
quint8 writeChecksum(int address, const QByteArray &row);
QByteArray endFrame();                                     // "END"
QByteArray abortFrame();                                   // "E"

// ---- the band check before a write ------------------------------------------------------------

// Codes that name the same band and so may be written into each other's radios.
struct BandGroup {
    const quint8 *codes;
    int count;
};
const QList<BandGroup> &interchangeableBands();

// Whether an image of model code `model` may be written into a radio reporting `radioBand`.
bool bandAccepts(quint8 radioBand, quint8 model);

// ---- the frame plan ----------------------------------------------------------------------------

enum class ReplyCheck {
    None,          // the reply is taken, nothing in it is examined
    LastByteAck,   // the last byte must be 0x06
};

// What the engine does with the radio's band code in the identification reply.
enum class BandUse {
    Ignore,
    Take,     // a read: the band becomes the model code (a code the program does not know fails)
    Check,    // a write: the band must accept the image's model code
};

struct Step {
    FrameKind kind = FrameKind::End;
    int address = -1;          // Read and Write: the radio address of the row
    int row = -1;              // Read: the image row its data go to (-1: not used); Write: the row sent
    int replyLength = 0;       // 0: no reply awaited
    // A reply that may run longer, up to this many bytes (0: exactly replyLength): once
    // replyLength bytes are in, it is judged when this many have arrived or the line has been
    // quiet for LinkTiming::quietMs, so that no byte of it is left over to answer the next frame.
    int longestReply = 0;
    ReplyCheck check = ReplyCheck::None;
    bool counted = false;      // one unit of the progress bar when its reply is accepted
};

Step wakeUpStep(int replyLength, int longestReply = 0);
Step identificationStep();
// A read of `address`; its data go to image row `row` (-1: they are not used).
Step readStep(int address, int row, ReplyCheck check);
Step writeStep(int row);
Step endStep();

struct FramePlan {
    QList<Step> steps;             // in sending order, the end frame last
    BandUse band = BandUse::Ignore;

    int countedSteps() const;
};

// The whole image from the radio: wake-up, identification, 0x0040 into row 0, the addresses 0x0010
// to 0x3FF0 into rows 1 to 1023, end. 1027 frames.
FramePlan readPlan();
// The image into the radio: wake-up, identification with the band check, a read of 0x0040 whose
// data are not used, rows 16 to 1023 written, end. 1012 frames.
FramePlan writePlan();

// The radio's information rows: wake-up, identification, a read of 0x0040 whose data are not used,
// the addresses 0x0010 to 0x00F0 into rows 1 to 15, end. 19 frames. Every read reply must end in
// 0x06, as in the image transfer, so that a bad row fails instead of being stored.
FramePlan embeddedInfoPlan();

// The bytes a step sends; a write takes its row from `source`.
QByteArray frameOf(const Step &step, const QByteArray &wakeUpWord, const Image &source);

// Every byte a plan puts on the line in both directions, when no frame is repeated.
int lineBytes(const FramePlan &plan);

// ---- timing ------------------------------------------------------------------------------------

// Every time constant of an exchange, in one value, so that a test can run the same engine with
// short times. The defaults are the image transfer's.
struct LinkTiming {
    int frameSpacingMs = 20;     // at least this long between the starts of two frames
    int replyTimeoutMs = 50;     // counted from the moment the frame has left the program...
    bool addWireTime = true;     // ...plus the time the frame and its reply take on the line
    int endPauseMs = 5;          // after the end frame has left, before the port is closed
    int reopenPauseMs = 30;      // between closing and reopening the port, where a Retry reopens it
    // How long the line must stay quiet before a reply that may run longer is judged short of its
    // longest length; longer than a USB adapter's usual 16 ms latency, which can split a reply.
    int quietMs = 20;
};

// The time `bytes` take on the line, in whole milliseconds, rounded up.
int wireTimeMs(int bytes);

} // namespace zq::link
