/*
 * Builds the frame of labelled lists with the OK and Cancel buttons, and leaves the rest to a
 * derived dialog. The constructor makes the controls without texts or list items and keeps an
 * empty layout between the lists and the buttons. setTexts() supplies the words, and setUp() takes
 * the controls added in between, so that it can fix the tab order and connect the buttons. The two
 * free functions translate between a value and a list position through `offered`, which must have
 * the order of the list's items.
 */
#include "listform.h"

#include "core/strings.h"
#include "forms/twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zq {

namespace {

constexpr int MarginTwips = 120;
constexpr int FrameInsetTwips = 240;
constexpr int RowPitchTwips = 420;
constexpr int ListHeightTwips = 300;
constexpr int ButtonWidthTwips = 1215;
constexpr int ButtonHeightTwips = 375;
constexpr int ButtonGapTwips = 240;

QPushButton *button(QGroupBox *frame, const char *name)
{
    auto *b = new QPushButton(frame);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(twips(ButtonWidthTwips), twips(ButtonHeightTwips));
    return b;
}

} // namespace

ListDialog::ListDialog(QWidget *owner, const QString &name, int labelWidthTwips, int listWidthTwips) : SettingsDialog(owner)
{
    setObjectName(name);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(twips(MarginTwips), twips(MarginTwips), twips(MarginTwips), twips(MarginTwips));
    // With this constraint the dialog follows its layout's size hint, so controls added later
    // through belowLists() still enlarge it.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    outer->addWidget(Frame1);

    auto *column = new QVBoxLayout(Frame1);
    const int inset = twips(FrameInsetTwips);
    column->setContentsMargins(inset, inset, inset, inset);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(0);
    // The gap is the row pitch less the list height, 420 - 300 = 120 twips.
    grid->setVerticalSpacing(twips(RowPitchTwips - ListHeightTwips));
    grid->setColumnMinimumWidth(0, twips(labelWidthTwips));
    column->addLayout(grid);
    for (int i = 0; i < Lists; ++i) {
        auto *label = new QLabel(Frame1);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i + 1));
        auto *list = new QComboBox(Frame1);
        list->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        list->setEditable(false);
        list->setFixedSize(twips(listWidthTwips), twips(ListHeightTwips));
        grid->addWidget(label, i, 0);
        grid->addWidget(list, i, 1);
        // Labels count from 1 and lists from 0, so Label1[0] stays null.
        Label1[i + 1] = label;
        Combo1[i] = list;
    }

    m_below = new QVBoxLayout;
    column->addLayout(m_below);
    column->addSpacing(twips(RowPitchTwips - ListHeightTwips));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    CmdOK = button(Frame1, "CmdOK");
    CmdCannel = button(Frame1, "CmdCannel");
    buttons->addWidget(CmdOK);
    buttons->addSpacing(twips(ButtonGapTwips));
    buttons->addWidget(CmdCannel);
    column->addLayout(buttons);
}

void ListDialog::setTexts(const QString &caption, const QStringList &labels)
{
    setWindowTitle(caption);
    // value() gives an empty string past the end, so a shorter `labels` leaves the remaining
    // labels blank.
    for (int i = 0; i < Lists; ++i)
        Label1[i + 1]->setText(labels.value(i));
    CmdOK->setText(LoadText(text::Ok));
    CmdCannel->setText(LoadText(text::Cancel));
}

void ListDialog::setUp(const QList<QWidget *> &below, std::function<void()> save)
{
    QList<QWidget *> order(std::begin(Combo1), std::end(Combo1));
    order << below << CmdOK << CmdCannel;
    setFocusOrder(order);
    setButtons(CmdOK, CmdCannel, [save] {
        save();
        return true;
    });
}

void selectOffered(QComboBox *box, const QList<int> &offered, int value)
{
    // With `offered` {3, 7, 9}, 7 selects item 1, while 5 gives -1.
    if (!selectItem(box, int(offered.indexOf(value))))
        selectNothing(box);
}

int offeredChoice(const QComboBox *box, const QList<int> &offered, int none)
{
    // currentIndex() is -1 without a selection, and value() answers any position outside `offered`
    // with `none`.
    return offered.value(box->currentIndex(), none);
}

} // namespace zq
