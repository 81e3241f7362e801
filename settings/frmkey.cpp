/*
 * Shows eight lock bits of the image as check boxes, six in the panel group and two in the hand
 * microphone group. The bit number ties everything together: it picks the caption, the group, the
 * slot in m_checks and the bit that is read or written. The constructor builds the widgets and
 * then loads them, and the image changes only when OK runs SaveData.
 */
#include "frmkey.h"

#include "functionsettings.h"

#include "core/globals.h"
#include "core/strings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zq {

namespace {

constexpr int PanelKeys = 6;   // bits 0-5; bits 6 and 7 are the hand microphone's

// Indexed by bit, so the order here must follow the flag byte. The last two captions fall to the
// hand microphone group.
constexpr text::Id KeyCaptions[LockableKeys] = {
    text::FunKey, text::CallKey,  text::SqKey,     text::VmKey,
    text::MhzKey, text::TcDcsKey, text::UpDownKey, text::DigitalKey,
};

} // namespace

frmkey::frmkey(QWidget *owner) : SettingsDialog(owner)
{
    setObjectName(QStringLiteral("frmkey"));
    // A sizable window with minimise and maximise buttons, unlike the other settings dialogs.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    frame3 = new QGroupBox(this);
    frame3->setObjectName(QStringLiteral("frame3"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *panel = new QGridLayout(frame3);
    auto *hand = new QHBoxLayout(Frame1);
    QList<QWidget *> order;
    for (int bit = 0; bit < LockableKeys; ++bit) {
        auto *box = new QCheckBox(bit < PanelKeys ? frame3 : Frame1);
        // The name carries the Check1 index, not the bit: bit 0 is "Check1_4" and bit 7 is
        // "Check1_11".
        box->setObjectName(QStringLiteral("Check1_%1").arg(FirstCheck + bit));
        // Two boxes to a row, filled from left to right: bit 5 goes to row 2, column 1, counted
        // from 0.
        if (bit < PanelKeys)
            panel->addWidget(box, bit / 2, bit % 2);
        else
            hand->addWidget(box);
        m_checks[bit] = box;
        order.append(box);
    }
    CmdOK = new QPushButton(this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdCannel = new QPushButton(this);
    CmdCannel->setObjectName(QStringLiteral("CmdCannel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOK);
    buttons->addWidget(CmdCannel);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(frame3);
    outer->addWidget(Frame1);
    outer->addStretch();
    outer->addLayout(buttons);

    // The focus order follows the bits through both groups, then reaches OK and Cancel.
    setFocusOrder(order << CmdOK << CmdCannel);
    setButtons(CmdOK, CmdCannel, [this] {
        SaveData();
        return true;
    });
    // Comes last because it writes into the boxes, groups and buttons made above.
    RefreshKey();
}

void frmkey::RefreshKey()
{
    RefreshKeyFace();
    RefreshKeyData();
}

void frmkey::RefreshKeyFace()
{
    setWindowTitle(LoadText(text::KeyLock));
    for (int bit = 0; bit < LockableKeys; ++bit)
        m_checks[bit]->setText(LoadText(KeyCaptions[bit]));
    frame3->setTitle(LoadText(text::PanelKey));
    Frame1->setTitle(LoadText(text::HandKey));
    CmdOK->setText(LoadText(text::Ok));
    CmdCannel->setText(LoadText(text::Cancel));
}

void frmkey::RefreshKeyData()
{
    for (int bit = 0; bit < LockableKeys; ++bit)
        tick(m_checks[bit], keyLocked(RadioData, bit));
}

void frmkey::SaveData()
{
    // Each box sets or clears its own bit, so a box the user never touched writes back the state
    // it was loaded with.
    for (int bit = 0; bit < LockableKeys; ++bit)
        setKeyLocked(RadioData, bit, m_checks[bit]->isChecked());
}

} // namespace zq
