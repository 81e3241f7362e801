// The DTMF dialog and its special-call composer: texts and lists, what OK and Cancel write, the
// keys the boxes take, the self ID completed and followed by the memories, the current memory,
// the composed codes, and the dialog opened by its command and its tree node.
#include "forms/fakes.h"
#include "forms/modal.h"

#include "core/globals.h"
#include "core/regions.h"
#include "core/strings.h"
#include "mainwindow/frmtreeview.h"
#include "mainwindow/mdiform1.h"
#include "signalling/frmdtmf.h"
#include "signalling/frmspecialdtmf.h"
#include "signalling/install.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace zq;

namespace {

// fromHex skips characters that are not hex digits, and adjacent literals join first, so a call
// may split its bytes into fields: "ABCDEF00000000" "06" gives seven code bytes and then the
// length 6.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Reads a slice of the image for comparison. mid() stops at the end of the array, so a range
// running past the image comes back shorter than `count` and fails the comparison.
QByteArray bytes(int address, int count)
{
    return RadioData.toByteArray().mid(address, count);
}

// Seeds one stored code: digits packed two to a byte, high half first, with the length in byte 12.
// A to D stand for themselves, E for * and F for #, so "12EF" with length 4 shows as 12*#. The
// length is taken as given and may differ from the digits passed: "0010" with length 3 is 001, the
// last half byte being padding.
void setCode(int base, const char *digits, int length)
{
    RadioData.setBytes(base, hex(digits));
    RadioData.at(base + 12) = quint8(length);
}

// The dialog shown on its own and active, over an image with the self ID 001.
struct Shown {
    Shown()
    {
        // Reset first, or the self ID seeded next would be lost. That ID takes one byte per digit,
        // unlike the packed codes.
        resetGlobals();
        RadioData.setBytes(0x02E7, hex("000001"));
    }
    // Builds the dialog here and not in the constructor, because frmDTMF reads the image as it is
    // constructed: a test seeds RadioData between declaring Shown and calling open(). Key and
    // focus tests need an active window, hence the wait and the result to verify.
    bool open()
    {
        dlg = std::make_unique<frmDTMF>();
        dlg->show();
        return QTest::qWaitForWindowActive(dlg.get());
    }
    // The self ID retyped from the cleared box; `leave` ends with Tab, else the box keeps the focus.
    void typeSelfId(const QString &keys, bool leave)
    {
        dlg->TxtID->setFocus();
        // Erased first because a full box drops further digits. With empty `keys` the box stays
        // empty, which is what the "empty" row needs.
        dlg->TxtID->selectAll();
        QTest::keyClick(dlg->TxtID, Qt::Key_Backspace);
        QTest::keyClicks(dlg->TxtID, keys);
        if (leave)
            QTest::keyClick(dlg->TxtID, Qt::Key_Tab);
    }

