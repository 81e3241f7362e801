#pragma once
// What the settings tests share: a new image of a radio whose defaults need no configuration,
// channels marked programmed, a dialog shown and active, and which of its controls are enabled.

#include "core/defaults.h"
#include "core/globals.h"
#include "core/regions.h"

#include <QList>
#include <QString>
#include <QTest>
#include <QWidget>

namespace zq::test {

inline void newImage()
{
    resetGlobals();
    ModelCode = 0x03;
    InitDefaultData();
}

// A record counts as programmed when its first byte is not 0.
inline void program(int channel)
{
    RadioData.at(addr::MemoryChannels + channel * addr::ChannelRecordSize) = 0x44;
}

inline bool showActive(QWidget &dialog)
{
    dialog.show();
    return QTest::qWaitForWindowActive(&dialog);
}

// The mark of each enabled control, "-" for each disabled one.
inline QString enabledMarks(const QList<QWidget *> &controls, const QString &marks)
{
    QString out;
    for (qsizetype i = 0; i < controls.size(); ++i)
        out += controls[i]->isEnabled() ? marks.at(i) : QLatin1Char('-');
    return out;
}

// Rows for a dialog opened on a new image, with and without channel 0 programmed.
inline void channel0Rows()
{
    QTest::addColumn<bool>("channel0");
    QTest::newRow("no channel programmed") << false;
    QTest::newRow("channel 0 programmed") << true;
}

} // namespace zq::test
