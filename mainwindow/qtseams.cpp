#include "qtseams.h"

#include "core/datafile.h"
#include "core/globals.h"
#include "core/strings.h"
#include "mainwindow/qttranslations.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QMessageBox>
#include <QMimeDatabase>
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

// Names and icons of what a file dialog lists, from the name and the file system's entry alone.
// Qt's own provider reads a file's first bytes to name its type, and a file whose read never ends
// (there are such under /proc) then freezes the whole program.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override
    {
        if (info.isDir())
            return icon(info.isRoot() ? Drive : Folder);
        if (info.isFile()) {
            const QMimeType mime = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
            const QIcon themed = QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
            if (!themed.isNull())
                return themed;
        }
        return icon(File);
    }
    // Qt's own texts, which its translations give in the chosen language.
    QString type(const QFileInfo &info) const override
    {
        const auto qt = [](const char *text, const char *disambiguation = nullptr) {
            return QCoreApplication::translate("QFileDialog", text, disambiguation);
        };
        if (info.isRoot())
            return qt("Drive");
        if (info.isDir())
            return qt("Folder", "All other platforms");
        if (info.isFile())
            return info.suffix().isEmpty() ? qt("File") : qt("%1 File").arg(info.suffix());
        if (info.isSymLink())
            return qt("Shortcut", "All other platforms");
        return qt("Unknown");
    }
};

// QFileSystemModel formats sizes and dates with the system's locale whatever the chosen language;
// the dialog's list shows them in the dialog's locale instead.
class LocalizedListing : public QIdentityProxyModel {
public:
    explicit LocalizedListing(QWidget *dialog) : QIdentityProxyModel(dialog), m_dialog(dialog) {}

    QVariant data(const QModelIndex &index, int role) const override
    {
        enum { SizeColumn = 1, TimeColumn = 3 };   // QFileSystemModel's
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (files && role == Qt::DisplayRole) {
            const QModelIndex entry = mapToSource(index);
            if (index.column() == SizeColumn && !files->isDir(entry))
                return m_dialog->locale().formattedDataSize(files->size(entry));
            if (index.column() == TimeColumn)
                return m_dialog->locale().toString(files->lastModified(entry), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    QWidget *m_dialog;
};

// Qt's own dialog rather than the desktop's, so that it lists through the two classes above, in
// the chosen language's locale; the preset is chosen only once they are in place, since choosing
// a file names its type.
void prepare(QFileDialog &dialog, const QString &preset)
{
    static NameOnlyIconProvider names;   // outlives every dialog
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&names);
    dialog.setLocale(qtLocale(Language));
    dialog.setProxyModel(new LocalizedListing(&dialog));
    if (!preset.isEmpty())
        dialog.selectFile(QFileInfo(preset).absoluteFilePath());
}

// The window a box asked by `asker` belongs to: the asker's, or where that one is hidden (a
// transfer's dialog that has closed itself before it tells the outcome) its owner's, and so on.
// The active window is none while another program's window is active, so it serves only a box
// that no one asks.
QWidget *ownerOfBox(QObject *asker)
{
    for (QObject *o = asker; o; o = o->parent()) {
        if (!o->isWidgetType())
            continue;
        QWidget *window = static_cast<QWidget *>(o)->window();
        if (window->isVisible())
            return window;
        o = window;
    }
    return QApplication::activeWindow();
}

} // namespace

MsgAnswer QtMessageBoxes::show(const MessageRequest &r)
{
    // A box given no title would be named after the executable by the window system.
    const QString title = r.title.isEmpty() ? ProductName : r.title;
    QMessageBox box(iconOf(r.icon), title, r.text, QMessageBox::NoButton, ownerOfBox(r.asker));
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
    QFileDialog dialog(QApplication::activeWindow(), QString(), QString(), qtFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    prepare(dialog, preset);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtFileDialogs::saveFileName(const QString &preset, const QString &filter)
{
    // The dialog itself asks before an existing file is replaced. Only a data file's name typed
    // without an extension gets ".rq" (so that Open lists it); the phone-book file keeps the name
    // exactly as typed.
    QFileDialog dialog(QApplication::activeWindow(), QString(), QString(), qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    prepare(dialog, preset);
    if (filter == QLatin1String(DataFileFilter))
        dialog.setDefaultSuffix(filter.section(QLatin1Char('|'), 1, 1).section(QLatin1Char('.'), 1));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace zq
