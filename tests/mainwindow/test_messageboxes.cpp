// The program's message boxes as the user meets them, through the real box seam: each kind of box
// with its buttons, what each button, Esc and the close box answer, its default button and its
// icon; and a box given no title of its own is titled with the product's name, never with the
// executable's.
#include "forms/modal.h"

#include "core/seams.h"
#include "mainwindow/qtseams.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace zq;

namespace {

using Std = QMessageBox::StandardButton;

// How the user ends a box.
enum class Action { Button, Esc, CloseBox };

// What one showing of a box revealed. The callback in showAndEnd fills all but `answer`, which is
// known only once showMessage has returned.
struct Ended {
    MsgAnswer answer = MsgAnswer::Ok;
    bool seen = false;
    bool stayedOpen = false;   // Esc or the close box left the box up: it was ended by its first button
    QMessageBox::StandardButtons offered;
    Std defaultButton = Std::NoButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Shows `request` through showMessage and ends the box by `action` (`button` for Action::Button).
Ended showAndEnd(const MessageRequest &request, Action action, Std button = Std::NoButton)
{
    Ended e;
    // Set up before showMessage is called, because that call does not return until the box has
    // ended. The callback writes into `e` by reference, which works because `e` outlives the call.
    test::onNextModal(
        [&](QDialog *d) {
            auto *box = qobject_cast<QMessageBox *>(d);
            if (!box)
                return;
            // The box is read before the action, while it is still up and unanswered.
            e.offered = box->standardButtons();
            // defaultButton() gives the push button itself; standardButton() turns it into the
            // enum value the table can be compared with.
            e.defaultButton = box->standardButton(box->defaultButton());
            e.icon = box->icon();
            switch (action) {
            case Action::Button:
                // `button` must be one the box offers, since QMessageBox::button() returns null
                // for any other.
                box->button(button)->click();
                break;
            case Action::Esc:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Action::CloseBox:
                box->close();
                break;
            }
            // QMessageBox ignores Esc and the close box when it finds no button to stand for them.
            // The box would then stay up and showMessage would never return, so the first button
            // ends it and the flag records that this was needed.
            if (box->isVisible()) {
                e.stayedOpen = true;
                box->buttons().constFirst()->click();
            }
        },
        &e.seen);
    e.answer = showMessage(request.text, request.title, request.icon, request.buttons, request.defaultButton);
    return e;
}

} // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around every data row, so each row starts with the real boxes
    // installed and leaves no pointer to this object's member behind.
    void init() { setMessageBoxes(&m_boxes); }
    void cleanup() { setMessageBoxes(nullptr); }

