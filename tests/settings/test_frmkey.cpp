// The key-lock dialog offscreen: the eight bits of 0x022A in its boxes, what OK and Cancel write,
// its captions in both languages, its window, Enter on the boxes, and the menu command.
#include "settings/frmkey.h"
#include "settings/install.h"

#include "core/defaults.h"
#include "core/globals.h"
#include "core/regions.h"
#include "core/strings.h"
#include "forms/fakes.h"
#include "mainwindow/frmtreeview.h"
#include "mainwindow/mdiform1.h"
#include "forms/modal.h"
#include "support/scripted.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace zq;

namespace {

// Opens frmkey on a prepared key-lock byte, clicks its boxes with the mouse and reads the byte
// back after the dialog closes. Box Check1(k) stands for bit k - 4, so boxes 4 to 11 cover the
// byte from its lowest bit to its highest. A FakeHost, where one is used, records what closing
// tells the main window; the last test uses the real main window instead. NextByte is the
// neighbour that a write wider than one byte would spoil.
constexpr int NextByte = addr::KeyLockFlags + 1;

// Gives one character for each box, lowest bit first, which is the reverse of how the byte is
// written in binary: 0x41 has bits 0 and 6 set and reads "x.....x.". The boxes are found by object
// name and used without a null check, so the names must exist.
QString checkedBoxes(const frmkey &d)
{
    QString out;
    for (int k = 4; k <= 11; ++k)
        out += d.findChild<QCheckBox *>(QStringLiteral("Check1_%1").arg(k))->isChecked() ? QLatin1Char('x') : QLatin1Char('.');
    return out;
}

} // namespace

class TestFrmKey : public QObject {
    Q_OBJECT
private slots:
    // Tests that store no key-lock byte of their own rely on the new image having 0 there.
    void init()
    {
        resetGlobals();
        InitDefaultData();
    }

