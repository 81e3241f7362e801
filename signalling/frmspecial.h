#pragma once
// The special-call composers of the five-tone dialog, shown modally from its "Special Call"
// buttons: frmSpecial composes the BOT or EOT PTT ID code (by SpecialTarget), frmSpecial1 the
// call type and code of one special-call list row. They write into the five-tone dialog's controls
// only, through SpecialCallTarget; the image changes when that dialog's OK stores its controls.

#include "specialcomposer.h"

#include "forms/dialogkit.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zq {

// What the composers use of the dialog that opens them.
class SpecialCallTarget {
public:
    virtual ~SpecialCallTarget() = default;
    virtual QString ownIdText() const = 0;   // the own-ID box's text as it stands
    // Writes the BOT (target 0) or EOT (any other) code box and runs its repeat-tone rule.
    virtual void setPttIdCode(int target, const QString &code) = 0;
    virtual int currentListRow() const = 0;   // the special-call grid's current row, 1-100
    // Writes the call type and code cells of a grid row (1-100); the row's other cells stay.
    virtual void setListEntry(int row, const CallTypeAndCode &entry) = 0;
};

// The face and rules both composers share.
class SpecialComposer : public SettingsDialog {
    Q_OBJECT
public:
    ComposedCallType callType() const;
    ComposerInput input() const;

    QGroupBox *frame = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QComboBox *Combo1 = nullptr;
    QComboBox *Combo2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCannel = nullptr;

protected:
    // `editableSeparator`: frmSpecial's separator box takes typing, frmSpecial1's is a list.
    SpecialComposer(SpecialCallTarget &target, QWidget *owner, const QString &objectName, bool editableSeparator);
    // The load's steps after the dialog's own texts and lists: the type list, the separator list
    // and the IDs.
    void loadCommon();
    // Writes what OK composed; false keeps the dialog open (text::IdLengthShouldBe5 has been shown).
    virtual bool write() = 0;
    void refuseId();

    SpecialCallTarget &m_target;

private:
    void Combo1_Click();
    void idLeft(QLineEdit *box);
};

class frmSpecial : public SpecialComposer {
    Q_OBJECT
public:
    frmSpecial(SpecialCallTarget &target, QWidget *owner = nullptr);

private:
    bool write() override;
};

class frmSpecial1 : public SpecialComposer {
    Q_OBJECT
public:
    frmSpecial1(SpecialCallTarget &target, QWidget *owner = nullptr);

    QComboBox *Combo3 = nullptr;

private:
    bool write() override;
};

} // namespace zq
