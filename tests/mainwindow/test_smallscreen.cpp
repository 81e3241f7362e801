// On a small screen (1366 x 768 at 125 %: 1093 x 614 pixels) no form reaches past the screen, and
// every button of a form that had to shrink can still be reached through its scroll bars.
#include "everyform.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>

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
        QStringList faults;
        int buttons = 0;
        test::forEveryForm(app, [&](const QString &name, QWidget *form) {
            if (!available.contains(form->frameGeometry()))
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
};

int main(int argc, char **argv)
{
    return test::runOnScreen<TestSmallScreen>(Screen, argc, argv);
}

#include "test_smallscreen.moc"
