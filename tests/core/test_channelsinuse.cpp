// Which channels the settings dialogs offer: records whose first byte is not 0.
#include "core/channelsinuse.h"
#include "core/regions.h"

#include <QTest>

using namespace zq;

// Builds a radio image with chosen channels programmed and checks the texts offered for them. Each
// row lists channel numbers in free order; programmed() marks their records in an otherwise
// unprogrammed image, and programmedChannels and channelItemTexts turn that image into the item
// list.
class TestChannelsInUse : public QObject {
    Q_OBJECT
private slots:
    void programmed_data()
    {
        QTest::addColumn<QList<int>>("programmed");   // 0-199, 200 PA, 201 PB
        QTest::addColumn<bool>("withSpecials");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("nothing") << QList<int>{} << true << QStringList{};
        // The numbers are given out of order, so the result must follow the channel order and not
        // the order of writing.
        QTest::newRow("ascending, then PA and PB") << QList<int>{199, 5, 0, 201, 200} << true
                                                   << QStringList{"0", "5", "199", "PA", "PB"};
        QTest::newRow("memory channels only") << QList<int>{9, 200, 201} << false << QStringList{"9"};
        QTest::newRow("PB without PA") << QList<int>{201} << true << QStringList{"PB"};
    }
    void programmed()
    {
        QFETCH(QList<int>, programmed);
        QFETCH(bool, withSpecials);
        QFETCH(QStringList, items);
        Image image;
        // Every other byte of the records stays 0xFF, so a check that looked beyond the first byte
        // would report empty channels as programmed.
        image.fill(0xFF);
        for (int n = 0; n < addr::MemoryChannelCount; ++n)
            image.at(addr::MemoryChannels + n * addr::ChannelRecordSize) = 0;
        image.at(addr::ChannelPA) = 0;
        image.at(addr::ChannelPB) = 0;
        image.at(addr::ChannelVFO) = 0x44;   // never offered
        for (int c : programmed) {
            // PA and PB have records of their own outside the memory channel array, so 200 and 201
            // must not be used as an index into it.
            const int a = c == ChannelNumberPA ? addr::ChannelPA
                        : c == ChannelNumberPB ? addr::ChannelPB
                                               : addr::MemoryChannels + c * addr::ChannelRecordSize;
            image.at(a) = 0x01;
        }
        QCOMPARE(channelItemTexts(programmedChannels(image, withSpecials)), items);
    }
};

QTEST_MAIN(TestChannelsInUse)
#include "test_channelsinuse.moc"
