/*
 * Builds a tree of one root and seven nodes and turns clicks and keys on it into numbered signals.
 * The list in nodeKeys sets the order in which nodes are created and counted, and each node
 * carries its key as data, so its text can change with the language while its identity stays.
 * eventFilter watches the tree and its viewport and calls reportClick, which emits nodeClick for
 * the node selected by then. selectNode moves the selection without emitting anything.
 */
#include "frmtreeview.h"

#include "forms/plugins.h"

#include "core/strings.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zq {

namespace {

constexpr int KeyRole = Qt::UserRole;

// The index of a node is its place in this list plus one, not the number in its key: "Item6" gives
// 7 and "Item8" gives 8. MDIForm1::Tree0_Click chooses dialogs by that index, so inserting or
// moving a key here shifts its choices.
const QStringList &nodeKeys()
{
    static const QStringList keys{QStringLiteral("Root"),  QStringLiteral("Item1"), QStringLiteral("Item2"),
                                  QStringLiteral("Item3"), QStringLiteral("Item4"), QStringLiteral("Item5"),
                                  QStringLiteral("Item6"), QStringLiteral("Item8")};
    return keys;
}

// The node picture, and another one while the node is selected.
QIcon nodeIcon()
{
    QIcon icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    const QIcon selected = QApplication::style()->standardIcon(QStyle::SP_ArrowRight);
    for (const QSize &s : selected.availableSizes())
        icon.addPixmap(selected.pixmap(s), QIcon::Selected);
    return icon;
}

} // namespace

frmTreeView::frmTreeView(QWidget *parent) : QWidget(parent), m_tree(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("frmTreeView"));
    m_tree->setObjectName(QStringLiteral("Tree0"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);

    auto *root = new QTreeWidgetItem(m_tree);
    root->setData(0, KeyRole, nodeKeys().first());
    root->setIcon(0, QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
    const QIcon icon = nodeIcon();
    for (qsizetype i = 1; i < nodeKeys().size(); ++i) {
        auto *node = new QTreeWidgetItem(root);
        node->setData(0, KeyRole, nodeKeys()[i]);
        node->setIcon(0, icon);
    }
    // Texts come after all nodes exist, because RefreshFace writes to the result of item() without
    // testing it for null.
    RefreshFace();
    root->setExpanded(true);
    selectNode(QStringLiteral("Item1"));
    // Mouse events reach the viewport and key events the tree itself, so the filter has to sit on
    // both.
    m_tree->viewport()->installEventFilter(this);
    m_tree->installEventFilter(this);
}

// An unknown or empty key is not found, which makes -1 + 1 = 0; reportClick emits nothing for 0.
int frmTreeView::nodeIndex(const QString &key)
{
    return int(nodeKeys().indexOf(key)) + 1;
}

QTreeWidgetItem *frmTreeView::item(const QString &key) const
{
    QTreeWidgetItem *root = m_tree->topLevelItem(0);
    if (key == nodeKeys().first())
        return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->data(0, KeyRole).toString() == key)
            return root->child(i);
    return nullptr;
}

void frmTreeView::RefreshFace()
{
    const QList<QPair<const char *, QString>> texts{
        {"Root", QStringLiteral("ZQ-731")}, {"Item1", LoadText(text::ChInformation)},         {"Item2", LoadText(text::FunctionSetup)},
        {"Item3", QStringLiteral("DTMF")},  {"Item4", QStringLiteral("2Tone")}, {"Item5", QStringLiteral("5Tone")},
        {"Item6", LoadText(text::ScanInformation)},          {"Item8", LoadText(text::CommunicationNote)},
    };
    for (const auto &[key, text] : texts)
        item(QLatin1String(key))->setText(0, text);
}

void frmTreeView::selectNode(const QString &key)
{
    if (QTreeWidgetItem *node = item(key)) {
        // The parent is opened first so that the node made current can be seen.
        if (node->parent())
            node->parent()->setExpanded(true);
        m_tree->setCurrentItem(node);
    }
}

QString frmTreeView::selectedKey() const
{
    const QTreeWidgetItem *current = m_tree->currentItem();
    return current ? current->data(0, KeyRole).toString() : QString();
}

namespace {

// Enter or Space on the tree, which do what a click does: the keyboard's way to a node's form.
bool isClickKey(const QKeyEvent *event)
{
    // The keypad modifier is let through because the keypad's Enter carries it; with Ctrl, Shift
    // or Alt held the key is not a click.
    const int key = event->key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        && !(event->modifiers() & ~Qt::KeypadModifier);
}

} // namespace

void frmTreeView::reportClick()
{
    // Reported once the tree has finished with the event, so that the node it selected is the one
    // whose action runs, and a dialog's closing can move the selection freely.
    postRequest(this, m_tree->objectName(), [this] {
        if (const int index = nodeIndex(selectedKey()); index > 0)
            emit nodeClick(index);
    });
}

// A mouse release is reported and still passed on, so the tree handles it as usual. A click key is
// reported and swallowed, which keeps the tree from acting on it too.
bool frmTreeView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        reportClick();
    } else if (watched == m_tree && event->type() == QEvent::KeyPress && isClickKey(static_cast<QKeyEvent *>(event))) {
        reportClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zq
