#pragma once
// The band variants the model dialog offers, and which entry shows a given model code.

#include <QtGlobal>
#include <array>

namespace zq {

struct ModelBandChoice {
    const char *text;   // the same in every language
    quint8 code;
};

constexpr int ModelBandChoices = 28;
const std::array<ModelBandChoice, ModelBandChoices> &modelBandChoices();

// The entry of a code: its own, else the entry of a band it shares (0x07 the 136-174 MHz entry,
// 0x23-0x27 the 300-400 MHz entry), else the entry of the default code.
int modelBandIndex(quint8 code);

} // namespace zq
