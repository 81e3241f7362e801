/*
 * Turns a choice from a list of bands into ModelCode; the model name beside it is fixed and
 * disabled. RefreshModelFace fills the texts and lists and remembers the code in force, and
 * RefreshModelData then selects that code's entry. On OK a code that differs from the remembered
 * one brings a warning: agreeing rebuilds the default data, the band limits and the main window,
 * refusing puts the old code back. OK, Cancel and the window's close button all end in done.
 */
#include "frmmodel.h"

#include "core/bands.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "core/seams.h"
#include "core/strings.h"
#include "modelbands.h"
#include "forms/plugins.h"
#include "forms/twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zq {

frmModel::frmModel(QWidget *owner) : QDialog(owner), m_model(new QComboBox(this)), m_band(new QComboBox(this))
{
    setObjectName(QStringLiteral("frmModel"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // RefreshModelFace finds the labels and buttons again by the object names given here and uses
    // the result untested, so a name changed in one place only would end in a null pointer.
    auto *modelLabel = new QLabel(this);
    modelLabel->setObjectName(QStringLiteral("Label1_0"));
    modelLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *bandLabel = new QLabel(this);
    bandLabel->setObjectName(QStringLiteral("Label1_1"));
    bandLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_model->setObjectName(QStringLiteral("Combo1_0"));
    m_band->setObjectName(QStringLiteral("Combo1_1"));
    auto *ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("Command2"));
    connect(ok, &QPushButton::clicked, this, &frmModel::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout(this);
    grid->addWidget(modelLabel, 0, 0);
    grid->addWidget(m_model, 0, 1);
    grid->addWidget(bandLabel, 1, 0);
    grid->addWidget(m_band, 1, 1);
    grid->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0, 1, 2);

    // The face goes first: it fills the band list in which RefreshModelData selects an entry, and
    // the width computed at the end depends on those texts.
    RefreshModelFace();
    RefreshModelData();
    // The band texts are shown whole: the window grows beyond its width where the font needs it.
    m_band->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setFixedSize(qMax(twips(6135), sizeHint().width()), twips(2220));
}

void frmModel::RefreshModelFace()
{
    setWindowTitle(LoadText(text::ModelInformation));
    findChild<QLabel *>(QStringLiteral("Label1_0"))->setText(LoadText(text::Model));
    findChild<QLabel *>(QStringLiteral("Label1_1"))->setText(LoadText(text::ModelFrequencies));
    findChild<QPushButton *>(QStringLiteral("Command1"))->setText(LoadText(text::Ok));
    findChild<QPushButton *>(QStringLiteral("Command2"))->setText(LoadText(text::Cancel));
    m_model->clear();
    m_model->addItem(QStringLiteral("ZQ-731"));
    m_model->setEnabled(false);
    m_band->clear();
    for (const ModelBandChoice &c : modelBandChoices())
        m_band->addItem(QString::fromLatin1(c.text));
    m_codeAtOpening = ModelCode;
}

void frmModel::RefreshModelData()
{
    m_model->setCurrentIndex(0);
    m_band->setCurrentIndex(modelBandIndex(ModelCode));
}

void frmModel::Command1_Click()
{
    // With nothing selected the index is -1, and ModelCode stays as it was.
    const int index = m_band->currentIndex();
    if (index >= 0 && index < ModelBandChoices)
        ModelCode = modelBandChoices()[index].code;
    if (ModelCode != m_codeAtOpening) {
        const MsgAnswer answer = showMessage(this, LoadText(text::FrequencyWillBeCleared),
                                             LoadText(text::Warning), MsgIcon::Exclamation, MsgButtons::OkCancel, 2);
        // ModelCode already holds the new code here, as the default data and the band limits are
        // built from it. The channel list is refreshed after both, and the main window last.
        if (answer == MsgAnswer::Ok) {
            InitDefaultData();
            SetBandLimits();
            if (plugins().channelList)
                plugins().channelList->refreshChannel();
            if (MainWindowHost *host = mainWindow()) {
                host->RefreshAll();
                host->updateCaption();
            }
        } else {
            // Refusing undoes the change of code but still closes the dialog, through the same
            // accept as an agreed change.
            ModelCode = m_codeAtOpening;
        }
    }
    accept();
}

void frmModel::done(int result)
{
    QDialog::done(result);
    if (MainWindowHost *host = mainWindow())
        host->selectTreeItem1();
}

} // namespace zq
