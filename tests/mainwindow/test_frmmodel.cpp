// The model-and-band dialog: which entry a code shows, and what OK does with another band.
#include "forms/fakes.h"

#include "core/bands.h"
#include "core/defaults.h"
#include "core/regions.h"
#include "core/strings.h"
#include "mainwindow/frmmodel.h"
#include "mainwindow/modelbands.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zq;

namespace {

// Puts the globals in the state of a radio with the given code and scripts the message boxes, so
// that OK in the dialog can be clicked without a real box waiting for the user.
struct Fixture {
    test::ScriptedMessageBoxes boxes;
    QStringList log;
    test::FakeHost host{&log};
    // Not owned: the object belongs to plugins().channelList, and the pointer is good until
    // clearPlugins runs.
    test::FakeChannelList *list = nullptr;

    explicit Fixture(quint8 code, quint8 language = 0)
    {
        resetGlobals();
        test::clearPlugins();
        auto l = std::make_unique<test::FakeChannelList>(&log);
        // The pointer is taken before the move, which leaves l empty.
        list = l.get();
        plugins().channelList = std::move(l);
        // Language and code are set after the reset and before the two calls below. Those take no
        // arguments, so the model can reach them only through the globals.
        Language = language;
        ModelCode = code;
        InitDefaultData();
        SetBandLimits();
    }
    // The fake channel list holds the address of log. The destructor's body runs before the
    // members go, so the list is removed while log still exists.
    ~Fixture() { test::clearPlugins(); }
};

// Combo1_1 is the band list; Combo1_0, beside it, holds the single model name.
QComboBox *bandList(frmModel &d)
{
    return d.findChild<QComboBox *>(QStringLiteral("Combo1_1"));
}

void clickOk(frmModel &d)
{
    QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
}

} // namespace

