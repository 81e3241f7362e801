// No list of any form offers the same entry twice, in either language: a list's position is what
// it stores, so a repeated entry would let the user choose one value and store another. (The
// lists a grid fills as its editor opens are held whole where that grid is tested.)
#include "everyform.h"

#include <QComboBox>
#include <QTest>

using namespace zq;

class TestListEntries : public QObject {
    Q_OBJECT
private slots:
    void noEntryTwice_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Chinese") << 1;
    }
    void noEntryTwice()
    {
        QFETCH(int, language);
        test::WholeApp app{quint8(language)};
        QStringList repeated;
        int lists = 0;
        test::forEveryForm(app, [&](const QString &name, QWidget *form) {
            for (const QComboBox *box : form->findChildren<QComboBox *>()) {
                QSet<QString> seen;
                for (int k = 0; k < box->count(); ++k) {
                    const QString entry = box->itemText(k);
                    if (seen.contains(entry))
                        repeated << QStringLiteral("%1 %2: \"%3\"").arg(name, box->objectName(), entry);
                    seen.insert(entry);
                }
                lists += box->count() > 1;
            }
        });
        QVERIFY(lists > 50);   // the forms' lists were there to be looked at
        QCOMPARE(repeated, QStringList());
    }
};

int main(int argc, char **argv)
{
    return test::runOnScreen<TestListEntries>(QSize(1920, 1080), argc, argv);
}

#include "test_listentries.moc"
