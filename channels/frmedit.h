#pragma once
// The channel edit dialog: every setting of the channel at CurRow (1-203). The settings the
// channel list shows travel as texts through the list's row; the others are read from and written
// to the record directly (channeledit.h). Two edits reach the list at once and stay on Cancel:
// the name, each time its box is left, and the blanking of the row when the receive frequency is
// erased.

#include "forms/dialogkit.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zq {

class KeyFilter;
class frmChannel;
struct KeyVerdict;
struct TypedKey;

class frmEdit : public SettingsDialog {
    Q_OBJECT
public:
    // Loads the dialog: face, then the channel of CurRow from `list`'s row and the image.
    explicit frmEdit(frmChannel &list, QWidget *owner = nullptr);

    // Captions and fixed lists of the current Language and ModelCode.
    void RefreshEdFace();
    // The empty-channel state: every control but the receive box cleared and disabled, the
    // list's row blanked at once.
    void InitNullChannel();

    // The row edited.
    int row() const { return m_row; }

    QLineEdit *txtRXFreq = nullptr;
    QLineEdit *txtTxFreq = nullptr;
    QLineEdit *txtAlias = nullptr;
    QComboBox *Combo1[12] = {};
    QCheckBox *Check1[5] = {};
    QLabel *Label1[14] = {};
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCannel = nullptr;

private:
    void buildControls();
    void RefreshEdData();
    void setEdRx(const QString &freq);
    void setEdTx(const QString &freq);
    // Shows the out-of-range warning where it is due and puts `checked` into the box, or
    // `previous` when the two frequencies cannot be stored together (false).
    bool acceptFrequency(QLineEdit *box, const QString &checked, const QString &previous, bool aboveBand, bool storable);
    void SaveEdData();

    // Focus entry and exit, as the boxes' rules name them.
    void gotFocus(QWidget *w);
    void leaveControl(QWidget *w);
    // Every box's typed keys pass boxKey; Enter, "l" in a frequency box and Esc are the dialog's.
    KeyFilter *filterKeys(QWidget *box);
    KeyVerdict boxKey(QWidget *box, const TypedKey &key, const QString &text, bool allSelected);
    void validateTone(int index);

    void Combo1_Click(int index);
    void Check1_Click(int index);

    void rebuildDependentLists();
    void fillSquelchList(bool noDecodeTone, bool signallingOff, int mode);
    void fillCodeList();
    void setToneText(int index, const QString &text);
    void setListText(int index, const QString &text);
    void enableChannelControls();
    int signalling() const;

    QPointer<frmChannel> m_list;
    int m_row = 1;
    QString OldText;          // the text the name, receive or a list box held when it got the focus
    QString m_txOnEntry;      // the transmit text when its box got the focus
    bool m_squelchForNoTone = false;   // the decode tone the squelch list was last built for
};

} // namespace zq
