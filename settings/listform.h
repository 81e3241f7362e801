#pragma once
// The face the scan and emergency dialogs share: in the frame Frame1 nine drop-down lists Combo1(0)
// to Combo1(8), each with its label Label1(i + 1) to its left, then whatever the dialog puts below
// them, and the buttons CmdOK and CmdCannel at the bottom.

#include "forms/dialogkit.h"

#include <QList>
#include <QStringList>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zq {

class ListDialog : public SettingsDialog {
    Q_OBJECT
public:
    static constexpr int Lists = 9;

    QComboBox *Combo1[Lists] = {};   // pick only
    QLabel *Label1[Lists + 1] = {};  // Label1(1) to Label1(9), beside Combo1(0) to Combo1(8)
    QGroupBox *Frame1 = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCannel = nullptr;

protected:
    // Sizes in twips; the dialog takes the size its controls need and keeps it.
    ListDialog(QWidget *owner, const QString &name, int labelWidthTwips, int listWidthTwips);
    // The caption, the labels Label1(1) to Label1(9) in order, and the buttons' texts.
    void setTexts(const QString &caption, const QStringList &labels);
    // Where the controls below the lists go.
    QVBoxLayout *belowLists() const { return m_below; }
    // The tab chain runs through the lists, then `below`, then OK and Cancel; OK runs `save` and
    // closes.
    void setUp(const QList<QWidget *> &below, std::function<void()> save);

private:
    QVBoxLayout *m_below = nullptr;
};

// A list built from the image: `offered` holds what each item stands for, in list order. The item
// of `value`, or nothing when the list does not offer it.
void selectOffered(QComboBox *box, const QList<int> &offered, int value);
// What the selected item stands for, or `none` when nothing, or an item standing for nothing, is
// selected.
int offeredChoice(const QComboBox *box, const QList<int> &offered, int none);

} // namespace zq
