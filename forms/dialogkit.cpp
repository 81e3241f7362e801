#include "dialogkit.h"

#include "keyfilter.h"
#include "plugins.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <memory>

namespace zq {

void fillList(QComboBox *box, const QStringList &items)
{
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
}

bool selectItem(QComboBox *box, int index)
{
    if (index < 0 || index >= box->count())
        return false;
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(index);
    return true;
}

bool selectText(QComboBox *box, const QString &text)
{
    return selectItem(box, box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void selectNothing(QComboBox *box)
{
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(-1);
}

QChar admitDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c : QChar();
}

QChar admitPrintable(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() <= 0x7E ? c : QChar();
}

QChar admitHexUpper(QChar c)
{
    const QChar u = c.unicode() < 0x80 ? c.toUpper() : c;
    return admitDigit(u).isNull() && (u < QLatin1Char('A') || u > QLatin1Char('F')) ? QChar() : u;
}

namespace {

// At most `limit` admitted characters; a negative limit has none.
QString admitted(const QString &text, const CharAdmit &admit, qsizetype limit)
{
    QString out;
    for (const QChar c : text) {
        if (limit >= 0 && out.size() >= limit)
            break;
        if (const QChar a = admit(c); !a.isNull())
            out.append(a);
    }
    return out;
}

} // namespace

QString admittedText(const QString &text, const CharAdmit &admit, int maxLength)
{
    return admitted(text, admit, maxLength > 0 ? maxLength : -1);
}

void filterPastedText(QLineEdit *box, CharAdmit admit, int maxLength)
{
    filterPastedText(box, std::move(admit), [maxLength] { return maxLength; });
}

void filterPastedText(QLineEdit *box, CharAdmit admit, std::function<int()> limit)
{
    auto last = std::make_shared<QString>(box->text());
    // textEdited comes before textChanged, so `last` still holds the text before the edit. The box's
    // own text, not the signal's: once the filter below has set the text, Qt still sends the
    // textChanged of the unfiltered edit, which would leave `last` at a text the box never kept.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, last] { *last = box->text(); });
    QObject::connect(box, &QLineEdit::textEdited, box, [box, last, admit, limit](const QString &text) {
        const QString &old = *last;
        const int maxLength = limit();
        qsizetype head = 0;
        while (head < old.size() && head < text.size() && old[head] == text[head])
            ++head;
        qsizetype tail = 0;
        while (tail < old.size() - head && tail < text.size() - head && old[old.size() - 1 - tail] == text[text.size() - 1 - tail])
            ++tail;
        const QString inserted = text.mid(head, text.size() - head - tail);
        const QString kept = admitted(inserted, admit, maxLength > 0 ? qMax<qsizetype>(0, maxLength - head - tail) : -1);
        if (kept == inserted)
            return;
        box->setText(text.left(head) + kept + text.right(tail));
        box->setCursorPosition(int(head + kept.size()));
    });
}

namespace {

// A line edit selects its text when it gets the focus for one of these reasons only.
bool selectsOnFocus(const QEvent *event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

// Gives `control` the focus event for a reason that selects nothing, in place of `event`.
bool focusWithoutSelecting(QObject *control)
{
    QFocusEvent other(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(control, &other);
    return true;
}

class CaretKeeper : public QObject {
public:
    static constexpr const char *Name = "zqCaretKeeper";
    explicit CaretKeeper(QLineEdit *box) : QObject(box)
    {
        setObjectName(QLatin1String(Name));
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return selectsOnFocus(event) && focusWithoutSelecting(watched);
    }
};

// Qt tells a screen reader of the focus only once the focus event has been handled, and a line
// edit selects its text while handling it: Orca, hearing of the selection first, takes it for the
// focus move and reads the box late, twice or not at all. So while a reader listens, the box takes
// the focus as for a click, and selects its text once Qt has told of the focus: at the next turn
// of the event loop, or before any key or input the box gets first, so that typing replaces the
// text as it would.
class SelectionAfterFocus : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_box && (watched == m_box || watched == m_target)) {
            switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
            case QEvent::InputMethod:
                select();
                break;
            case QEvent::MouseButtonPress:
            case QEvent::FocusOut:
                m_box = nullptr;   // the click places the caret, as it would after the selection
                break;
            default:
                break;
            }
        }
        if (!selectsOnFocus(event) || !QAccessible::isActive())
            return false;
        QLineEdit *box = qobject_cast<QLineEdit *>(watched);
        if (auto *list = qobject_cast<QComboBox *>(watched))
            box = list->lineEdit();   // an editable list hands the focus event to its line edit
        if (!box || box->findChild<QObject *>(QLatin1String(CaretKeeper::Name), Qt::FindDirectChildrenOnly)
            || !box->inputMask().isEmpty() || box->hasSelectedText() || box->text().isEmpty())
            return false;
        m_box = box;
        m_target = watched;
        QMetaObject::invokeMethod(this, &SelectionAfterFocus::select, Qt::QueuedConnection);
        return focusWithoutSelecting(watched);
    }

private:
    void select()
    {
        if (QLineEdit *box = m_box) {
            m_box = nullptr;
            if (box->hasFocus())
                box->selectAll();
        }
    }

    QPointer<QLineEdit> m_box;   // the box whose selection is still to come
    QPointer<QObject> m_target;  // the control that took the focus: the box, or its list
};

} // namespace

