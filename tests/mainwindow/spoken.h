#pragma once
// What a screen reader reads for the controls of a form, through Qt's accessibility interface as
// the Linux bridge reads it: a combo box by its first labelled-by relation and its value, every
// other control by its name.

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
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

struct ListSpeech {
    QString name;
    QString value;
    QObject *by = nullptr;   // the label the name comes from
};

// What a screen reader reads for a combo box: the name of its first labelled-by label, and its
// value. From Qt 6.5 on, Qt serves the current item as the list's value; before, Orca finds the
// value only in an editable list's text, or after the label's own words in the label's name.
inline ListSpeech heardList(QComboBox *box)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box);
    if (!a)
        return {};
    const auto labels = a->relations(QAccessible::Label);
    if (labels.isEmpty())
        return {};
    ListSpeech heard{labels.first().first->text(QAccessible::Name).simplified(), {}, labels.first().first->object()};
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (box->isEditable()) {
        heard.value = box->lineEdit()->text();
    } else if (const QString value = QLatin1Char(' ') + box->currentText().simplified(); heard.name.endsWith(value)) {
        heard.name.chop(value.size());
        heard.value = value.mid(1);
    }
#else
    heard.value = a->text(QAccessible::Value);
    if (!box->isEditable())
        heard.value = heard.value.simplified();
#endif
    return heard;
}

// What a screen reader says a control is: a combo box's first labelled-by label (without the
// value it carries), any other control's name. `by` is the object the name comes from.
inline QString spokenName(QWidget *w, QObject **by = nullptr)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    if (!a)
        return {};
    if (auto *box = qobject_cast<QComboBox *>(w)) {
        const ListSpeech heard = heardList(box);
        if (by)
            *by = heard.by;
        return heard.name;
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