    // A click toggles a box, so the byte expected after OK is the stored one with the clicked bits
    // flipped.
    void bits_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");     // Check1(4) to Check1(11)
        QTest::addColumn<QList<int>>("clicked");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("written");
        QTest::newRow("new image") << 0x00 << "........" << QList<int>{} << true << 0x00;
        QTest::newRow("all locked") << 0xFF << "xxxxxxxx" << QList<int>{} << true << 0xFF;
        QTest::newRow("Fun and Up and Down unchanged") << 0x41 << "x.....x." << QList<int>{} << true << 0x41;
        QTest::newRow("only Digital") << 0x00 << "........" << QList<int>{11} << true << 0x80;
        // 0xA5 has bits 0, 2, 5 and 7 set. Clicking boxes 4, 5, 9 and 10 flips bits 0, 1, 5 and 6,
        // a mask of 0x63, and 0xA5 xor 0x63 is 0xC6. Two boxes go off and two come on.
        QTest::newRow("each box its own bit") << 0xA5 << "x.x..x.x" << QList<int>{4, 5, 9, 10} << true << 0xC6;
        // With OK the same clicks would have given 0x48, so an unchanged 0x41 proves that Cancel
        // dropped them.
        QTest::newRow("Cancel keeps the byte") << 0x41 << "x.....x." << QList<int>{4, 7} << false << 0x41;
    }
    void bits()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(QList<int>, clicked);
        QFETCH(bool, ok);
        QFETCH(int, written);
        QStringList hostLog;
        test::FakeHost host(&hostLog);
        RadioData.at(addr::KeyLockFlags) = quint8(stored);
        // A value with both set and clear bits, so that clearing, filling or copying into the
        // neighbour would show.
        RadioData.at(NextByte) = 0x5A;
        const Image before = RadioData;
        frmkey d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(checkedBoxes(d), shown);
        for (int k : clicked) {
            QCheckBox *box = d.Check1(k);
            // A check box reacts to clicks on its indicator and text, not on the empty space
            // beside them. A point 6 pixels from the left edge, at half height, hits the indicator
            // whatever the width of the box.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
        QTest::mouseClick(ok ? d.CmdOK : d.CmdCannel, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(int(RadioData.at(addr::KeyLockFlags)), written);
        // The one byte allowed to change is put back first, so the comparison of the whole image
        // reports a change anywhere else.
        RadioData.at(addr::KeyLockFlags) = before.at(addr::KeyLockFlags);
        QCOMPARE(RadioData.toByteArray().toHex(), before.toByteArray().toHex());   // no other byte
        QCOMPARE(hostLog, QStringList{QStringLiteral("Item1")});
    }

    // Each box stands for its own bit of 0x022A: the bit alone shows that box alone ticked, and
    // clearing that box clears the bit.
    void eachBoxItsBit_data()
    {
        // Each mask is 1 shifted left by box - 4; box 9 gives 1 << 5 = 0x20.
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("mask");
        QTest::newRow("Fun Key") << 4 << 0x01;
        QTest::newRow("Call Key") << 5 << 0x02;
        QTest::newRow("SQ Key") << 6 << 0x04;
        QTest::newRow("V/M Key") << 7 << 0x08;
        QTest::newRow("MHz Key") << 8 << 0x10;
        QTest::newRow("TC/DCS Key") << 9 << 0x20;
        QTest::newRow("Up and Down Key") << 10 << 0x40;
        QTest::newRow("Digital Key") << 11 << 0x80;
    }
    void eachBoxItsBit()
    {
        QFETCH(int, box);
        QFETCH(int, mask);
        QStringList hostLog;
        test::FakeHost host(&hostLog);
        RadioData.at(addr::KeyLockFlags) = quint8(mask);
        frmkey d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Eight dots with one "x" at the place of the bit: any second ticked box, or a tick in the
        // wrong box, breaks the match.
        QString alone(8, QLatin1Char('.'));
        alone[box - 4] = QLatin1Char('x');
        QCOMPARE(checkedBoxes(d), alone);
        // The box was ticked by the stored bit, so this click unticks it and OK has to write 0.
        QTest::mouseClick(d.Check1(box), Qt::LeftButton, {}, QPoint(6, d.Check1(box)->height() / 2));
        QTest::mouseClick(d.CmdOK, Qt::LeftButton);
        QCOMPARE(int(RadioData.at(addr::KeyLockFlags)), 0);
    }

    void closeBoxIsCancel()
    {
        QStringList hostLog;
        test::FakeHost host(&hostLog);
        frmkey d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Ticks bit 4, which OK would save as 0x10. The byte still being 0 after close() shows
        // that the close box drops changes as Cancel does.
        QTest::mouseClick(d.Check1(8), Qt::LeftButton, {}, QPoint(6, d.Check1(8)->height() / 2));
        d.close();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(int(RadioData.at(addr::KeyLockFlags)), 0);
        QCOMPARE(hostLog, QStringList{QStringLiteral("Item1")});
    }

    void faces_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("English") << 0 << "Key Lock" << "Panel Key" << "Hand Key"
                                 << QStringList{"Fun Key", "Call Key", "SQ Key", "V/M Key", "MHz Key", "TC/DCS Key",
                                                "Up and Down Key", "Digital Key"};
        QTest::newRow("Chinese") << 1 << QString::fromUtf8("按键锁定") << QString::fromUtf8("面板按键")
                                 << QString::fromUtf8("手咪按键")
                                 << QStringList{QString::fromUtf8("Fun 键"), QString::fromUtf8("Call 键"),
                                                QString::fromUtf8("SQ 键"), QString::fromUtf8("V/M 键"),
                                                QString::fromUtf8("MHz 键"), QString::fromUtf8("TC/DCS 键"),
                                                QString::fromUtf8("上下 键"), QString::fromUtf8("数字 键")};
    }
    void faces()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, panel);
        QFETCH(QString, hand);
        QFETCH(QStringList, boxes);
        // Set before the dialog is built, because the captions are read right after construction.
        Language = quint8(language);
        frmkey d;
        QCOMPARE(d.windowTitle(), title);
        // Object names are compared with their case, so "frame3" and "Frame1" must be spelled
        // exactly as the form sets them.
        QCOMPARE(d.findChild<QGroupBox *>(QStringLiteral("frame3"))->title(), panel);
        QCOMPARE(d.findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), hand);
        QStringList captions;
        for (int k = 4; k <= 11; ++k)
            captions.append(d.Check1(k)->text());
        QCOMPARE(captions, boxes);
        // The parent tells which group a box is drawn in: 4 to 9 belong to the panel and 10 to the
        // hand microphone. The cast is needed because QCOMPARE wants both sides to be of the same
        // type.
        for (int k = 4; k <= 9; ++k)
            QCOMPARE(d.Check1(k)->parentWidget(), static_cast<QWidget *>(d.frame3));
        QCOMPARE(d.Check1(10)->parentWidget(), static_cast<QWidget *>(d.Frame1));
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("CmdOK"))->text(), textIn(text::Ok, language));
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("CmdCannel"))->text(), textIn(text::Cancel, language));
    }

    void sizableWindowWithMinimiseAndMaximise()
    {
        frmkey d;
        QVERIFY(d.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // A window of fixed size has equal minimum and maximum sizes, so their being different
        // shows that it can be resized.
        QVERIFY(d.minimumSize() != d.maximumSize());
    }

    void enterMovesAlongTheBoxes()
    {
        frmkey d;
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        // The walk starts from a known box, whatever control the dialog focuses when it opens.
        d.Check1(4)->setFocus(Qt::TabFocusReason);
        QStringList path;
        // Seven presses go from box 5 to box 11 and the eighth lands on CmdOK. Reaching the button
        // must not press it, so the dialog is still open afterwards and no box is ticked.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            path.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(path, (QStringList{"Check1_5", "Check1_6", "Check1_7", "Check1_8", "Check1_9", "Check1_10", "Check1_11",
                                    "CmdOK"}));
        QVERIFY(d.isVisible());
        QCOMPARE(checkedBoxes(d), QStringLiteral("........"));
        d.done(QDialog::Rejected);
    }

    void opensFromTheMenu()
    {
        test::TempSettings settings;
        test::ScriptedMessageBoxes boxes;
        test::clearPlugins();
        settings::install();
        MDIForm1 w;
        RadioData.at(addr::KeyLockFlags) = 0x02;
        bool seen = false;
        QWidget *owner = nullptr;
        QString shown;
        // The handler has to be set before the menu command, which does not return until the modal
        // dialog is closed. It copies what it sees into locals, because the dialog may be gone
        // when they are compared.
        test::onNextModal([&](QDialog *dialog) {
            auto *d = qobject_cast<frmkey *>(dialog);
            QVERIFY(d);
            owner = d->parentWidget();
            shown = checkedBoxes(*d);
            QTest::mouseClick(d->CmdCannel, Qt::LeftButton);
        }, &seen);
        // The byte 0x02 is bit 1, so box 5 alone must be ticked in the dialog that the command
        // opens.
        w.MainBar_ToolClick(QStringLiteral("miKey Setting"));
        QVERIFY(seen);
        QCOMPARE(owner, static_cast<QWidget *>(&w));
        QCOMPARE(shown, QStringLiteral(".x......"));
        QCOMPARE(w.treeView()->selectedKey(), QStringLiteral("Item1"));
        test::clearPlugins();
    }
};

QTEST_MAIN(TestFrmKey)
#include "test_frmkey.moc"
