// Every form shows its texts whole at the usual desktop fonts, in both languages, and keeps the
// size it was drawn at when the font is no larger than the one it was drawn for.
#include "everyform.h"
#include "support/textfit.h"

#include "channels/channelrow.h"
#include "channels/frmchannel.h"
#include "core/tones.h"
#include "forms/twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTableWidget>

using namespace zq;

namespace {

// The widest texts the channel list's cells show beyond the factory channels: a seven-character
// name and every tone.
void widestChannelTexts(QTableWidget *grid, test::textfit::Walk &walk)
{
    const auto cell = [grid](int col) { return QRect(0, 0, grid->columnWidth(qtColumn(col)), grid->rowHeight(0)); };
    for (const QString &name : {QStringLiteral("CHANNEL"), QStringLiteral("CH-1234")})
        walk.item(grid, cell(ColName), name, grid->font(), false, cell(ColName).width());
    const QStringList tones = GetToneList();
    for (int col : {ColRxTone, ColTxTone}) {
        const qsizetype before = walk.cut.size();
        for (qsizetype t = 0; t < tones.size() && walk.cut.size() == before; ++t)
            walk.item(grid, cell(col), tones[t], grid->font(), false, cell(col).width());
    }
}

} // namespace

class TestFormsFit : public QObject {
    Q_OBJECT
private slots:
    void everyTextFits_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<int>("language");
        for (const char *family : {"DejaVu Sans", "Liberation Sans", "WenQuanYi Micro Hei"})
            for (qreal points : {9.0, 11.0})
                for (int language : {0, 1})
                    QTest::addRow("%s %g %s", family, points, language ? "Chinese" : "English")
                        << QString::fromLatin1(family) << points << language;
    }
    void everyTextFits()
    {
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(int, language);
        if (!QFontDatabase::families().contains(family))
            QSKIP("the font is not installed");
        test::AppFont font(family, points);
        test::WholeApp app{quint8(language)};
        QStringList cut;
        test::forEveryForm(app, [&cut](const QString &name, QWidget *form) {
            for (const QString &c : test::cutTexts(form))
                cut << name + QStringLiteral(": ") + c;
            if (auto *list = qobject_cast<MDIForm1 *>(form) ? form->findChild<frmChannel *>() : nullptr) {
                test::textfit::Walk walk;
                widestChannelTexts(list->ChannelGrid, walk);
                for (const QString &c : walk.cut)
                    cut << name + QStringLiteral(": ") + c;
            }
        });
        for (const QString &c : cut)
            qInfo("%s", qPrintable(c));
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 texts cut, the first: %2").arg(cut.size()).arg(cut.value(0))));
    }

    // The larger of the average character's width and height ratios to 6 x 13 pixels, whole
    // pixels each, never below the design font's.
    void pixelsPerTwipFollowsTheFont_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<double>("scale");
        QTest::newRow("Liberation Sans 8: 6 x 12, as drawn") << "Liberation Sans" << 8.0 << 1.0;
        QTest::newRow("Liberation Sans 6: smaller, still as drawn") << "Liberation Sans" << 6.0 << 1.0;
        QTest::newRow("DejaVu Sans 9: 7 x 14, by the width") << "DejaVu Sans" << 9.0 << 7.0 / 6;
        QTest::newRow("DejaVu Sans 11: 9 x 17, by the width") << "DejaVu Sans" << 11.0 << 9.0 / 6;
        QTest::newRow("WenQuanYi Micro Hei 11: 8 x 18, by the height") << "WenQuanYi Micro Hei" << 11.0 << 18.0 / 13;
    }
    void pixelsPerTwipFollowsTheFont()
    {
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(double, scale);
        test::AppFont font(family, points);
        QCOMPARE(pixelsPerTwip(), scale / 15);
        QCOMPARE(twips(1500), qRound(1500 * scale / 15));
    }

    // At a font no larger than the one the forms were drawn for, 15 twips make one pixel.
    void theDesignFontKeepsTheDrawnSizes_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QSize>("twipsSize");
        QTest::newRow("frmDTMF") << "frmDTMF" << QSize(9180, 7980);
        QTest::newRow("frm5Tone") << "frm5Tone" << QSize(12900, 9300);
        QTest::newRow("frmAbout") << "frmAbout" << QSize(6120, 2955);
    }
    void theDesignFontKeepsTheDrawnSizes()
    {
        QFETCH(QString, form);
        QFETCH(QSize, twipsSize);
        test::AppFont font(QString::fromLatin1(test::AppFont::DesignFamily), test::AppFont::DesignPoints);
        QCOMPARE(pixelsPerTwip(), 1.0 / 15);
        test::WholeApp app(0);
        QSize seen;
        test::forEveryForm(app, [&](const QString &name, QWidget *w) {
            if (name == form)
                seen = w->size();
        });
        QCOMPARE(seen, QSize((twipsSize.width() + 7) / 15, (twipsSize.height() + 7) / 15));
    }
};

// A desktop's screen, where every form fits at the design font.
int main(int argc, char **argv)
{
    return test::runOnScreen<TestFormsFit>(QSize(1920, 1080), argc, argv);
}

#include "test_formsfit.moc"