class TestFrmModel : public QObject {
    Q_OBJECT
private slots:
    // Every band text fits whole into the closed box and into its dropped-down list, beside the
    // list's scroll bar, in both languages.
    void bandTextsShowWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Chinese") << 1;
    }
    void bandTextsShowWhole()
    {
        QFETCH(int, language);
        Fixture f{0x31, quint8(language)};
        frmModel d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QComboBox *box = bandList(d);
        // initFrom fills in only what widgets have in common, such as the rectangle and the font,
        // so editable is set by hand. The style then tells how wide the text field inside the
        // closed box is, without the arrow.
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        opt.editable = false;
        const int field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width();
        QVERIFY(box->geometry().right() < d.width());
        // The list has to be open before it is measured, as its viewport gets its real width only
        // then.
        box->showPopup();
        QAbstractItemView *view = box->view();
        QVERIFY(view->isVisible());
        for (int i = 0; i < box->count(); ++i) {
            const int text = box->fontMetrics().horizontalAdvance(box->itemText(i));
            QVERIFY2(text <= field, qPrintable(QStringLiteral("%1: %2 > %3").arg(box->itemText(i)).arg(text).arg(field)));
            // The hint includes the margins the item is drawn with, and the viewport leaves out
            // the scroll bar, so this compares the whole row with the room it really has.
            QVERIFY2(view->sizeHintForIndex(box->model()->index(i, 0)).width() <= view->viewport()->width(),
                     qPrintable(box->itemText(i)));
        }
        box->hidePopup();
    }

    void showsTheEntryOfTheCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("index");
        QTest::newRow("default 0x31") << 0x31 << 19;
        // A code without an entry falls back to position 19, the entry of 0x31.
        QTest::newRow("unlisted 0x0A") << 0x0A << 19;
        // 0x07 has no entry of its own and shows position 3, which belongs to 0x03. In the same
        // way 0x25 below shows position 15, the entry of 0x20.
        QTest::newRow("shared 0x07") << 0x07 << 3;
        QTest::newRow("shared 0x25") << 0x25 << 15;
        QTest::newRow("own entry 0x16") << 0x16 << 13;
    }
    void showsTheEntryOfTheCode()
    {
        QFETCH(int, code);
        QFETCH(int, index);
        Fixture f{quint8(code)};
        frmModel d;
        QCOMPARE(bandList(d)->count(), 28);
        QCOMPARE(bandList(d)->currentIndex(), index);
        QCOMPARE(bandList(d)->itemText(19), QStringLiteral("RX(400-489.9950MHz) TX(400-489.9950MHz)"));
        auto *model = d.findChild<QComboBox *>(QStringLiteral("Combo1_0"));
        QCOMPARE(model->count(), 1);
        QCOMPARE(model->currentText(), QStringLiteral("ZQ-731"));
        // With one model to choose from, the box is there to be read and is disabled.
        QVERIFY(!model->isEnabled());
    }

    // Every entry of the band list: its text, the same in both languages, and the code OK gives
    // the model when it is chosen (from a code without an entry, so every choice is a change).
    void everyBandEntry_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        // The order is that of the list, and position and code are not the same number: the codes
        // jump from 0x06 to 0x10, so position 7 stands for 0x10, and position 15 for 0x20.
        const std::pair<const char *, int> entries[ModelBandChoices] = {
            {"RX(26-45.9950MHz) TX(26-45.9950MHz)", 0x00},       {"RX(33-42.9950MHz) TX(33-42.9950MHz)", 0x01},
            {"RX(136-173.99750MHz) TX(144-145.99750MHz)", 0x02}, {"RX(136-173.99750MHz) TX(136-173.99750MHz)", 0x03},
            {"RX(144-145.99750MHz) TX(144-145.99750MHz)", 0x04}, {"RX(136-173.99750MHz) TX(144-147.99750MHz)", 0x05},
            {"RX(144-147.99750MHz) TX(144-147.99750MHz)", 0x06}, {"RX(245-245.98750MHz) TX(245-245.98750MHz)", 0x10},
            {"RX(220-259.9950MHz) TX(220-259.9950MHz)", 0x11},   {"RX(220-229.9950MHz) TX(220-229.9950MHz)", 0x12},
            {"RX(230-249.9950MHz) TX(230-249.9950MHz)", 0x13},   {"RX(200-299.9950MHz) TX(200-299.9950MHz)", 0x14},
            {"RX(220-279.9950MHz) TX(220-279.9950MHz)", 0x15},   {"RX(216-279.9950MHz) TX(222-224.9950MHz)", 0x16},
            {"RX(216-279.9950MHz) TX(220-259.9950MHz)", 0x17},   {"RX(300-399.9950MHz) TX(300-399.9950MHz)", 0x20},
            {"RX(350-369.9950MHz) TX(350-369.9950MHz)", 0x21},   {"RX(350-389.9950MHz) TX(350-389.9950MHz)", 0x22},
            {"RX(400-469.9950MHz) TX(400-469.9950MHz)", 0x30},   {"RX(400-489.9950MHz) TX(400-489.9950MHz)", 0x31},
            {"RX(430-439.9950MHz) TX(430-439.9950MHz)", 0x32},   {"RX(420-449.9950MHz) TX(420-449.9950MHz)", 0x33},
            {"RX(350-511.9950MHz) TX(400-489.9950MHz)", 0x34},   {"RX(440-511.9950MHz) TX(440-511.9950MHz)", 0x35},
            {"RX(410-429.9950MHz) TX(410-429.9950MHz)", 0x36},   {"RX(400-429.9950MHz) TX(400-429.9950MHz)", 0x37},
            {"RX(430-431.9950MHz) TX(430-431.9950MHz)", 0x38},   {"RX(400-499.9950MHz) TX(400-499.9950MHz)", 0x39},
        };
        // The row name gives position and code, such as "7: 0x10", so a failure points at its
        // entry.
        for (int i = 0; i < ModelBandChoices; ++i)
            QTest::addRow("%d: 0x%02x", i, entries[i].second) << i << QString::fromLatin1(entries[i].first) << entries[i].second;
    }
    void everyBandEntry()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(int, code);
        for (quint8 language : {quint8(0), quint8(1)}) {
            // A new fixture for each language, since OK changes ModelCode. 0x3A shows position 19
            // at first, and even choosing 19 is a change, from 0x3A to 0x31, so the warning
            // appears exactly once for each entry.
            Fixture f{0x3A, language};
            frmModel d;
            QCOMPARE(bandList(d)->count(), ModelBandChoices);
            QCOMPARE(bandList(d)->itemText(index), text);
            bandList(d)->setCurrentIndex(index);
            // The answer is laid ready before the click, because the box is asked for and answered
            // while the click is being handled.
            f.boxes.answer(MsgAnswer::Ok);
            clickOk(d);
            QCOMPARE(f.boxes.shown.size(), 1);
            QCOMPARE(int(ModelCode), code);
        }
    }

    void texts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("band");
        QTest::newRow("English") << 0 << "Model Information" << "Model" << "Frequencys";
        QTest::newRow("Chinese") << 1 << "机型信息" << "型号" << "频段";
    }
    void texts()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, model);
        QFETCH(QString, band);
        Fixture f(0x31, quint8(language));
        frmModel d;
        QCOMPARE(d.windowTitle(), title);
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("Label1_0"))->text(), model);
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("Label1_1"))->text(), band);
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("Command1"))->text(), LoadText(text::Ok));
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("Command2"))->text(), LoadText(text::Cancel));
        QCOMPARE(bandList(d)->itemText(0), QStringLiteral("RX(26-45.9950MHz) TX(26-45.9950MHz)"));
    }

    void okWithTheSameBandChangesNothing()
    {
        Fixture f(0x31);
        // A non-zero mark in the channel data. Clearing would turn it into 0, so finding 0x12
        // afterwards shows that nothing was cleared.
        RadioData.at(0x2000) = 0x12;
        frmModel d;
        clickOk(d);
        QVERIFY(f.boxes.shown.isEmpty());
        QCOMPARE(int(RadioData.at(0x2000)), 0x12);
        // The host hears "Item1" even when nothing changed.
        QCOMPARE(f.log, QStringList{QStringLiteral("Item1")});
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void okWithAnotherBand_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("choose");   // -1: leave the list as it is
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("result");
        QTest::newRow("0x31 to 0x35, confirmed") << 0x31 << 23 << true << 0x35;
        QTest::newRow("0x31 to 0x35, cancelled") << 0x31 << 23 << false << 0x31;
        // OK compares the model's code with that of the entry shown, not the position before and
        // after. An untouched list therefore still means a change here, from 0x07 to 0x03, and
        // asks first.
        QTest::newRow("0x07 shown as 0x03, confirmed") << 0x07 << -1 << true << 0x03;
        QTest::newRow("0x07 shown as 0x03, cancelled") << 0x07 << -1 << false << 0x07;
        QTest::newRow("unlisted 0x0A becomes 0x31") << 0x0A << -1 << true << 0x31;
        QTest::newRow("0x24 becomes 0x20") << 0x24 << -1 << true << 0x20;
    }
    void okWithAnotherBand()
    {
        QFETCH(int, code);
        QFETCH(int, choose);
        QFETCH(bool, confirm);
        QFETCH(int, result);
        Fixture f{quint8(code)};
        RadioData.at(0x2000) = 0x12;   // a channel that a new band clears
        // Copied after the mark is set, so that a cancelled change can be compared over the whole
        // image.
        const Image before = RadioData;
        // What the channel list sees when it is refreshed: the new image and band already set.
        bool newStateWhenRefreshed = false;
        // Runs inside clickOk, while the locals it refers to are alive. It catches a refresh that
        // comes too early, which the checks after the click could not see.
        f.list->onRefresh = [&] {
            newStateWhenRefreshed = RadioData.at(addr::ModelMirror) == result && Band.rxMax == bandLimits(quint8(result)).rxMax;
        };
        frmModel d;
        if (choose >= 0)
            bandList(d)->setCurrentIndex(choose);
        f.boxes.answer(confirm ? MsgAnswer::Ok : MsgAnswer::Cancel);
        clickOk(d);

        QCOMPARE(f.boxes.shown.size(), 1);
        const MessageRequest &warn = f.boxes.shown[0];
        QCOMPARE(warn.text, QStringLiteral("Frequency will be cleared."));
        QCOMPARE(warn.title, QStringLiteral("Warning"));
        QCOMPARE(warn.icon, MsgIcon::Exclamation);
        QCOMPARE(warn.buttons, MsgButtons::OkCancel);
        // The second button is Cancel, so pressing Enter without reading does not clear the
        // channels.
        QCOMPARE(warn.defaultButton, 2);
        QCOMPARE(int(ModelCode), result);
        if (confirm) {
            // The order matters: the channel list is refreshed first, then the rest and the
            // caption, and "Item1" comes last, as on the other ways out.
            QCOMPARE(f.log, (QStringList{QStringLiteral("refresh"), QStringLiteral("RefreshAll"), QStringLiteral("caption"),
                                         QStringLiteral("Item1")}));
            QVERIFY(newStateWhenRefreshed);
            QCOMPARE(int(RadioData.at(addr::ModelMirror)), result);
            QCOMPARE(int(RadioData.at(0x2000)), 0);
            // The backup image has to follow the change, so that both are equal afterwards.
            QVERIFY(RadioData == RadioDataBak);
            QCOMPARE(Band.txMax, bandLimits(quint8(result)).txMax);
        } else {
            QCOMPARE(f.log, QStringList{QStringLiteral("Item1")});
            // Cancelling leaves the whole image as it was, not just the marked channel.
            QVERIFY(RadioData == before);
        }
    }

    void chineseWarning()
    {
        Fixture f(0x31, 1);
        frmModel d;
        bandList(d)->setCurrentIndex(0);
        // No answer was scripted, and the code below is still 0x31: a box left unanswered does not
        // count as OK.
        clickOk(d);
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.boxes.shown[0].text, QStringLiteral("频率数据将被清除。"));
        QCOMPARE(f.boxes.shown[0].title, QStringLiteral("警告"));
        QCOMPARE(int(ModelCode), 0x31);
    }

    void cancelAndCloseBoxChangeNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelAndCloseBoxChangeNothing()
    {
        QFETCH(bool, closeBox);
        Fixture f(0x31);
        frmModel d;
        d.show();
        // Position 0 stands for code 0x00, so there is a real change to discard. No warning may
        // appear, since only OK asks.
        bandList(d)->setCurrentIndex(0);
        if (closeBox)
            d.close();
        else
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(int(ModelCode), 0x31);
        QVERIFY(f.boxes.shown.isEmpty());
        // Cancel and the close box report to the host alike, unlike in the port dialog, where the
        // close box leaves the log empty.
        QCOMPARE(f.log, QStringList{QStringLiteral("Item1")});
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestFrmModel)
#include "test_frmmodel.moc"
