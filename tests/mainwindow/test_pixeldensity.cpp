// The forms on screens of more device pixels than pixels (a desktop at 125 % or 200 %): what the
// program draws itself is drawn at the screen's density, and follows a window to another screen.
#include "everyform.h"

#include "mainwindow/frmabout.h"

#include <QScreen>
#include <QtMath>

using namespace zq;

class TestPixelDensity : public QObject {
    Q_OBJECT
private slots:
    void theAboutBannerIsDrawnAtTheScreensDensity_data()
    {
        QTest::addColumn<int>("openOn");
        QTest::addColumn<int>("moveTo");
        QTest::newRow("125 %") << 0 << -1;
        QTest::newRow("200 %") << 1 << -1;
        QTest::newRow("moved from 125 % to 200 %") << 0 << 1;
        QTest::newRow("moved from 200 % to 125 %") << 1 << 0;
    }
    void theAboutBannerIsDrawnAtTheScreensDensity()
    {
        QFETCH(int, openOn);
        QFETCH(int, moveTo);
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        frmAbout about;
        about.move(screens[openOn]->geometry().topLeft() + QPoint(50, 50));
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        if (moveTo >= 0) {
            about.move(screens[moveTo]->geometry().topLeft() + QPoint(50, 50));
            QTRY_COMPARE(about.screen(), screens[moveTo]);
        }
        const QScreen *screen = screens[moveTo >= 0 ? moveTo : openOn];
        const qreal ratio = screen->devicePixelRatio();
        QVERIFY(ratio > 1);
        auto *image = about.findChild<AboutBanner *>(QStringLiteral("Image1"));
        QVERIFY(image);
        image->grab();   // paints it as the screen would
        QCOMPARE(image->picture().devicePixelRatio(), ratio);
        QCOMPARE(image->picture().size(), QSize(qCeil(image->width() * ratio), qCeil(image->height() * ratio)));
    }
};

int main(int argc, char **argv)
{
    return test::runOnScreens<TestPixelDensity>({{QSize(1366, 768), 1.25}, {QSize(1920, 1080), 2}}, argc, argv);
}

#include "test_pixeldensity.moc"
