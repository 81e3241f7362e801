#include "qtseams.h"

#include "core/datafile.h"
#include "core/strings.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace zq {

namespace {

QList<QMessageBox::StandardButton> buttonsOf(MsgButtons b)
{
    switch (b) {
    case MsgButtons::Ok: return {QMessageBox::Ok};
    case MsgButtons::OkCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
    case MsgButtons::YesNoCancel: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case MsgButtons::YesNo: return {QMessageBox::Yes, QMessageBox::No};
    case MsgButtons::RetryCancel: return {QMessageBox::Retry, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok};
}

QMessageBox::Icon iconOf(MsgIcon i)
{
    switch (i) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

MsgAnswer answerOf(int button, MsgButtons b)
{
    switch (button) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: break;
    }
    // Closed without a button.
    if (b == MsgButtons::Ok)
        return MsgAnswer::Ok;
    return b == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Cancel;
}

} // namespace

MsgAnswer QtMessageBoxes::show(const MessageRequest &r)
{
    // A box given no title would be named after the executable by the window system.
    const QString title = r.title.isEmpty() ? ProductName : r.title;
    QMessageBox box(iconOf(r.icon), title, r.text, QMessageBox::NoButton, QApplication::activeWindow());
    const auto buttons = buttonsOf(r.buttons);
    for (auto b : buttons)
        box.addButton(b);
    if (r.defaultButton >= 1 && r.defaultButton <= buttons.size())
        box.setDefaultButton(buttons[r.defaultButton - 1]);
    if (r.buttons == MsgButtons::Ok || r.buttons == MsgButtons::OkCancel || r.buttons == MsgButtons::YesNoCancel
        || r.buttons == MsgButtons::RetryCancel)
        box.setEscapeButton(buttons.last());
    return answerOf(box.exec(), r.buttons);
}

QString qtFilter(const QString &filter)
{
    return filter.section(QLatin1Char('|'), 0, 0);
}

QString QtFileDialogs::openFileName(const QString &preset, const QString &filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), preset, qtFilter(filter));
}

QString QtFileDialogs::saveFileName(const QString &preset, const QString &filter)
{
    // The dialog itself asks before an existing file is replaced. Only a data file's name typed
    // without an extension gets ".rq" (so that Open lists it); the phone-book file keeps the name
    // exactly as typed.
    QFileDialog dialog(QApplication::activeWindow(), QString(), preset, qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (filter == QLatin1String(DataFileFilter))
        dialog.setDefaultSuffix(filter.section(QLatin1Char('|'), 1, 1).section(QLatin1Char('.'), 1));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace zq
