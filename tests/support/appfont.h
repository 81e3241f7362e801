#pragma once
// The application's font for the life of a test case, and the font the forms were drawn for.

#include <QApplication>
#include <QFont>

namespace zq::test {

class AppFont {
public:
    AppFont(const QString &family, qreal points)
    {
        QFont font(family);
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    ~AppFont() { QApplication::setFont(m_previous); }
    AppFont(const AppFont &) = delete;
    AppFont &operator=(const AppFont &) = delete;

    // A font whose average character is no larger than the design font's 6 x 13 pixels (Liberation
    // Sans has the metrics of Arial): at it 15 twips make one pixel, as the forms were drawn.
    static constexpr const char *DesignFamily = "Liberation Sans";
    static constexpr qreal DesignPoints = 8;

private:
    QFont m_previous = QApplication::font();
};

// For a test whose every case states the forms' sizes as drawn: run from its initTestCase().
inline void useDesignFont()
{
    QFont font(QString::fromLatin1(AppFont::DesignFamily));
    font.setPointSizeF(AppFont::DesignPoints);
    QApplication::setFont(font);
}

} // namespace zq::test
