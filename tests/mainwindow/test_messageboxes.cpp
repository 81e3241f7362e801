// The program's message boxes as the user sees them: a box given no title of its own is titled
// with the product's name, never with the executable's.
#include "forms/modal.h"

#include "core/seams.h"
#include "mainwindow/qtseams.h"

#include <QMessageBox>
#include <QTest>

using namespace zq;

class TestMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    void title_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no title") << QString() << "ZQ-731";
        QTest::newRow("a title of its own") << "Communication Port" << "Communication Port";
    }
    void title()
    {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        QtMessageBoxes boxes;
        QString title, text;
        bool seen = false;
        test::onNextModal(
            [&](QDialog *d) {
                auto *box = qobject_cast<QMessageBox *>(d);
                QVERIFY(box);
                title = box->windowTitle();
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            },
            &seen);
        const MsgAnswer answer = boxes.show({QStringLiteral("Cannot Open Communication Port."), given, MsgIcon::Critical,
                                             MsgButtons::Ok, 1});
        QVERIFY(seen);
        QCOMPARE(answer, MsgAnswer::Ok);
        QCOMPARE(title, shown);
        QCOMPARE(text, QStringLiteral("Cannot Open Communication Port."));
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "test_messageboxes.moc"
