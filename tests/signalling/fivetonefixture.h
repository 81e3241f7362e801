#pragma once
// What the five-tone tests share: a new image of model 0x31 in RadioData, bytes written and read
// as hexadecimal text, and the addresses where two images differ.

#include "core/defaults.h"
#include "core/globals.h"
#include "support/scripted.h"

#include <QList>

namespace zq::test {

// Resets the program state and RadioData to a new image in the current Language.
inline void newFiveToneImage(quint8 language = 0)
{
    TempSettings settings;
    resetGlobals();
    ModelCode = 0x31;
    InitDefaultData();
    Language = language;
}

inline QByteArray bytesAt(int address, int count)
{
    return RadioData.toByteArray().mid(address, count);
}

inline void setBytesAt(int address, const QByteArray &hex)
{
    RadioData.setBytes(address, QByteArray::fromHex(hex));
}

inline QList<int> differences(const Image &a, const Image &b)
{
    QList<int> out;
    for (int i = 0; i < Image::Size; ++i)
        if (a.at(i) != b.at(i))
            out << i;
    return out;
}

} // namespace zq::test
