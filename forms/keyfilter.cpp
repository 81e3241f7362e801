#include "keyfilter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace zq {

namespace {

bool movesInList(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TypedKey TypedKey::from(const QKeyEvent *event)
{
    TypedKey k;
    k.key = event->key();
    k.modifiers = event->modifiers();
    switch (k.key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        k.ch = QChar(KeyEnter);
        break;
    case Qt::Key_Escape:
        k.ch = QChar(KeyEsc);
        break;
    case Qt::Key_Backspace:
        k.ch = QChar(KeyBackspace);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        break;   // they move the focus or edit, but type no character
    default:
        if (event->text().size() == 1)
            k.ch = event->text().front();
        break;
    }
    return k;
}

TypedKey TypedKey::character(QChar c)
{
    TypedKey k;
    k.ch = c;
    k.key = c.toUpper().unicode();
    return k;
}

// As QKeyEvent::matches compares a key with the platform's bindings.
bool TypedKey::isEditingCommand() const
{
    const auto held = modifiers & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const QKeySequence typed(QKeyCombination(held, Qt::Key(key)));
    for (QKeySequence::StandardKey k : {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut,
                                        QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo})
        if (QKeySequence::keyBindings(k).contains(typed))
            return true;
    return false;
}

KeyFilter::KeyFilter(QWidget *box, KeyRule rule) : QObject(box), m_box(box), m_combo(qobject_cast<QComboBox *>(box)), m_rule(std::move(rule))
{
    box->installEventFilter(this);
    if (m_combo && m_combo->isEditable()) {
        m_combo->setCompleter(nullptr);
        m_combo->setInsertPolicy(QComboBox::NoInsert);
        m_list = m_combo->view();
        m_list->installEventFilter(this);
    }
}

KeyFilter *KeyFilter::of(QWidget *box)
{
    return box ? box->findChild<KeyFilter *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void KeyFilter::setEditText(QComboBox *box, const QString &text)
{
    const int i = box->findText(text);
    if (i != box->currentIndex())
        box->setCurrentIndex(i);
    box->setEditText(text);
}

QLineEdit *KeyFilter::lineOf(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line;
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->lineEdit();
    return nullptr;
}

QString KeyFilter::textOf(const QWidget *box)
{
    if (auto *combo = qobject_cast<const QComboBox *>(box))
        return combo->currentText();
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    return QString();
}

bool KeyFilter::allSelected(const QWidget *box)
{
    const QLineEdit *line = lineOf(const_cast<QWidget *>(box));
    return !line || line->text().isEmpty() || line->selectedText() == line->text();
}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_box)
        return false;
    if (watched == m_box && event->type() == QEvent::KeyPress)
        return typed(TypedKey::from(static_cast<QKeyEvent *>(event)), nullptr);

    // Only pointers are compared before the event is known to be a key: the box and its list get
    // other events while they are destroyed.
    if (watched != m_list || m_forwarding)
        return false;
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::ShortcutOverride && isEnterKey(key->key())) {
        // The list would take its highlighted entry on Enter. Closed here, it leaves the typed
        // text, and the Enter itself then reaches the box.
        m_combo->hidePopup();
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;   // other shortcut overrides
    const TypedKey k = TypedKey::from(key);
    if (k.ch.isNull())
        return movesInList(k.key) && moveInList(key);
    if (k.isEnter() || k.isEsc())
        m_combo->hidePopup();
    return typed(k, key);
}

bool KeyFilter::typed(const TypedKey &key, QKeyEvent *fromList)
{
    // Paste, copy, cut, select all, undo and redo are the box's own, as in its context menu: what
    // they put into the text is held by the box's paste filter, not by a rule about typed keys.
    const KeyVerdict v = m_rule && !key.isEditingCommand() ? m_rule(key, textOf(m_box), allSelected(m_box)) : KeyVerdict::pass();
    if (!m_box || m_box->isHidden())
        return true;   // the rule has closed the box (an editor committed by Enter)
    QLineEdit *line = lineOf(m_box);
    bool consumed = true;
    switch (v.action) {
    case KeyVerdict::Drop:
        break;
    case KeyVerdict::Insert:
        if (line)
            line->insert(QString(v.ch));
        break;
    case KeyVerdict::Pass:
        // The box's own handling of a key the list got is its line edit's: it types, deletes,
        // pastes as it would with the list closed.
        if (!fromList)
            consumed = false;
        else if (line)
            QCoreApplication::sendEvent(line, fromList);
        break;
    }
    if (m_combo) {
        if (v.dropDown && !m_combo->view()->isVisible())
            m_combo->showPopup();
        if (m_combo->isEditable() && m_combo->view()->isVisible())
            highlightTypedEntry();
    }
    return consumed;
}

bool KeyFilter::moveInList(QKeyEvent *event)
{
    QAbstractItemView *list = m_combo->view();
    m_forwarding = true;
    QCoreApplication::sendEvent(list, event);
    m_forwarding = false;
    const QModelIndex at = list->currentIndex();
    if (!at.isValid())
        return true;
    // The entry moved to is chosen, as a click on it would choose it: the box's own choice
    // handling runs. Its text is set as well, since the typed text may differ from the entry that
    // was already current.
    const int row = at.row();
    const QString text = m_combo->itemText(row);
    m_combo->setCurrentIndex(row);
    m_combo->lineEdit()->setText(text);
    emit m_combo->activated(row);
    emit m_combo->textActivated(text);
    return true;
}

// The list follows the typing, by default to the first entry that begins with the text; the box
// keeps what was typed.
void KeyFilter::highlightTypedEntry()
{
    const QString typed = m_combo->lineEdit()->text();
    const int i = m_entry ? m_combo->findText(m_entry(typed)) : m_combo->findText(typed, Qt::MatchStartsWith);
    if (i < 0)
        return;
    const QModelIndex at = m_combo->model()->index(i, m_combo->modelColumn(), m_combo->rootModelIndex());
    m_combo->view()->setCurrentIndex(at);
    m_combo->view()->scrollTo(at);
}

} // namespace zq