    // Null until open() has run, so typeSelfId() needs open() before it.
    std::unique_ptr<frmDTMF> dlg;
};

// Works the composer that the dialog's button opens, then clicks its OK or Cancel.
// `keyboard`: the button pressed as a shortcut would, the focus staying where it is.
void compose(frmDTMF &dlg, std::function<void(frmSpecialDTMF &)> act, bool keyboard = false)
{
    bool seen = false;
    // Registered before the press, since the press returns only after the composer has closed; the
    // callback works the composer while it is open.
    test::onNextModal(
        [act](QDialog *d) {
            auto *c = qobject_cast<frmSpecialDTMF *>(d);
            QVERIFY(c);
            QVERIFY(QTest::qWaitForWindowActive(c));
            act(*c);
            // A failed check inside `act` returns from `act` alone and can leave the composer
            // open; rejecting it ends the modal loop, so the press below can return.
            if (c->isVisible())
                c->reject();
        },
        &seen);
    // click() causes no focus change, so the dialog must complete a half-typed self ID by itself.
    // The mouse press moves the focus to the button, and the box left does its leaving work first:
    // completing the self ID, or becoming the current memory.
    if (keyboard)
        dlg.Command1->click();
    else
        QTest::mouseClick(dlg.Command1, Qt::LeftButton);
    QVERIFY(seen);
    dlg.activateWindow();   // the offscreen platform gives the owner nothing back by itself
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. Tests about focus and keys go through Shown; those that just load or save
// values build the dialog without showing it.
class TestFrmDtmf : public QObject {
    Q_OBJECT
private slots:
    // Runs before every row too. The composer rows leave CurrentDtmfMemory at 5, for instance,
    // while the test after them expects to start from M1.
    void init() { resetGlobals(); }

    void face_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("selfId");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("firstAni");
        QTest::newRow("English") << 0 << "Self ID" << "Please Input0～9,A,B,C,D,*,#" << "DTMFEncode" << "Off";
        QTest::newRow("Chinese") << 1 << "自身ID码" << "请输入0～9,A,B,C,D,*,#" << "DTMF编码" << "关";
    }
    void face()
    {
        QFETCH(int, language);
        QFETCH(QString, selfId);
        QFETCH(QString, hint);
        QFETCH(QString, frame);
        QFETCH(QString, firstAni);
        // Set before the dialog is built, since the captions are chosen during construction.
        Language = quint8(language);
        frmDTMF dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("DTMF"));
        QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("Label1_0"))->text(), QStringLiteral("DTMF ANI"));
        QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("Label1_2"))->text(), selfId);
        QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("Label1_15"))->text(), QStringLiteral("M1"));
        QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("Label1_30"))->text(), QStringLiteral("M16"));
        QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("Label1_31"))->text(), hint);
        QCOMPARE(dlg.findChild<QGroupBox *>(QStringLiteral("Frame2"))->title(), frame);
        QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("Command1"))->text(), LoadText(text::SpecialCall));
        QCOMPARE(dlg.findChild<QCheckBox *>(QStringLiteral("Check1"))->text(), LoadText(text::SideTone));
        QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("CmdCannel"))->text(), LoadText(text::Cancel));
        QCOMPARE(dlg.findChild<QComboBox *>(QStringLiteral("Combo1_0"))->itemText(0), firstAni);
        QCOMPARE(dlg.findChild<QComboBox *>(QStringLiteral("Combo1_3"))->itemText(4), QStringLiteral("*"));
        QVERIFY(!dlg.findChild<QComboBox *>(QStringLiteral("Combo1_2")));
        QCOMPARE(dlg.findChildren<QComboBox *>().size(), 10);
        QCOMPARE(dlg.findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("^Txtdtmf_\\d+$"))).size(), 16);
    }

    void loadShowsTheImageAndOkWritesIt()
    {
        RadioData.at(addr::SharedFlags) = 0x03;
        RadioData.at(addr::DtmfTransmitTime) = 2;
        // The self ID bytes 01 0C 03 are shown in decimal, so 1, 12 and 3 read as 1123, one
        // character too many; OK stores the first three as 1 1 2. The second byte, FF, is a group
        // code shown as Off, and saving must not turn it into another value.
        RadioData.setBytes(addr::DtmfSettings, hex("0FFF0132141E00010C03000000010F0A"));
        setCode(addr::DtmfPttIdBot, "12EF", 4);
        RadioData.setBytes(addr::DtmfRemoteCodes, hex("ABCDEF00000000" "06" "50000000000000" "01"));
        // Twelve bytes hold 24 digits, so the length 30 is read as 24: 123 followed by 21 zeros.
        // OK then writes the length back as 0x18.
        setCode(addr::DtmfMemory + 16 * 3, "1230", 30);
        RadioData.at(addr::DtmfMemory + 16 * 3 + 13) = 0x77;   // past the length byte: no field
        frmDTMF dlg;
        // Indexed by list number. There is no Combo1_2, so entry 2 is a filler that keeps the
        // later numbers in place.
        const int expected[] = {0, 2, -1, 5, 0, 1, 20, 49, 30, 14, 6};
        for (int list : DtmfLists)
            QCOMPARE(dlg.Combo1[list]->currentIndex(), expected[list]);
        QCOMPARE(dlg.Combo1[GroupCodeList]->currentText(), QStringLiteral("Off"));
        QVERIFY(dlg.Check1->isChecked());
        QCOMPARE(dlg.TxtID->text(), QStringLiteral("1123"));
        QCOMPARE(dlg.TxtBot->text(), QStringLiteral("12*#"));
        QCOMPARE(dlg.TxtEot->text(), QString());
        QCOMPARE(dlg.Txtbi->text(), QStringLiteral("ABCD*#"));
        QCOMPARE(dlg.Txtyun->text(), QStringLiteral("5"));
        QCOMPARE(dlg.Txtdtmf[3]->text(), QStringLiteral("123") + QString(21, QLatin1Char('0')));

        // Item 1 sets bit 2 of the shared flags, 0x03 becoming 0x07; the two low bits must
        // survive.
        dlg.Combo1[AniList]->setCurrentIndex(1);
        dlg.Txtbi->clear();
        dlg.CmdOK->click();
        QCOMPARE(int(RadioData.at(addr::SharedFlags)), 0x07);
        QCOMPARE(bytes(addr::DtmfSettings, 16), hex("0FFF0132141E00010102000000010F0A"));   // group code 255 kept, self ID 1 1 2
        // Clearing the box zeroes its digits and its length, while the neighbouring code keeps its
        // 5 and length 1.
        QCOMPARE(bytes(addr::DtmfRemoteCodes, 16), hex("00000000000000" "00" "50000000000000" "01"));
        QCOMPARE(bytes(addr::DtmfMemory + 16 * 3, 16), hex("123000000000000000000000" "18" "770000"));
        QVERIFY(!dlg.isVisible());
    }

    // Edits stay in the widgets until OK. The whole image is compared, so a stray write anywhere
    // in it would show.
    void cancelWritesNothing()
    {
        Shown s;
        QVERIFY(s.open());
        const Image before = RadioData;
        s.dlg->Combo1[PretimeList]->setCurrentIndex(7);
        s.dlg->Txtdtmf[0]->setText(QStringLiteral("99"));
        QTest::mouseClick(s.dlg->CmdCannel, Qt::LeftButton);
        QVERIFY(!s.dlg->isVisible());
        QVERIFY(RadioData == before);
    }

    void codeBoxKeys_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        // The letter e is dropped although E is the stored form of *: the boxes take the character
        // shown, not its code.
        QTest::newRow("letters raised, others dropped") << "Txtdtmf_4" << "a1e *#bD" << "" << "A1*#BD";
        QTest::newRow("a 25th character is refused") << "TxtBot" << QString(25, QLatin1Char('7')) << "" << QString(24, QLatin1Char('7'));
        // A remote code has seven digit bytes before its length, hence 14 characters against 24 in
        // the other code boxes.
        QTest::newRow("a 15th into a remote code") << "Txtyun" << QString(15, QLatin1Char('#')) << "" << QString(14, QLatin1Char('#'));
        QTest::newRow("pasted text filtered") << "TxtEot" << "1" << "2x c*" << "12C*";
        // Twelve characters leave room for two of the 14, so 34 goes in and 56 is cut.
        QTest::newRow("paste cut to the room") << "Txtbi" << "123456789012" << "3456" << "12345678901234";
    }
    void codeBoxKeys()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        Shown s;
        QVERIFY(s.open());
        auto *edit = s.dlg->findChild<QLineEdit *>(box);
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        // paste() inserts text without key events, so a filter on key presses alone would let it
        // through.
        if (!pasted.isEmpty()) {
            QApplication::clipboard()->setText(pasted);
            edit->paste();
        }
        QCOMPARE(edit->text(), shown);
    }

    // A QLineEdit entered by Tab normally selects its text, and the next key would then replace
    // the whole code. Focus is therefore moved with real Tab and Return keys; setFocus() alone
    // would not provoke the selection.
    void noBoxSelectsItsTextOnFocus()
    {
        Shown s;
        // Must come after Shown, which seeds 001, and before open(), which reads the image.
        RadioData.setBytes(0x02E7, hex("010203"));
        setCode(addr::DtmfMemory, "55", 2);
        QVERIFY(s.open());
        s.dlg->Combo1[TransmitTimeList]->setFocus();
        QTest::keyClick(s.dlg->Combo1[TransmitTimeList], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s.dlg->TxtID);
        QVERIFY(!s.dlg->TxtID->hasSelectedText());
        QTest::keyClick(s.dlg->TxtID, Qt::Key_9);   // a fourth digit without a selection is dropped
        QCOMPARE(s.dlg->TxtID->text(), QStringLiteral("123"));
        s.dlg->Txtyun->setFocus();
        // Return moves on to the first memory box instead of pressing a button.
        QTest::keyClick(s.dlg->Txtyun, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s.dlg->Txtdtmf[0]);
        QVERIFY(!s.dlg->Txtdtmf[0]->hasSelectedText());
    }

    // The three-digit limit counts what remains after the selection is removed: 123 with the 2
    // selected takes a 7 and becomes 173, while the 4 typed without a selection is dropped.
    void selfIdDigits()
    {
        Shown s;
        QVERIFY(s.open());
        s.typeSelfId(QStringLiteral("1a2"), false);
        QCOMPARE(s.dlg->TxtID->text(), QStringLiteral("12"));
        QTest::keyClicks(s.dlg->TxtID, QStringLiteral("34"));
        QCOMPARE(s.dlg->TxtID->text(), QStringLiteral("123"));
        s.dlg->TxtID->setSelection(1, 1);   // a digit replaces a selection in a full box
        QTest::keyClick(s.dlg->TxtID, Qt::Key_7);
        QCOMPARE(s.dlg->TxtID->text(), QStringLiteral("173"));
    }

    // Missing digits are filled with zeros on the right, not the left: 1 becomes 100, not 001.
    void selfIdCompletedOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one digit") << "1" << "100";
        QTest::newRow("two digits") << "12" << "120";
        QTest::newRow("empty") << "" << "000";
    }
    void selfIdCompletedOnLeaving()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Shown s;
        QVERIFY(s.open());
        s.typeSelfId(typed, true);
        QCOMPARE(s.dlg->TxtID->text(), shown);
        QVERIFY(QApplication::focusWidget() != s.dlg->TxtID);
    }

    // A memory follows when it ends in the old self ID and has something before it. 555*001, *001
    // and 5001 get the new ending, no * being required; 001 alone stays, and *002 does not match.
    void memoriesFollowANewSelfId()
    {
        Shown s;
        setCode(addr::DtmfMemory + 0, "555E0010", 7);   // 555*001
        setCode(addr::DtmfMemory + 16, "E001", 4);     // *001
        setCode(addr::DtmfMemory + 32, "0010", 3);      // 001, the self ID alone
        setCode(addr::DtmfMemory + 48, "5001", 4);
        setCode(addr::DtmfMemory + 64, "E002", 4);
        QVERIFY(s.open());
        s.typeSelfId(QStringLiteral("123"), true);
        const QStringList expected{"555*123", "*123", "001", "5123", "*002"};
        for (int m = 0; m < expected.size(); ++m)
            QCOMPARE(s.dlg->Txtdtmf[m]->text(), expected[m]);
    }

    // The order inside OK matters: complete 4 to 400, carry it into the memories, then write.
    // Writing earlier would store the unfinished ID or leave *001 in the memory.
    void keyboardOkCompletesTheSelfIdFirst()
    {
        Shown s;
        setCode(addr::DtmfMemory + 16 * 2, "E001", 4);
        QVERIFY(s.open());
        s.typeSelfId(QStringLiteral("4"), false);
        s.dlg->CmdOK->click();   // as a shortcut would, the focus still in the box
        QVERIFY(!s.dlg->isVisible());
        QCOMPARE(bytes(0x02E7, 3), hex("040000"));
        QCOMPARE(bytes(addr::DtmfMemory + 16 * 2, 13), hex("E40000000000000000000000" "04"));   // *400
    }

    // The current memory changes when a box loses the focus, not when it gains it, which is why it
    // lags one step behind: still 0 on entering box 6, and 6 on entering box 9.
    void currentMemoryIsTheBoxLastLeft()
    {
        Shown s;
        QVERIFY(s.open());
        s.dlg->Txtdtmf[6]->setFocus();
        QCOMPARE(int(CurrentDtmfMemory), 0);
        s.dlg->Txtdtmf[9]->setFocus();
        QCOMPARE(int(CurrentDtmfMemory), 6);
        QTest::mouseClick(s.dlg->CmdCannel, Qt::LeftButton);   // the press takes the focus from the box
        QCOMPARE(int(CurrentDtmfMemory), 9);
    }

    // Sixteen memories make 0 to 15 the valid range. Construction turns 16 into 0, and
    // RefreshDTMF() leaves 15, the last valid index, alone.
    void currentMemoryAboveRangeStartsAtM1()
    {
        CurrentDtmfMemory = 16;
        frmDTMF dlg;
        QCOMPARE(int(CurrentDtmfMemory), 0);
        CurrentDtmfMemory = 15;
        dlg.RefreshDTMF();
        QCOMPARE(int(CurrentDtmfMemory), 15);
    }

    // An ANI code is the other ID, a * and the self ID; a PTT ID code is just the * and the self
    // ID. The other ID is filled with zeros up to three digits and takes at most five, so 12 gives
    // 120*001 and 123456 gives 12345*001.
    void composerWritesTheCurrentBox_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("otherId");   // typed; a null text leaves the box untouched
        QTest::addColumn<bool>("keyboardOk");
        QTest::addColumn<QString>("code");
        QTest::newRow("ANI, two digits completed") << 0 << "12" << false << "120*001";
        QTest::newRow("ANI, completed at a keyboard OK") << 0 << "7" << true << "700*001";
        QTest::newRow("ANI, five digits") << 0 << "123456" << false << "12345*001";
        QTest::newRow("ANI, four digits kept") << 0 << "1234" << false << "1234*001";
        QTest::newRow("ANI as it opens") << 0 << QString() << false << "000*001";
        QTest::newRow("PTT ID") << 1 << "55" << false << "*001";
    }
    void composerWritesTheCurrentBox()
    {
        QFETCH(int, type);
        QFETCH(QString, otherId);
        QFETCH(bool, keyboardOk);
        QFETCH(QString, code);
        Shown s;
        setCode(addr::DtmfMemory + 16 * 5, "99", 2);
        QVERIFY(s.open());
        const Image before = RadioData;
        // Focus alone does not select memory 5; the mouse press on the composer's button takes the
        // focus away and makes it current.
        s.dlg->Txtdtmf[5]->setFocus();
        compose(*s.dlg, [&](frmSpecialDTMF &c) {
            QCOMPARE(c.Combo1->currentText(), QStringLiteral("ANI"));
            QVERIFY(c.Frame2->isVisible());
            QCOMPARE(c.Text1->text(), QStringLiteral("000"));
            if (!otherId.isNull()) {
                c.Text1->setFocus();
                // Polled, because the selection may arrive a moment after the focus. Typing before
                // it would add to 000 instead of replacing it.
                QTRY_COMPARE(c.Text1->selectedText(), QStringLiteral("000"));   // selected on entry
                QTest::keyClicks(c.Text1, otherId);
            }
            // The typed 55 is still in the hidden box, and the result *001 shows that it is
            // ignored for this type.
            if (type == 1) {
                c.Combo1->setFocus();
                QTest::keyClick(c.Combo1, Qt::Key_Down);
                QVERIFY(!c.Frame2->isVisible());
            }
            if (keyboardOk)
                c.CmdOK->click();
            else
                QTest::mouseClick(c.CmdOK, Qt::LeftButton);
            QVERIFY(!c.isVisible());
        });
        QCOMPARE(s.dlg->Txtdtmf[5]->text(), code);
        // The composer changes the memory box and nothing in the image; that waits for the
        // dialog's own OK.
        QVERIFY(RadioData == before);
        QVERIFY(s.dlg->isVisible());
    }

    // With the focus still in the box, opening the composer must first complete 45 to 450, or the
    // code would be built from a partial or old ID.
    void composerUsesTheSelfIdAsShown()
    {
        Shown s;
        QVERIFY(s.open());
        s.typeSelfId(QStringLiteral("45"), false);   // the box is left for the button all the same
        compose(*s.dlg, [](frmSpecialDTMF &c) { QTest::mouseClick(c.CmdOK, Qt::LeftButton); }, true);
        QCOMPARE(s.dlg->TxtID->text(), QStringLiteral("450"));
        QCOMPARE(s.dlg->Txtdtmf[0]->text(), QStringLiteral("000*450"));   // no memory box visited: M1
        s.typeSelfId(QStringLiteral("9"), true);   // a later self ID takes the code along
        QCOMPARE(s.dlg->Txtdtmf[0]->text(), QStringLiteral("000*900"));
        QTest::mouseClick(s.dlg->CmdCannel, Qt::LeftButton);
        QCOMPARE(bytes(addr::DtmfMemory, 13), QByteArray(13, '\0'));
    }

    void composerCancelLeavesTheBox()
    {
        Shown s;
        setCode(addr::DtmfMemory + 16 * 2, "31", 2);
        QVERIFY(s.open());
        // Set directly, after opening, so no memory box needs a visit; the 31 seeded there would
        // reveal a write to the current memory.
        CurrentDtmfMemory = 2;
        QStringList hostLog;
        // Created once the dialog is already open, so the log covers just the composer's opening
        // and closing.
        test::FakeHost host(&hostLog);
        compose(*s.dlg, [](frmSpecialDTMF &c) {
            QTest::keyClicks(c.Text1, QStringLiteral("5"));
            QTest::mouseClick(c.CmdCannel, Qt::LeftButton);
        });
        QCOMPARE(s.dlg->Txtdtmf[2]->text(), QStringLiteral("31"));
        QVERIFY(hostLog.isEmpty());   // only the DTMF dialog selects the tree as it closes
    }

    void opensFromItsCommandAndNode_data()
    {
        QTest::addColumn<bool>("node");
        QTest::newRow("miDTMF") << false;
        QTest::newRow("Item3") << true;
    }
    void opensFromItsCommandAndNode()
    {
        QFETCH(bool, node);
        test::TempSettings settings;
        test::ScriptedMessageBoxes boxes;
        QStringList log;
        // Cleared before the fake and the signalling entries are registered, since clearing later
        // would remove them again.
        test::clearPlugins();
        plugins().channelList = std::make_unique<test::FakeChannelList>(&log);
        signalling::install();
        {
            MDIForm1 w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QString opened;
            bool seen = false;
            // The callback cancels the dialog, which lets its modal loop end. The command opens
            // the dialog within the call, so this must be armed beforehand; the tree opens it from
            // a later turn of the event loop, so arming after the click is still in time.
            const auto expectDialog = [&] {
                test::onNextModal(
                    [&](QDialog *d) {
                        opened = d->objectName();
                        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("CmdCannel")), Qt::LeftButton);
                    },
                    &seen);
            };
            if (node) {
                QTreeWidget *tree = w.treeView()->tree();
                const auto found = tree->findItems(QStringLiteral("DTMF"), Qt::MatchExactly | Qt::MatchRecursive);
                QCOMPARE(found.size(), 1);
                QCOMPARE(found[0]->data(0, Qt::UserRole).toString(), QStringLiteral("Item3"));
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found[0]).center());
                expectDialog();   // the tree reports its click once it has finished with it
                for (int i = 0; i < 3; ++i)
                    QCoreApplication::processEvents();
            } else {
                expectDialog();
                w.MainBar_ToolClick(QStringLiteral("miDTMF"));
            }
            QVERIFY(seen);
            QCOMPARE(opened, QStringLiteral("frmDTMF"));
            // Closing the dialog moves the selection to Item1, even when the click had landed on
            // Item3.
            QCOMPARE(w.treeView()->selectedKey(), QStringLiteral("Item1"));
        }
        test::clearPlugins();
    }
};

// Supplies main() with a QApplication, which widgets need. The class is declared in a .cpp, so its
// moc output has to be included after it.
QTEST_MAIN(TestFrmDtmf)
#include "test_frmdtmf.moc"
