#pragma once
// The navigation tree docked beside the channel list: the product as its root and one node for
// the channel list and for each of six settings dialogs.

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace zq {

class frmTreeView : public QWidget {
    Q_OBJECT
public:
    explicit frmTreeView(QWidget *parent = nullptr);

    void RefreshFace();                   // node texts of the current Language
    void selectNode(const QString &key);  // moves the selection only; runs nothing
    QString selectedKey() const;
    QTreeWidget *tree() const { return m_tree; }
    QTreeWidgetItem *item(const QString &key) const;   // the node of a key, or null

    // Position of a node in the order the nodes were added: 1 "Root", 2 "Item1", ... 8 "Item8".
    static int nodeIndex(const QString &key);

signals:
    // A click of the user anywhere in the tree, or Enter or Space on it, with the index of the node
    // then selected.
    void nodeClick(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reportClick();

    QTreeWidget *m_tree;
};

} // namespace zq