    // Every kind of box the program shows. "Cancel (also closing the box) ends the command": Esc
    // and the close box answer Cancel where there is one, No for a question of Yes and No, OK
    // for a lone OK.
    void kindsOfBox_data()
    {
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<MsgIcon>("icon");
        // Position of the default among the buttons, counted from 1: with OK and Cancel, 1 is OK
        // and 2 is Cancel.
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<QList<Std>>("offered");
        // Runs parallel to "offered": answers[k] is what clicking offered[k] must return, so both
        // lists need the same length and order.
        QTest::addColumn<QList<MsgAnswer>>("answers");   // of each offered button
        QTest::addColumn<Std>("shownDefault");
        QTest::addColumn<QMessageBox::Icon>("shownIcon");
        QTest::addColumn<MsgAnswer>("onEscape");
        QTest::addColumn<MsgAnswer>("onClose");
        const QList<Std> ok{Std::Ok}, okCancel{Std::Ok, Std::Cancel}, yesNoCancel{Std::Yes, Std::No, Std::Cancel},
            yesNo{Std::Yes, Std::No}, retryCancel{Std::Retry, Std::Cancel};
        using A = MsgAnswer;
        // With a single button, Esc and the close box have nothing else to answer, so both give
        // OK.
        QTest::newRow("a warning: OK") << MsgButtons::Ok << MsgIcon::Exclamation << 1 << ok << QList<A>{A::Ok}
                                       << Std::Ok << QMessageBox::Warning << A::Ok << A::Ok;
        QTest::newRow("a failure: OK") << MsgButtons::Ok << MsgIcon::Critical << 1 << ok << QList<A>{A::Ok}
                                       << Std::Ok << QMessageBox::Critical << A::Ok << A::Ok;
        QTest::newRow("a completion: OK") << MsgButtons::Ok << MsgIcon::Information << 1 << ok << QList<A>{A::Ok}
                                          << Std::Ok << QMessageBox::Information << A::Ok << A::Ok;
        QTest::newRow("before a transfer: OK first") << MsgButtons::OkCancel << MsgIcon::Question << 1 << okCancel
                                                     << QList<A>{A::Ok, A::Cancel} << Std::Ok << QMessageBox::Question
                                                     << A::Cancel << A::Cancel;
        // Default 2 of OK and Cancel makes Cancel the button shown as default, while the answers
        // of the two buttons stay as they are.
        QTest::newRow("before clearing: Cancel first") << MsgButtons::OkCancel << MsgIcon::Exclamation << 2 << okCancel
                                                       << QList<A>{A::Ok, A::Cancel} << Std::Cancel << QMessageBox::Warning
                                                       << A::Cancel << A::Cancel;
        QTest::newRow("before a reset: OK and Cancel, critical")
            << MsgButtons::OkCancel << MsgIcon::Critical << 1 << okCancel << QList<A>{A::Ok, A::Cancel} << Std::Ok
            << QMessageBox::Critical << A::Cancel << A::Cancel;
        QTest::newRow("unsaved work: Yes, No and Cancel")
            << MsgButtons::YesNoCancel << MsgIcon::Exclamation << 1 << yesNoCancel << QList<A>{A::Yes, A::No, A::Cancel}
            << Std::Yes << QMessageBox::Warning << A::Cancel << A::Cancel;
        // There is no Cancel here, so Esc and the close box fall to No, which is also the default
        // as button 2.
        QTest::newRow("stopping a write: Yes and No, No first")
            << MsgButtons::YesNo << MsgIcon::Question << 2 << yesNo << QList<A>{A::Yes, A::No} << Std::No
            << QMessageBox::Question << A::No << A::No;
        QTest::newRow("a failed frame: Retry and Cancel")
            << MsgButtons::RetryCancel << MsgIcon::Critical << 1 << retryCancel << QList<A>{A::Retry, A::Cancel}
            << Std::Retry << QMessageBox::Critical << A::Cancel << A::Cancel;
    }
    void kindsOfBox()
    {
        QFETCH(MsgButtons, buttons);
        QFETCH(MsgIcon, icon);
        QFETCH(int, defaultButton);
        QFETCH(QList<Std>, offered);
        QFETCH(QList<MsgAnswer>, answers);
        QFETCH(Std, shownDefault);
        QFETCH(QMessageBox::Icon, shownIcon);
        QFETCH(MsgAnswer, onEscape);
        QFETCH(MsgAnswer, onClose);
        const MessageRequest request{QStringLiteral("All data will be cleared."), QStringLiteral("Alert!"), icon, buttons,
                                     defaultButton};
        // Joined into one set of flags, so the comparison below fails on an extra button as well
        // as on a missing one.
        QMessageBox::StandardButtons all;
        for (Std b : offered)
            all |= b;

        // A box gives one answer and is gone, so each button needs a fresh one. Yes, No and Cancel
        // take three rounds here, and Esc and the close box two more.
        for (qsizetype k = 0; k < offered.size(); ++k) {
            const Ended e = showAndEnd(request, Action::Button, offered[k]);
            QVERIFY(e.seen);
            QCOMPARE(e.offered, all);
            QCOMPARE(e.defaultButton, shownDefault);
            QCOMPARE(e.icon, shownIcon);
            QCOMPARE(e.answer, answers[k]);
        }
        const Ended esc = showAndEnd(request, Action::Esc);
        QVERIFY(esc.seen);
        // Checked before the answer, which alone could mislead: for a lone OK, the fallback click
        // in showAndEnd also returns Ok, just what the row expects of Esc.
        QVERIFY(!esc.stayedOpen);
        QCOMPARE(esc.answer, onEscape);
        const Ended closed = showAndEnd(request, Action::CloseBox);
        QVERIFY(closed.seen);
        QVERIFY(!closed.stayedOpen);
        QCOMPARE(closed.answer, onClose);
    }

    void title_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        // A null QString stands for a box given no title.
        QTest::newRow("no title") << QString() << "ZQ-731";
        QTest::newRow("a title of its own") << "Communication Port" << "Communication Port";
    }
    void title()
    {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        QString title, text;
        bool seen = false;
        // Title and text are copied out while the box is up and compared after showMessage
        // returns, because a failing check inside the callback leaves only the callback, not the
        // test function.
        test::onNextModal(
            [&](QDialog *d) {
                auto *box = qobject_cast<QMessageBox *>(d);
                QVERIFY(box);
                title = box->windowTitle();
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            },
            &seen);
        const MsgAnswer answer = showMessage(QStringLiteral("Cannot Open Communication Port."), given, MsgIcon::Critical,
                                             MsgButtons::Ok, 1);
        QVERIFY(seen);
        QCOMPARE(answer, MsgAnswer::Ok);
        QCOMPARE(title, shown);
        QCOMPARE(text, QStringLiteral("Cannot Open Communication Port."));
    }

private:
    // A member rather than a local of init(), since the pointer handed to setMessageBoxes must
    // stay valid until cleanup().
    QtMessageBoxes m_boxes;
};

QTEST_MAIN(TestMessageBoxes)
#include "test_messageboxes.moc"
