// On a small screen (1366 x 768 at 125 %: 1093 x 614 pixels) no form reaches past the screen, nor
// is larger than the room a desktop's panel leaves on any edge where the platform does not tell it
// (64 pixels each way), every button of a form that had to shrink can still be reached through its
// scroll bars, and the control a key gives the focus to is scrolled into view.
#include "everyform.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using namespace zq;

namespace {

constexpr QSize Screen(1093, 614);

// Whether `button` can be brought into view within its window.
bool reachable(QWidget *window, QPushButton *button)
{
    QRect view = window->rect();
    for (QWidget *p = button->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p)) {
            area->ensureWidgetVisible(button, 0, 0);
            view = view.intersected(QRect(area->viewport()->mapTo(window, QPoint()), area->viewport()->size()));
        }
    return view.contains(QRect(button->mapTo(window, QPoint()), button->size()));
}

// Runs `act` on the form `name` of the whole application at 125 % (the design font 1.25 times as
// large) while it is open; the form scrolls.
void inScrollingForm(const QString &name, const std::function<void(QWidget *form, QScrollArea *area)> &act)
{
    test::AppFont font(QString::fromLatin1(test::AppFont::DesignFamily), 1.25 * test::AppFont::DesignPoints);
    test::WholeApp app{0};
    test::everyform::modal(name, [&] { runDialog(name, app.window.get()); }, [&](const QString &, QWidget *form) {
        auto *area = form->findChild<QScrollArea *>(QStringLiteral("formScroller"));
        QVERIFY2(area, "the form scrolls");
        act(form, area);
    });
}

// What of `control` the viewport must show: all of it, or its top-left part where it is larger.
QRect mustShow(const QWidget *control, const QWidget *viewport)
{
    return {control->mapTo(viewport, QPoint()), control->size().boundedTo(viewport->size())};
}

bool inView(const QWidget *control, const QScrollArea *area)
{
    return area->viewport()->rect().contains(mustShow(control, area->viewport()));
}

QPoint scrolledTo(const QScrollArea *area)
{
    return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
}

} // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void theScreenIsSmall()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), Screen);
    }

    void everyFormLiesInsideWithItsButtonsReachable_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<int>("language");
        QTest::newRow("DejaVu Sans 11 English") << "DejaVu Sans" << 11.0 << 0;
        QTest::newRow("DejaVu Sans 11 Chinese") << "DejaVu Sans" << 11.0 << 1;
        QTest::newRow("Liberation Sans 9 English") << "Liberation Sans" << 9.0 << 0;
    }
    void everyFormLiesInsideWithItsButtonsReachable()
    {
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(int, language);
        test::AppFont font(family, points);
        test::WholeApp app{quint8(language)};
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize besidePanel = available.size() - QSize(64, 64);   // the platform tells no panels
        QStringList faults;
        int buttons = 0;
        test::forEveryForm(app, [&](const QString &name, QWidget *form) {
            if (!available.contains(form->frameGeometry()) || form->frameGeometry().width() > besidePanel.width()
                || form->frameGeometry().height() > besidePanel.height())
                faults << QStringLiteral("%1: its frame %2,%3 %4x%5").arg(name).arg(form->frameGeometry().x()).arg(form->frameGeometry().y())
                              .arg(form->frameGeometry().width()).arg(form->frameGeometry().height());
            if (qobject_cast<MDIForm1 *>(form))
                return;
            for (QPushButton *b : form->findChildren<QPushButton *>()) {
                if (!b->isVisibleTo(form))
                    continue;
                ++buttons;
                if (!reachable(form, b))
                    faults << QStringLiteral("%1: %2 cannot be reached").arg(name, b->objectName());
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(buttons > 20);
    }

    // From `from`, each press of `key` gives the focus to the next control of `walk`, and the view
    // moves as little as it must to show it; one that was in view already leaves the view as it was.
    void theFocusComesIntoView_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("walk");
        QTest::newRow("frmDTMF, Enter to the last memory and its button")
            << "frmDTMF" << "Txtdtmf_14" << int(Qt::Key_Return) << QStringList{"Txtdtmf_15", "Command1"};
        QTest::newRow("frmDTMF, Tab to OK and Cancel") << "frmDTMF" << "Command1" << int(Qt::Key_Tab) << QStringList{"CmdOK", "CmdCannel"};
        QTest::newRow("frm5Tone, Shift+Tab round to the call grid")
            << "frm5Tone" << "TxtID" << int(Qt::Key_Backtab)
            << QStringList{"CmdCannel", "CmdOK", "Text7", "Command1", "MSHFlexGrid1"};
        QTest::newRow("frm5Tone, Tab into the tone card")
            << "frm5Tone" << "Command1" << int(Qt::Key_Tab) << QStringList{"Text7", "CmdOK"};
    }
    void theFocusComesIntoView()
    {
        QFETCH(QString, form);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QStringList, walk);
        inScrollingForm(form, [&](QWidget *dialog, QScrollArea *area) {
            auto *start = dialog->findChild<QWidget *>(from);
            QVERIFY(start);
            start->setFocus();
            for (const QString &name : walk) {
                auto *next = dialog->findChild<QWidget *>(name);
                QVERIFY2(next, qPrintable(name));
                const bool seen = inView(next, area);
                const QPoint before = scrolledTo(area);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
                QCOMPARE(QApplication::focusWidget(), next);
                const QRect part = mustShow(next, area->viewport());
                const QRect view = area->viewport()->rect();
                QVERIFY2(view.contains(part), qPrintable(name + QStringLiteral(" is out of view")));
                const QPoint moved = scrolledTo(area) - before;
                if (seen)
                    QCOMPARE(moved, QPoint());
                // Moved no further than it had to: the control rests at the edge it came in at.
                if (moved.x() != 0)
                    QCOMPARE(moved.x() > 0 ? part.right() : part.left(), moved.x() > 0 ? view.right() : view.left());
                if (moved.y() != 0)
                    QCOMPARE(moved.y() > 0 ? part.bottom() : part.top(), moved.y() > 0 ? view.bottom() : view.top());
            }
        });
    }

    // A click gives the focus to what the user sees; the view stays, even where the control is
    // partly outside it.
    void aClickScrollsNothing()
    {
        inScrollingForm(QStringLiteral("frm5Tone"), [](QWidget *dialog, QScrollArea *area) {
            auto *card = dialog->findChild<QWidget *>(QStringLiteral("Text7"));
            QVERIFY(card);
            QVERIFY(!inView(card, area));
            const QPoint before = scrolledTo(area);
            QTest::mouseClick(card, Qt::LeftButton, {}, card->visibleRegion().boundingRect().center());
            QCOMPARE(QApplication::focusWidget(), card);
            QCOMPARE(scrolledTo(area), before);
        });
    }
};

int main(int argc, char **argv)
{
    return test::runOnScreen<TestSmallScreen>(Screen, argc, argv);
}

#include "test_smallscreen.moc"