void keepCaretOnFocus(QLineEdit *box)
{
    new CaretKeeper(box);
}

void selectAfterFocus()
{
    static QPointer<SelectionAfterFocus> filter;
    if (!filter) {
        filter = new SelectionAfterFocus;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}

KeyRule typedTextRule(QLineEdit *box, CharAdmit admit, int maxLength)
{
    return [box, admit, maxLength](const TypedKey &key, const QString &text, bool) {
        if (key.ch.isNull() || key.isBackspace() || key.isEnter() || key.isEsc())
            return KeyVerdict::pass();
        const QChar c = admit(key.ch);
        if (c.isNull())
            return KeyVerdict::drop();
        if (maxLength > 0 && text.size() >= maxLength && !box->hasSelectedText())
            return KeyVerdict::drop();
        return KeyVerdict::insert(c);
    };
}

void filterTextBox(QLineEdit *box, CharAdmit admit, int maxLength)
{
    new KeyFilter(box, typedTextRule(box, admit, maxLength));
    filterPastedText(box, std::move(admit), maxLength);
}

SettingsDialog::SettingsDialog(QWidget *owner) : QDialog(owner)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    fitEveryDialogWhenShown();
}

void SettingsDialog::watch(QWidget *control)
{
    control->removeEventFilter(this);
    control->installEventFilter(this);
}

void SettingsDialog::onClick(QComboBox *box, std::function<void()> rule)
{
    m_click.insert(box, rule);
    connect(box, &QComboBox::activated, this, [this, box] {
        if (auto r = m_click.value(box))
            r();
    });
}

void SettingsDialog::onClick(QCheckBox *box, std::function<void()> rule)
{
    m_click.insert(box, rule);
    connect(box, &QCheckBox::clicked, this, [this, box] {
        if (auto r = m_click.value(box))
            r();
    });
}

void SettingsDialog::choose(QComboBox *box, int index)
{
    if (!selectItem(box, index))
        return;
    if (auto r = m_click.value(box))
        r();
}

void SettingsDialog::tick(QCheckBox *box, bool on)
{
    {
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
    if (auto r = m_click.value(box))
        r();
}

void SettingsDialog::onFocusIn(QWidget *control, std::function<void()> rule)
{
    watch(control);
    if (auto before = m_focusIn.value(control))
        m_focusIn.insert(control, [before, rule] {
            before();
            rule();
        });
    else
        m_focusIn.insert(control, std::move(rule));
}

void SettingsDialog::onFocusOut(QWidget *control, std::function<void()> rule)
{
    watch(control);
    m_focusOut.insert(control, std::move(rule));
}

void SettingsDialog::selectAllOnFocus(QLineEdit *box)
{
    // Queued: a mouse press that gives the focus would otherwise place the caret afterwards.
    onFocusIn(box, [box] { QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection); });
}

void SettingsDialog::leaveFocusedControl()
{
    QWidget *w = m_entered;
    m_entered = nullptr;
    if (w)
        if (auto r = m_focusOut.value(w))
            r();
}

void SettingsDialog::setFocusOrder(const QList<QWidget *> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    m_focusOrder.clear();
    for (QWidget *w : order) {
        watch(w);
        m_focusOrder.append(w);
    }
}

void SettingsDialog::setButtons(QPushButton *ok, QPushButton *cancel, std::function<bool()> okAction)
{
    for (QPushButton *b : {ok, cancel}) {
        if (!b)
            continue;
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    m_cancel = cancel;
    if (ok)
        connect(ok, &QPushButton::clicked, this, [this, okAction] {
            leaveFocusedControl();
            if (!okAction || okAction())
                accept();
        });
    if (cancel)
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::done(int result)
{
    if (m_closing)
        return QDialog::done(result);
    m_closing = true;
    if (m_onClose)
        m_onClose(result);
    QDialog::done(result);
    if (m_selectsTree)
        if (MainWindowHost *host = mainWindow())
            host->selectTreeItem1();
}

bool SettingsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (m_closing || !watched->isWidgetType())
        return QDialog::eventFilter(watched, event);
    auto *w = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn) {
        // A list closing up or the window coming back gives the focus back; the control never left.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && m_entered != w) {
            m_entered = w;
            if (auto r = m_focusIn.value(w))
                r();
        }
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !QApplication::activePopupWidget()
            && m_entered == w)
            leaveFocusedControl();
    }
    return QDialog::eventFilter(watched, event);
}

void SettingsDialog::keyPressEvent(QKeyEvent *event)
{
    QWidget *focus = QApplication::focusWidget();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *button = qobject_cast<QPushButton *>(focus); button && isAncestorOf(button))
            button->click();
        else if (!m_enterIgnored.contains(focus))
            focusNextChild();
        event->accept();
        return;
    case Qt::Key_Escape:
        if (m_cancel && m_cancel->isEnabled())
            m_cancel->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    m_closing = false;
    // No button is a default one, made after setButtons or not: Enter reaching the dialog from
    // a field moves on rather than pressing one, and only the focused button is pressed by it.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    QDialog::showEvent(event);
    if (event->spontaneous())   // the window coming back from the task bar keeps its focus
        return;
    for (QWidget *w : std::as_const(m_focusOrder)) {
        if (w && w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

} // namespace zq
