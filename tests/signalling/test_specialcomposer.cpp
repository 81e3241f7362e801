// The special-call composers: the codes each call type makes, and frmSpecial and frmSpecial1 on a
// stand-in for the five-tone dialog that records what they write.
#include "fivetonefixture.h"

#include "core/regions.h"
#include "forms/gridedit.h"
#include "forms/plugins.h"
#include "signalling/fivetone.h"
#include "signalling/frm5tone.h"
#include "signalling/frmspecial.h"
#include "signalling/install.h"
#include "signalling/specialcall.h"
#include "forms/fakes.h"
#include "forms/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

using namespace zq;

// The data tables below hold a ComposerInput in a column, which QtTest passes on through QVariant.
// The macro must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(zq::ComposerInput)

namespace {

// Keeps each write with the row or target it was meant for, so a test can check both the value and
// the place. frmSpecial's writes end up in codes and frmSpecial1's in entries, so a test can also
// see that the other list stayed empty.
struct FakeTarget : SpecialCallTarget {
    QString ownIdText() const override { return ownId; }
    void setPttIdCode(int target, const QString &code) override { codes.append({target, code}); }
    int currentListRow() const override { return row; }
    void setListEntry(int r, const CallTypeAndCode &entry) override { entries.append({r, entry}); }

    QString ownId = QStringLiteral("12345");
    // A grid row counted from 1, so 1 is the first entry; 0 stands for no current row.
    int row = 1;
    QList<std::pair<int, QString>> codes;
    QList<std::pair<int, CallTypeAndCode>> entries;
};

// Leaves type at its default, so the rows built with it also rely on that default being the
// message call.
ComposerInput message(const QString &id, const QString &text)
{
    ComposerInput in;
    in.messageId = id;
    in.message = text;
    return in;
}

ComposerInput ani(const QString &id, const QString &separator)
{
    ComposerInput in;
    in.type = ComposedCallType::Ani;
    in.aniId = id;
    in.separator = separator;
    return in;
}

ComposerInput pttId()
{
    ComposerInput in;
    in.type = ComposedCallType::PttId;
    in.messageId = QStringLiteral("1");   // not checked for a PTT ID
    return in;
}

// Key presses and focus changes in the tests need an active window. The wait gives false when the
// window does not become active in time, so callers wrap this in QVERIFY.
template <class Dialog>
bool shown(Dialog &d)
{
    d.show();
    return QTest::qWaitForWindowActive(&d);
}

// Sends real key presses, so the boxes' own key handling decides what gets in.
void typeInto(QWidget *box, const QString &text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

// The five-tone dialog as the main window opens it, the composers registered.
struct FiveTone {
    FiveTone()
    {
        // Must come before a composer button is clicked, since the dialog opens what is registered
        // here. The destructor clears it again for the next test.
        signalling::install();
        SaveSnapshot();
        d = std::make_unique<frm5Tone>();
        d->show();
        d->activateWindow();
        if (!QTest::qWaitForWindowActive(d.get()))
            qWarning("the dialog did not become active");
    }
    ~FiveTone()
    {
        if (d)
            d->done(QDialog::Rejected);
        test::clearPlugins();
    }
    // Clicks `button` and runs `act` on the composer it opens; false when none opened.
    template <class Composer>
    bool compose(QPushButton *button, std::function<void(Composer &)> act)
    {
        bool seen = false;
        bool right = false;
        // The hook has to be set before the click: the composer is modal, so mouseClick does not
        // return until it has closed, and act must run on it from inside the hook.
        test::onNextModal([&](QDialog *dialog) {
            auto *c = qobject_cast<Composer *>(dialog);
            // Another class of dialog gives a null cast and leaves right false, as does a composer
            // with some other parent.
            right = c && dialog->parentWidget() == d.get();
            if (c)
                act(*c);
            if (dialog->isVisible())   // a failed check inside must not leave it open
                dialog->reject();
        }, &seen);
        QTest::mouseClick(button, Qt::LeftButton);
        return seen && right;
    }
    SpecialCallRow row(int r) const
    {
        auto t = [this, r](int c) { return d->specialCallEdit().cellText({r, c}); };
        // Columns 1 to 5 fill the members of SpecialCallRow in order: the call type is column 1
        // and the code column 2. Moving a member shifts what each column fills.
        return {t(1), t(2), t(3), t(4), t(5)};
    }

    // Declared before d, so it exists when the dialog is built and outlives it: a message box
    // raised while the dialog opens or closes is still recorded.
    test::ScriptedMessageBoxes boxes;
    std::unique_ptr<frm5Tone> d;
};

} // namespace

// QtTest calls init before each test function and each row of its data, and takes the rows from
// the slot of the same name ending in _data. The tests go from the composing functions, through
// the composers on FakeTarget, to the composers opened from the real dialog.
class TestSpecialComposer : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        test::newFiveToneImage();
        // A global that some tests and the dialog's buttons set; without this a test would inherit
        // the last one's target.
        SpecialTarget = 0;
    }

    void pttIdCodes_data()
    {
        QTest::addColumn<ComposerInput>("in");
        QTest::addColumn<QString>("code");   // empty: refused
        QTest::newRow("message") << message("23456", "HI") << "E123456E4849";
        QTest::newRow("message of digits and letters") << message("23456", "09AZ") << "E123456E3039415A";
        QTest::newRow("empty message, defaults") << message("12345", "") << "E112345E";
        QTest::newRow("message of a short ID") << message("1234", "HI") << "";
        QTest::newRow("ANI with D") << ani("23456", "D") << "23456D12345";
        QTest::newRow("ANI without a stop") << ani("23456", "No Stop") << "2345612345";
        QTest::newRow("ANI with no separator") << ani("23456", "") << "2345612345";
        // A separator text that is not a code letter is dropped rather than refused, so a
        // half-typed "No Sto" composes as "No Stop" does.
        QTest::newRow("ANI with a text no code may carry") << ani("23456", "No Sto") << "2345612345";
        QTest::newRow("ANI of a long ID") << ani("234567", "D") << "";
        QTest::newRow("PTT ID checks no ID") << pttId() << "E612345";
    }
    void pttIdCodes()
    {
        QFETCH(ComposerInput, in);
        QFETCH(QString, code);
        const std::optional<QString> out = composedPttIdCode(in, QStringLiteral("12345"));
        QCOMPARE(out.value_or(QString()), code);
    }

    // List entries keep the message readable instead of hex-coded and leave the own ID out.
    // composed is a column of its own because a PTT ID entry is composed with an empty code, so an
    // empty code cannot stand for a refusal.
    void listEntries_data()
    {
        QTest::addColumn<ComposerInput>("in");
        QTest::addColumn<bool>("composed");
        QTest::addColumn<QString>("callType");
        QTest::addColumn<QString>("code");
        QTest::newRow("message as plain text")
            << message("23456", "HI") << true << "Send" << QStringLiteral("23456\u3000\u3000Information\uff1aHI");
        QTest::newRow("ANI without the own ID") << ani("23456", "D") << true << "ANI" << "23456D";
        QTest::newRow("ANI without a stop") << ani("23456", "No Stop") << true << "ANI" << "23456";
        QTest::newRow("PTT ID has no code") << pttId() << true << "PTT ID" << "";
        QTest::newRow("ANI of a short ID") << ani("2345", "D") << false << "" << "";
    }
    void listEntries()
    {
        QFETCH(ComposerInput, in);
        QFETCH(bool, composed);
        QFETCH(QString, callType);
        QFETCH(QString, code);
        const std::optional<CallTypeAndCode> out = composedListEntry(in);
        QCOMPARE(out.has_value(), composed);
        if (out)
            QCOMPARE(*out, (CallTypeAndCode{callType, code}));
    }

    // The text that composedListEntry makes must be one that storeSpecialCall can take apart
    // again. Entry 4 is stored and loaded with the same own ID, and the whole row has to come back
    // equal.
    void aComposedMessageListEntryStoresAndLoadsBack()
    {
        const CallTypeAndCode entry = *composedListEntry(message("23456", "HI"));
        SpecialCallRow row;
        row.callType = entry.callType;
        row.code = entry.code;
        storeSpecialCall(RadioData, 4, row, QStringLiteral("12345"));
        QCOMPARE(loadSpecialCall(RadioData, 4, QStringLiteral("12345")), row);
    }

    void aLongMessageStaysInsideTheEotCode()
    {
        // E1, the five ID digits and E make 8 characters, and the 16 letters add 32 hex digits: 40
        // in all, more than the 24 that the EOT code keeps.
        const QString code = *composedPttIdCode(message("23456", "ABCDEFGHIJKLMNOP"), QStringLiteral("12345"));
        QCOMPARE(code.size(), 40);
        const Image before = RadioData;
        storePttIdCode(RadioData, addr::PttIdEot, {0, 0, codeBoxRepeatTones(code)});
        QCOMPARE(loadPttIdCode(RadioData, addr::PttIdEot).code, code.left(24));
        // The count stored with the code is that of the shortened code, 24; a count of 40 would
        // let a reader run past the field.
        QCOMPARE(RadioData.at(addr::PttIdEot + 2), quint8(24));
        for (int a : test::differences(before, RadioData))
            QVERIFY2(a >= addr::PttIdEot && a < addr::PttIdEot + 16, qPrintable(QString::number(a, 16)));
        QCOMPARE(RadioData.at(0x0380), before.at(0x0380));
    }

    void frmSpecialWritesTheCodeItWasOpenedFor_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("label");
        QTest::newRow("BOT") << 0 << "PTT ID Starting(BOT)";
        QTest::newRow("EOT") << 1 << "PTT ID Ending(EOT)";
    }
    void frmSpecialWritesTheCodeItWasOpenedFor()
    {
        QFETCH(int, target);
        QFETCH(QString, label);
        // Set before the composer is built, as the label it opens with depends on this global: 0
        // is BOT and 1 is EOT.
        SpecialTarget = quint8(target);
        FakeTarget five;
        frmSpecial d(five);
        QVERIFY(shown(d));
        QCOMPARE(d.windowTitle(), QStringLiteral("Special Call"));
        QCOMPARE(d.Label1->text(), label);
        QCOMPARE(d.Combo1->currentText(), QStringLiteral("Send Message"));
        QCOMPARE(d.Frame2->title(), QStringLiteral("Send Message"));
        QCOMPARE(d.Text1->text(), QStringLiteral("12345"));
        QCOMPARE(d.Combo2->currentIndex(), -1);
        QTest::mouseClick(d.CmdOK, Qt::LeftButton);
        // OK with nothing typed gives E1, the own ID that the ID box starts with, and E with no
        // text after it. The outer parentheses keep the commas in the braces from splitting the
        // macro's arguments.
        QCOMPARE(five.codes, (QList<std::pair<int, QString>>{{target, QStringLiteral("E112345E")}}));
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void theBoxesTakeOnlyWhatACodeCarries()
    {
        FakeTarget five;
        frmSpecial d(five);
        QVERIFY(shown(d));
        d.Text1->clear();
        // b and c are dropped and a is made upper case, so 1, 2, A, 3 and 4 fill the five places.
        typeInto(d.Text1, QStringLiteral("1b2a3c4"));
        QCOMPARE(d.Text1->text(), QStringLiteral("12A34"));
        typeInto(d.Text2, QStringLiteral("h i-9z"));
        QCOMPARE(d.Text2->text(), QStringLiteral("HI9Z"));
        typeInto(d.Text2, QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
        QCOMPARE(d.Text2->text().size(), 16);

        d.choose(d.Combo1, 1);
        typeInto(d.Combo2, QStringLiteral("x"));
        QCOMPARE(d.Combo2->currentText(), QStringLiteral("D"));
        typeInto(d.Combo2, QStringLiteral("c"));
        QCOMPARE(d.Combo2->currentText(), QStringLiteral("C"));
        d.Combo2->setCurrentIndex(0);
        typeInto(d.Combo2, QStringLiteral("b"));   // replaces "No Stop"
        QCOMPARE(d.Combo2->currentText(), QStringLiteral("B"));
        QTest::mouseClick(d.CmdOK, Qt::LeftButton);
        // value(0) gives an empty pair when nothing was written, so the compare fails instead of
        // reading past the list. The code is the ANI ID, B and the own ID.
        QCOMPARE(five.codes.value(0).second, QStringLiteral("12345B12345"));
    }

    // Choosing ANI sets the separator back to D each time, while the ID boxes keep their text: "No
    // Stop" is lost on the way to the message type and back, 54321 is not.
    void theTypeSwitchResetsTheSeparator()
    {
        FakeTarget five;
        frmSpecial d(five);
        QVERIFY(shown(d));
        d.choose(d.Combo1, 1);
        QCOMPARE(d.Frame2->title(), QStringLiteral("ANI"));
        QVERIFY(d.Text3->isVisible() && d.Combo2->isVisible() && !d.Text1->isVisible() && !d.Text2->isVisible());
        QCOMPARE(d.Combo2->currentText(), QStringLiteral("D"));
        d.Text3->setText(QStringLiteral("54321"));
        d.Combo2->setCurrentIndex(0);
        d.choose(d.Combo1, 0);
        QVERIFY(d.Text1->isVisible() && !d.Text3->isVisible());
        QCOMPARE(d.Text1->text(), QStringLiteral("12345"));
        d.choose(d.Combo1, 1);
        QCOMPARE(d.Combo2->currentText(), QStringLiteral("D"));
        QCOMPARE(d.Text3->text(), QStringLiteral("54321"));
        d.choose(d.Combo1, 2);
        QVERIFY(!d.Frame2->isVisible());
        QCOMPARE(d.Frame2->title(), QStringLiteral("PTT ID"));
        five.ownId = QStringLiteral("99887");   // the own-ID box as it stands at OK
        QTest::mouseClick(d.CmdOK, Qt::LeftButton);
        QCOMPARE(five.codes.value(0).second, QStringLiteral("E699887"));
    }

    // Either composer refuses an ID that is not five characters long, in the box of the chosen
    // call type, when the box is left and again at OK, in the user's language; the ID box of
    // another call type is not checked.
    void aShortIdIsRefused_data()
    {
        QTest::addColumn<bool>("listEntry");   // frmSpecial1
        QTest::addColumn<int>("callType");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString english = QStringLiteral("ID Length shonld be 5"), chinese = QStringLiteral("ID码的长度应该是5位");
        QTest::newRow("frmSpecial, message ID") << false << 0 << 0 << "1234" << english << "Caution";
        QTest::newRow("frmSpecial, ANI ID, Chinese") << false << 1 << 1 << "123" << chinese << "注意";
        QTest::newRow("frmSpecial1, message ID, Chinese") << true << 0 << 1 << "1234" << chinese << "注意";
        QTest::newRow("frmSpecial1, ANI ID emptied") << true << 1 << 0 << "" << english << "Caution";
    }
    void aShortIdIsRefused()
    {
        QFETCH(bool, listEntry);
        QFETCH(int, callType);
        QFETCH(int, language);
        QFETCH(QString, id);
        QFETCH(QString, text);
        QFETCH(QString, title);
        Language = quint8(language);
        test::ScriptedMessageBoxes boxes;
        FakeTarget five;
        std::unique_ptr<SpecialComposer> composer;
        if (listEntry)
            composer = std::make_unique<frmSpecial1>(five);
        else
            composer = std::make_unique<frmSpecial>(five);
        SpecialComposer &d = *composer;
        QVERIFY(shown(d));
        d.choose(d.Combo1, callType);
        QLineEdit *box = callType == 0 ? d.Text1 : d.Text3;
        box->setFocus();
        box->setText(id);
        (callType == 0 ? static_cast<QWidget *>(d.Text2) : d.Combo2)->setFocus();   // leaving the box
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, text);
        QCOMPARE(boxes.shown[0].title, title);
        QCOMPARE(boxes.shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(boxes.shown[0].buttons, MsgButtons::Ok);
        // Retries while events run, as the focus may come back to the box a little after the
        // message is closed.
        QTRY_COMPARE(QApplication::focusWidget(), box);

        QTest::mouseClick(d.CmdOK, Qt::LeftButton);
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown[1].text, text);
        QVERIFY(five.codes.isEmpty() && five.entries.isEmpty());
        QVERIFY(d.isVisible());

        // The ID of the other type is not checked.
        d.choose(d.Combo1, 2);
        // The short ID is still in its box, but a PTT ID uses the own ID, so OK goes through
        // without a third message.
        QTest::mouseClick(d.CmdOK, Qt::LeftButton);
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(five.codes.size() + five.entries.size(), 1);
    }

    void cancelWritesNothing()
    {
        FakeTarget five;
        frmSpecial1 d(five);
        QVERIFY(shown(d));
        // A PTT ID passes OK without an ID check, so the empty lists below can be put down to
        // Cancel.
        d.choose(d.Combo1, 2);
        QTest::mouseClick(d.CmdCannel, Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(five.entries.isEmpty() && five.codes.isEmpty());
    }

    void frmSpecial1StartsOnTheCurrentEntry()
    {
        FakeTarget five;
        five.row = 12;
        frmSpecial1 d(five);
        QVERIFY(shown(d));
        QCOMPARE(d.Label1->text(), QStringLiteral("Choose Encoding Group NO."));
        QCOMPARE(d.Combo3->count(), 100);
        // Grid rows count from 1 and the group numbers from 0, so row 12 shows as 11, and OK must
        // turn it back into row 12.
        QCOMPARE(d.Combo3->currentText(), QStringLiteral("11"));
        QVERIFY(!d.Combo2->isEditable());
        d.choose(d.Combo1, 2);
        QTest::mouseClick(d.CmdOK, Qt::LeftButton);
        QCOMPARE(five.entries.size(), 1);
        QCOMPARE(five.entries[0].first, 12);
        QCOMPARE(five.entries[0].second, (CallTypeAndCode{QStringLiteral("PTT ID"), QString()}));
    }

    void frmSpecial1WritesTheChosenEntry()
    {
        FakeTarget five;
        five.row = 0;   // no current row: the first entry
        frmSpecial1 d(five);
        QVERIFY(shown(d));
        QCOMPARE(d.Combo3->currentIndex(), 0);
        // Index 99 is the last of the 100 groups and has to reach the grid as row 100. The chosen
        // group wins over the row the composer started on.
        d.Combo3->setCurrentIndex(99);
        typeInto(d.Text2, QStringLiteral("hi"));
        QTest::mouseClick(d.CmdOK, Qt::LeftButton);
        QCOMPARE(five.entries.value(0).first, 100);
        QCOMPARE(five.entries.value(0).second.code, QStringLiteral("12345\u3000\u3000Information\uff1aHI"));
        QVERIFY(five.codes.isEmpty());
    }

    // Opened from the five-tone dialog.

    void aLongMessageSentToEotKeepsToItsField()
    {
        FiveTone f;
        const Image before = RadioData;
        QVERIFY(f.compose<frmSpecial>(f.d->Command3, [](frmSpecial &c) {
            QCOMPARE(c.Label1->text(), QStringLiteral("PTT ID Ending(EOT)"));
            typeInto(c.Text2, QStringLiteral("ABCDEFGHIJKLMNOP"));
            QTest::mouseClick(c.CmdOK, Qt::LeftButton);
        }));
        QCOMPARE(SpecialTarget, quint8(1));
        // The box takes 24 of the 40 characters, and the second of the two 1s in E112345E becomes
        // E, the mark for a repeated tone.
        QCOMPARE(f.d->Text6->text(), QStringLiteral("E1E2345E4142434445464748"));
        // The composer has filled the box; the dialog's own OK then has to store it in the image.
        QTest::mouseClick(f.d->CmdOK, Qt::LeftButton);
        QCOMPARE(loadPttIdCode(RadioData, addr::PttIdEot).code, QStringLiteral("E1E2345E4142434445464748"));
        QCOMPARE(RadioData.at(addr::PttIdEot + 2), quint8(24));
        QCOMPARE(RadioData.at(0x0380), before.at(0x0380));
    }

    void theBotCodeTakesTheRepeatRule()
    {
        FiveTone f;
        const QString eot = f.d->Text6->text();
        QVERIFY(f.compose<frmSpecial>(f.d->Command2, [](frmSpecial &c) {
            QCOMPARE(c.Label1->text(), QStringLiteral("PTT ID Starting(BOT)"));
            QTest::mouseClick(c.CmdOK, Qt::LeftButton);
        }));
        QCOMPARE(SpecialTarget, quint8(0));
        QCOMPARE(f.d->Text5->text(), QStringLiteral("E1E2345E"));
        QCOMPARE(f.d->Text6->text(), eot);
    }

    void frmSpecial1FillsTheCurrentRowWithoutAsking()
    {
        FiveTone f;
        GridEdit &grid = f.d->specialCallEdit();
        grid.setCellText({12, 1}, aniCallType());
        grid.setCellText({12, 2}, QStringLiteral("23456D"));
        // A column the composer does not write; it must survive the change of call type and code.
        grid.setCellText({12, 5}, QStringLiteral("Base"));
        grid.setCurrentCell({12, 2});
        const SpecialCallRow before = f.row(12);
        QVERIFY(f.compose<frmSpecial1>(f.d->Command1, [](frmSpecial1 &c) {
            QCOMPARE(c.Combo3->currentText(), QStringLiteral("11"));
            c.choose(c.Combo1, 2);
            QTest::mouseClick(c.CmdOK, Qt::LeftButton);
        }));
        SpecialCallRow expected = before;
        expected.callType = QStringLiteral("PTT ID");
        expected.code.clear();
        QCOMPARE(f.row(12), expected);
        QVERIFY(f.boxes.shown.isEmpty());
    }

    void cancelLeavesTheFiveToneDialogAsItWas()
    {
        FiveTone f;
        const QString bot = f.d->Text5->text();
        const SpecialCallRow row = f.row(1);
        // Something is typed first, so a composer that wrote on Cancel would change the box.
        QVERIFY(f.compose<frmSpecial>(f.d->Command2, [](frmSpecial &c) {
            typeInto(c.Text2, QStringLiteral("HI"));
            QTest::mouseClick(c.CmdCannel, Qt::LeftButton);
        }));
        QVERIFY(f.compose<frmSpecial1>(f.d->Command1, [](frmSpecial1 &c) {
            c.choose(c.Combo1, 2);
            QTest::mouseClick(c.CmdCannel, Qt::LeftButton);
        }));
        QCOMPARE(f.d->Text5->text(), bot);
        QCOMPARE(f.row(1), row);
    }

    void okCommitsAnOpenCodeByItsCallType()
    {
        FiveTone f;
        GridEdit &grid = f.d->specialCallEdit();
        f.d->MSHFlexGrid1->setFocus();
        grid.setCurrentCell({3, 2});
        // The key press opens Txt5Tone on the cell. The text set next is still uncommitted when OK
        // is clicked, so OK itself must take it in before the list is stored.
        QTest::keyClicks(f.d->MSHFlexGrid1, QStringLiteral("1"));
        QVERIFY(grid.isOpen(f.d->Txt5Tone));
        f.d->Txt5Tone->setText(QStringLiteral("2345612345"));
        QTest::mouseClick(f.d->CmdOK, Qt::LeftButton);
        QVERIFY(!f.d->isVisible());
        // Grid row 3 is entry 2, as entries count from 0 in the image. 2345612345 is the ID
        // followed by the own ID; the entry loads back without the own ID, as 23456.
        const SpecialCallRow stored = loadSpecialCall(RadioData, 2, loadOwnId(RadioData));
        QCOMPARE(stored.callType, aniCallType());
        QCOMPARE(stored.code, QStringLiteral("23456"));
    }
};

QTEST_MAIN(TestSpecialComposer)
#include "test_specialcomposer.moc"
