// Where the platform does not tell the room a desktop's panels take (its screens are available
// whole, as a Wayland client's are, and as the offscreen platform's are), a form lies whole beside a
// panel on any edge: it takes at most the screen less 64 pixels each way, its frame included, and
// scrolls where it is larger. The help window shrinks into the same room instead, its page scrolling.
#include "everyform.h"

#include "forms/dialogkit.h"
#include "mainwindow/helpwindow.h"

#include <QScreen>
#include <QScrollArea>

using namespace zq;

namespace zq::test {

// One of the application's own forms, as large as it is made.
class SizedForm : public QDialog {
    Q_OBJECT
public:
    SizedForm(QSize size, QWidget *owner) : QDialog(owner) { resize(size); }
};

} // namespace zq::test

namespace {

// The screens side by side, in device pixels, with the desktop's scale.
const QList<test::TestScreen> Screens = {{QSize(1366, 768)}, {QSize(1024, 600)}, {QSize(1366, 768), 2}};

// A window on screen `index`, the owner of the forms the test opens there.
struct OwnerOn {
    QWidget window;

    explicit OwnerOn(int index)
    {
        QScreen *screen = QGuiApplication::screens().at(index);
        window.resize(200, 100);
        window.move(screen->geometry().topLeft() + QPoint(50, 50));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.screen(), screen);
    }
    // Places `form` on the owner's screen before it is shown: placed over its owner by Qt, it would
    // open on the first screen and cross to the owner's, whose scale some Qt versions then apply
    // to its size once more.
    void place(QWidget &form) { form.move(window.screen()->geometry().topLeft()); }
};

QString sizeText(QSize s)
{
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

} // namespace

class TestScreenRoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        fitEveryDialogWhenShown();
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), Screens.size());
        for (QScreen *s : screens)
            QCOMPARE(s->availableGeometry(), s->geometry());   // the platform tells no panels
    }

    void aFormTakesTheRoomBesideAPanel_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QSize>("form");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("1366 x 768, a form larger than the screen")
            << 0 << QSize(1500, 900) << QSize(1302, 704) << true;
        QTest::newRow("1024 x 600, a form larger than the screen")
            << 1 << QSize(1500, 900) << QSize(960, 536) << true;
        QTest::newRow("1366 x 768 at 200 %, 683 x 384 pixels")
            << 2 << QSize(1500, 900) << QSize(619, 320) << true;
        QTest::newRow("1024 x 600, a form the whole screen would hold, but not beside a panel")
            << 1 << QSize(1000, 580) << QSize(960, 536) << true;
        QTest::newRow("1024 x 600, a form that fits beside a panel keeps its size")
            << 1 << QSize(900, 500) << QSize(904, 504) << false;
    }
    void aFormTakesTheRoomBesideAPanel()
    {
        QFETCH(int, screen);
        QFETCH(QSize, form);
        QFETCH(QSize, frame);
        QFETCH(bool, scrolls);
        OwnerOn owner(screen);
        test::SizedForm dialog(form, &owner.window);
        owner.place(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(sizeText(dialog.frameGeometry().size()), sizeText(frame));
        QCOMPARE(dialog.findChild<QScrollArea *>(QStringLiteral("formScroller")) != nullptr, scrolls);
        QVERIFY(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    }

    // The help window as drawn is 640 x 560 pixels; it loses only what it must.
    void theHelpWindowShrinksIntoTheRoom_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<bool>("keepsWidth");
        QTest::addColumn<bool>("keepsHeight");
        QTest::newRow("1366 x 768, as drawn") << 0 << QSize(1302, 704) << true << true;
        QTest::newRow("1024 x 600, shortened") << 1 << QSize(960, 536) << true << false;
        QTest::newRow("1366 x 768 at 200 %, shortened and narrowed") << 2 << QSize(619, 320) << false << false;
    }
    void theHelpWindowShrinksIntoTheRoom()
    {
        QFETCH(int, screen);
        QFETCH(QSize, room);
        QFETCH(bool, keepsWidth);
        QFETCH(bool, keepsHeight);
        OwnerOn owner(screen);
        HelpWindow help(&owner.window);
        owner.place(help);
        help.showTopic(0);
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        const QSize frame = help.frameGeometry().size();
        QVERIFY2(frame.width() <= room.width() && frame.height() <= room.height(), qPrintable(sizeText(frame)));
        QVERIFY(!help.findChild<QScrollArea *>(QStringLiteral("formScroller")));
        QCOMPARE(help.width() == 640, keepsWidth);
        QCOMPARE(help.height() == 560, keepsHeight);
    }
};

int main(int argc, char **argv)
{
    return test::runOnScreens<TestScreenRoom>(Screens, argc, argv);
}

#include "test_screenroom.moc"
