#include "compressor.h"

#include <algorithm>
#include <array>

namespace zq {

namespace {

constexpr int MaxPasses = 255;        // the pass count is stored in one byte
constexpr int AlwaysApply = 1100;     // a pass removing this many copies is kept even if longer
constexpr int GroupSize = 7;          // positions covered by one mask token
constexpr int LongRun = 134;          // literals of a 0xFF token, which carries no fill byte

void put24(QByteArray &out, int v)
{
    out.append(char((v >> 16) & 0xFF));
    out.append(char((v >> 8) & 0xFF));
    out.append(char(v & 0xFF));
}

int get24(const QByteArray &in, int at)
{
    const auto b = [&](int i) { return int(quint8(in[at + i])); };
    return (b(0) << 16) | (b(1) << 8) | b(2);
}

// One elimination pass; false when it does not pay (data is then left as it is).
bool compressPass(QByteArray &data)
{
    const int size = int(data.size());
    const auto *in = reinterpret_cast<const quint8 *>(data.constData());

    std::array<int, 256> counts{};
    for (int i = 0; i < size; ++i)
        ++counts[in[i]];
    // ">=" so that among equal counts the highest byte value wins; existing files depend on it.
    int fill = 0;
    for (int v = 0; v < 256; ++v)
        if (counts[v] >= counts[fill])
            fill = v;
    const int copies = counts[fill];

    // Every token but a long run carries at least one copy, so this is the most there can be.
    QByteArray tokenBuffer(copies + size / LongRun + 1, Qt::Uninitialized);
    QByteArray literalBuffer(size - copies, Qt::Uninitialized);
    char *tokens = tokenBuffer.data();
    char *literals = literalBuffer.data();
    int t = 0, l = 0;

    int taken = 0, group = 0, mask = 0, i = 0;
    for (; taken < copies; ++i) {
        const quint8 b = in[i];
        if (b == fill && group >= GroupSize) {
            tokens[t++] = char(0x80 + group - GroupSize);
            ++taken;
            mask = group = 0;
            continue;
        }
        if (b == fill) {
            mask |= 1 << (GroupSize - 1 - group);
            ++taken;
        } else {
            literals[l++] = char(b);
        }
        ++group;
        // A group of seven literals is not written as a mask; it grows into a run instead.
        if (group == GroupSize && mask != 0) {
            tokens[t++] = char(mask);
            mask = group = 0;
        }
        if (group == LongRun) {
            tokens[t++] = char(0xFF);
            group = 0;
        }
    }
    if (mask != 0)
        tokens[t++] = char(mask);
    std::copy(in + i, in + size, literals + l);

    const int c = 4 + t;
    // Applied while the result is at most one byte longer than the input, or when it removes
    // enough copies; existing files were written by exactly this rule.
    if (c + int(literalBuffer.size()) + 1 > size - 1 && copies < AlwaysApply)
        return false;

    QByteArray out;
    out.reserve(3 + c + literalBuffer.size());
    put24(out, c);
    out.append(char(fill));
    put24(out, copies);
    out.append(tokens, t);
    out.append(literalBuffer);
    data = out;
    return true;
}

// Undoes one pass; false when the input is not a pass result.
bool expandPass(QByteArray &data)
{
    const int size = int(data.size());
    if (size < 7)
        return false;
    const int c = get24(data, 0);
    if (c < 4 || c > size - 3)
        return false;
    const char fill = data[3];
    const int copies = get24(data, 4);
    const int controlEnd = 3 + c;
    const qint64 resultSize = qint64(size - controlEnd) + copies;
    if (resultSize > MaxPlainSize)
        return false;

    // Each copy and each literal is written once, so the result fills exactly resultSize bytes.
    const char *in = data.constData();
    QByteArray result(resultSize, Qt::Uninitialized);
    char *out = result.data();
    int token = 7, literal = controlEnd, produced = 0;
    auto copyLiterals = [&](int count) {
        if (count > size - literal)
            return false;
        out = std::copy(in + literal, in + literal + count, out);
        literal += count;
        return true;
    };
    while (produced < copies) {
        if (token >= controlEnd)
            return false;
        const int t = quint8(in[token++]);
        if (t >= 0x80) {
            const int count = t - 0x80 + GroupSize;
            if (!copyLiterals(count))
                return false;
            if (count != LongRun) {
                *out++ = fill;
                ++produced;
            }
            continue;
        }
        for (int bit = GroupSize - 1; bit >= 0 && produced < copies; --bit) {
            if (t & (1 << bit)) {
                *out++ = fill;
                ++produced;
            } else if (!copyLiterals(1)) {
                return false;
            }
        }
    }
    copyLiterals(size - literal);
    Q_ASSERT(out == result.constData() + resultSize);
    data = result;
    return true;
}

} // namespace

bool EnCode(QByteArray &data)
{
    if (data.isEmpty() || data.size() > MaxPlainSize)
        return false;
    QByteArray work = data;
    int passes = 0;
    while (compressPass(work)) {
        // A pass may lengthen its input a little; DeCode must be able to undo every pass.
        if (++passes > MaxPasses || work.size() > MaxPlainSize)
            return false;
    }
    work.append(char(passes));
    data = work;
    return true;
}

bool DeCode(QByteArray &data)
{
    if (data.size() < 2)
        return false;
    QByteArray work = data.left(data.size() - 1);
    const int passes = quint8(data.back());
    for (int p = 0; p < passes; ++p)
        if (!expandPass(work))
            return false;
    data = work;
    return true;
}

} // namespace zq
