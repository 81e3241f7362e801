/*
 * Pairs the range texts with their model codes in one fixed table and finds the table position for
 * a code. The position, not the code, links the two functions, so the order of the entries
 * matters.
 */
#include "modelbands.h"

#include "core/bands.h"

namespace zq {

// modelBandIndex returns positions 3 (code 0x03) and 15 (code 0x20) as plain numbers. An entry
// inserted before them shifts them, and those numbers and ModelBandChoices must change too.
const std::array<ModelBandChoice, ModelBandChoices> &modelBandChoices()
{
    static const std::array<ModelBandChoice, ModelBandChoices> choices{{
        {"RX(26-45.9950MHz) TX(26-45.9950MHz)", 0x00},
        {"RX(33-42.9950MHz) TX(33-42.9950MHz)", 0x01},
        {"RX(136-173.99750MHz) TX(144-145.99750MHz)", 0x02},
        {"RX(136-173.99750MHz) TX(136-173.99750MHz)", 0x03},
        {"RX(144-145.99750MHz) TX(144-145.99750MHz)", 0x04},
        {"RX(136-173.99750MHz) TX(144-147.99750MHz)", 0x05},
        {"RX(144-147.99750MHz) TX(144-147.99750MHz)", 0x06},
        {"RX(245-245.98750MHz) TX(245-245.98750MHz)", 0x10},
        {"RX(220-259.9950MHz) TX(220-259.9950MHz)", 0x11},
        {"RX(220-229.9950MHz) TX(220-229.9950MHz)", 0x12},
        {"RX(230-249.9950MHz) TX(230-249.9950MHz)", 0x13},
        {"RX(200-299.9950MHz) TX(200-299.9950MHz)", 0x14},
        {"RX(220-279.9950MHz) TX(220-279.9950MHz)", 0x15},
        {"RX(216-279.9950MHz) TX(222-224.9950MHz)", 0x16},
        {"RX(216-279.9950MHz) TX(220-259.9950MHz)", 0x17},
        {"RX(300-399.9950MHz) TX(300-399.9950MHz)", 0x20},
        {"RX(350-369.9950MHz) TX(350-369.9950MHz)", 0x21},
        {"RX(350-389.9950MHz) TX(350-389.9950MHz)", 0x22},
        {"RX(400-469.9950MHz) TX(400-469.9950MHz)", 0x30},
        {"RX(400-489.9950MHz) TX(400-489.9950MHz)", 0x31},
        {"RX(430-439.9950MHz) TX(430-439.9950MHz)", 0x32},
        {"RX(420-449.9950MHz) TX(420-449.9950MHz)", 0x33},
        {"RX(350-511.9950MHz) TX(400-489.9950MHz)", 0x34},
        {"RX(440-511.9950MHz) TX(440-511.9950MHz)", 0x35},
        {"RX(410-429.9950MHz) TX(410-429.9950MHz)", 0x36},
        {"RX(400-429.9950MHz) TX(400-429.9950MHz)", 0x37},
        {"RX(430-431.9950MHz) TX(430-431.9950MHz)", 0x38},
        {"RX(400-499.9950MHz) TX(400-499.9950MHz)", 0x39},
    }};
    return choices;
}

int modelBandIndex(quint8 code)
{
    const auto &choices = modelBandChoices();
    for (int i = 0; i < ModelBandChoices; ++i)
        if (choices[i].code == code)
            return i;
    // Reached only when no entry has the code itself, so adding an entry for 0x07 would override
    // this.
    if (code == 0x07)
        return 3;
    // For example, 0x25 has no entry and gives 15, while 0x22 was already found at 17.
    if (code >= 0x23 && code <= 0x27)
        return 15;
    // DefaultModelCode must have an entry or match a case above, or this call would repeat without
    // end.
    return modelBandIndex(DefaultModelCode);
}

} // namespace zq
