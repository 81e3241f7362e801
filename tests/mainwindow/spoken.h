#pragma once
// What a screen reader reads for the controls of a form, through Qt's accessibility interface as
// the Linux bridge reads it: a combo box by its first labelled-by relation, every other control by
// its name.

#include <QAccessible>
#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace zq::test {

// A button's or a tab's text as a sighted user sees it: "&" marks an access key, "&&" shows one.
inline QString shownText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

// What a screen reader says a control is: a combo box's first labelled-by label, any other
// control's name. `by` is the object the name comes from.
inline QString spokenName(QWidget *w, QObject **by = nullptr)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    if (!a)
        return {};
    if (qobject_cast<QComboBox *>(w)) {
        const auto labels = a->relations(QAccessible::Label);
        if (labels.isEmpty())
            return {};
        if (by)
            *by = labels.first().first->object();
        return labels.first().first->text(QAccessible::Name).simplified();
    }
    if (by)
        *by = w;
    return a->text(QAccessible::Name).simplified();
}

// The controls of `form` the focus reaches by Tab and shows (a tab widget's tab bar for the tab
// widget), their own parts left out (a combo box's line edit, a scroll area's viewport).
inline QList<QWidget *> focusable(QWidget *form)
{
    QList<QWidget *> controls;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(form) || w->window() != form->window()
            || w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        controls << (w->focusProxy() ? w->focusProxy() : w);
    }
    return controls;
}

// The control a form shows by its object name.
inline QWidget *controlOf(QWidget *form, const QString &name)
{
    const QList<QWidget *> found = form->findChildren<QWidget *>(name);
    return found.isEmpty() ? nullptr : found.first();
}

inline QString where(const QString &form, const QWidget *w)
{
    return form + QLatin1Char(' ') + w->objectName();
}

// A failure's message for the `wrong` ones among `of` controls, each logged: "3 of 82 lists
// misread, the first: ...".
inline QString firstOf(const QStringList &wrong, int of, const QString &what)
{
    for (const QString &w : wrong)
        qInfo("%s", qPrintable(w));
    return QStringLiteral("%1 of %2 %3, the first: %4").arg(wrong.size()).arg(of).arg(what, wrong.value(0));
}

} // namespace zq::test
