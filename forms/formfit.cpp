#include "dialogkit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

namespace zq {

namespace {

QString shownText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

// The width `w` needs to show its text whole, or 0 when it is no text control or needs no more.
int widthForText(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
            return 0;
        return widestLine(label->fontMetrics(), shownText(label->text())) + w->width() - label->contentsRect().width() + 2 * label->margin();
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return 0;
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<const QPushButton *>(button))
            return 0;
        const int room = button->style()->subElementRect(contents, &opt, button).width();
        return widestLine(button->fontMetrics(), shownText(button->text())) + w->width() - room;
    }
    if (auto *box = qobject_cast<const QComboBox *>(w)) {
        int widest = 0;
        for (int i = 0; i < box->count(); ++i)
            widest = qMax(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        if (widest == 0)
            return 0;
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        opt.editable = box->isEditable();
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
        constexpr int TextMargins = 6;   // a line edit's or the label's own space around the text
        return widest + TextMargins + w->width() - field.width();
    }
    return 0;
}

// How far `w` may grow to the left and to the right on its parent without covering a sibling
// beside it or leaving the parent's contents.
QPair<int, int> roomBeside(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    const QRect at = w->geometry();
    QRect inside = parent->contentsRect();
    if (auto *group = qobject_cast<const QGroupBox *>(parent))
        inside = group->rect().adjusted(2, 0, -2, 0);
    int left = at.left() - inside.left();
    int right = inside.right() - at.right();
    for (const QObject *o : parent->children()) {
        auto *s = qobject_cast<const QWidget *>(o);
        if (!s || s == w || s->isWindow())
            continue;
        const QRect g = s->geometry();
        if (g.bottom() < at.top() || g.top() > at.bottom() || g == at)
            continue;
        if (g.left() > at.left())
            right = qMin(right, g.left() - at.right() - 1);
        else if (g.right() < at.right())
            left = qMin(left, at.left() - g.right() - 1);
    }
    return {qMax(0, left), qMax(0, right)};
}

void growToText(QWidget *w)
{
    const int needed = widthForText(w);
    if (needed <= w->width())
        return;
    const auto [left, right] = roomBeside(w);
    int more = needed - w->width();
    Qt::Alignment align = Qt::AlignLeft;
    if (auto *label = qobject_cast<const QLabel *>(w))
        align = label->alignment() & Qt::AlignHorizontal_Mask;
    else if (qobject_cast<const QPushButton *>(w))
        align = Qt::AlignHCenter;
    QRect g = w->geometry();
    if (align & Qt::AlignRight) {
        g.setLeft(g.left() - qMin(more, left));
    } else if (align & Qt::AlignHCenter) {
        const int each = qMin((more + 1) / 2, qMin(left, right));
        g.adjust(-each, 0, each, 0);
        more -= 2 * each;
        g.setRight(g.right() + qMin(more, right - each));
        g.setLeft(g.left() - qMax(0, qMin(more - (right - each), left - each)));
    } else {
        g.setRight(g.right() + qMin(more, right));
    }
    if (w->minimumWidth() == w->maximumWidth())
        w->setFixedWidth(g.width());
    w->setGeometry(g);
}

bool holds(QLayout *layout, const QWidget *w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && holds(item->layout(), w)))
            return true;
    }
    return false;
}

bool placedByHand(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return parent && !w->isWindow() && (!parent->layout() || !holds(parent->layout(), w));
}

// The room a window's title bar and borders take around it.
QMargins frameOf(QWidget *window)
{
    if (QWindow *handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return QMargins(border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border);
}

// The screen a window opens on: its owner's, as the window system places it over its owner.
const QScreen *screenFor(QWidget *window)
{
    if (QWidget *owner = window->parentWidget())
        return owner->screen();
    return window->screen();
}

// Whether the desktop's panels may take room that the screen's available area does not leave out.
// A Wayland client learns nothing of the panels: its screens are available whole, wherever the
// panels stand. Under X11 the window manager publishes the room they leave (Qt reads it for the
// available area), so there a whole screen is one without panels.
bool panelsUntold(const QScreen *screen)
{
    return screen->availableGeometry() == screen->geometry() && QGuiApplication::platformName() != QLatin1String("xcb");
}

// What a window keeps free on each axis where the panels are untold, in device-independent pixels:
// a desktop's panel on whichever edge it stands (GNOME's top bar takes 32, Plasma's panel 44 and
// more where it floats), and a few more for a title bar drawn larger than it was guessed.
constexpr int UntoldPanelRoom = 64;

// Keeps the control taking the focus whole in view (its top-left part where it is larger): Enter
// moves the focus past QScrollArea, which follows Tab alone and then shows a text box's cursor only.
// The focus widget is the control: a combo box's line edit and a viewport hand their focus to their
// control, and a grid's cell editor is the cell being typed in.
class FocusFollower : public QObject {
public:
    explicit FocusFollower(QScrollArea *scroller) : QObject(scroller), m_scroller(scroller)
    {
        // On the application: a control made later (a grid's cell editor) is followed too.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // What a click gives the focus to is in view already; scrolling it under the pressed mouse
        // would move the release off it.
        if (event->type() != QEvent::FocusIn || static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
            return false;
        auto *control = qobject_cast<QWidget *>(watched);
        const QWidget *contents = m_scroller->widget();
        if (control && contents && contents->isAncestorOf(control))
            bringIntoView(contents, control);
        return false;
    }

private:
    void bringIntoView(const QWidget *contents, const QWidget *control)
    {
        const QRect view(-contents->pos(), m_scroller->viewport()->size());
        const QRect at(control->mapTo(contents, QPoint()), control->size());
        QScrollBar *across = m_scroller->horizontalScrollBar();
        QScrollBar *down = m_scroller->verticalScrollBar();
        across->setValue(across->value() + shift(view.left(), view.width(), at.left(), at.width()));
        down->setValue(down->value() + shift(view.top(), view.height(), at.top(), at.height()));
    }

    // How far a view starting at `view` and `room` long moves to show a part starting at `from` and
    // `length` long: not at all when it shows it whole, as little as it can otherwise, and to its
    // start when it is longer than the view.
    static int shift(int view, int room, int from, int length)
    {
        if (from < view || length > room)
            return from - view;
        return qMax(0, from + length - (view + room));
    }

    QScrollArea *m_scroller;
};

bool ofTheApplication(const QWidget *window)
{
    return QLatin1String(window->metaObject()->className()).startsWith(QLatin1String("zq::"));
}

// A grid, a tree or a text view: named after its window's title, not by a label.
bool isTitledView(const QWidget *w)
{
    return qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QTextEdit *>(w);
}

// Whether `w` is a control a screen reader needs a label's name for: one the focus reaches by Tab
// that has no text of its own, on the form itself (not a part of another control, not a grid's cell
// editor), placed by hand or by a layout.
bool wantsLabel(const QWidget *w)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w)
        || isTitledView(w) || w->objectName().startsWith(QLatin1String("qt_")) || !w->parentWidget())
        return false;
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p) && p->objectName() != QLatin1String("formScroller"))
            return false;
    return qobject_cast<const QComboBox *>(w->parentWidget()) == nullptr;
}

bool namesControl(const QLabel *label)
{
    return !label->buddy() && !label->text().trimmed().isEmpty() && label->textFormat() != Qt::RichText
        && label->pixmap().isNull();
}

// Whether a sibling other than the two stands within `between`: the label is then another's.
bool somethingBetween(const QWidget *label, const QWidget *control, const QRect &between)
{
    if (between.isEmpty())
        return false;
    for (const QObject *o : control->parentWidget()->children()) {
        auto *s = qobject_cast<const QWidget *>(o);
        if (s && s != label && s != control && !s->isWindow() && s->isVisibleTo(control->parentWidget())
            && s->geometry().intersects(between))
            return true;
    }
    return false;
}

// How far `label` stands from `control` on its left (in its row) or, not `beside`, right above it
// (from over its left part), or -1 when it stands elsewhere or another control stands between.
int distance(const QWidget *label, const QWidget *control, bool beside)
{
    constexpr int Slack = 4;   // a label may reach a few pixels into its control's frame
    const QRect l = label->geometry();
    const QRect c = control->geometry();
    if (beside) {
        // A label drawn wider than its text may reach into its control's left part.
        if (l.left() >= c.left() || l.right() > c.left() + qMax(Slack, c.width() / 4)
            || qAbs(l.center().y() - c.center().y()) > c.height() / 2)
            return -1;
        if (somethingBetween(label, control, QRect(QPoint(l.right() + 1, c.top()), QPoint(c.left() - 1, c.bottom()))))
            return -1;
        return qMax(0, c.left() - l.right());
    }
    if (l.bottom() > c.top() + Slack || l.left() < c.left() - 2 * Slack || l.left() >= c.left() + c.width() / 2
        || c.top() - l.bottom() > c.height())
        return -1;
    if (somethingBetween(label, control, QRect(QPoint(c.left(), l.bottom() + 1), QPoint(c.right(), c.top() - 1))))
        return -1;
    return qMax(0, c.top() - l.bottom());
}

bool hasLabel(const QWidget *control)
{
    for (const QObject *o : control->parentWidget()->children())
        if (auto *label = qobject_cast<const QLabel *>(o); label && label->buddy() == control)
            return true;
    return false;
}

// The label that names `control` where it stands, or null.
QLabel *labelBy(const QWidget *form, QWidget *control, bool beside)
{
    const bool shown = control->isVisibleTo(form);
    QLabel *best = nullptr;
    int bestDistance = 0;
    // A hidden control is shown with a mode, and so is its label: that one first, else one shown.
    for (bool sameVisibility : {true, false}) {
        for (QObject *o : control->parentWidget()->children()) {
            auto *label = qobject_cast<QLabel *>(o);
            if (!label || !namesControl(label) || (label->isVisibleTo(form) == shown) != sameVisibility)
                continue;
            if (const int d = distance(label, control, beside); d >= 0 && (!best || d < bestDistance)) {
                best = label;
                bestDistance = d;
            }
        }
        if (best || shown)
            break;
    }
    return best;
}

QString shownTitle(const QWidget *w)
{
    QString title = w->windowTitle();
    title.remove(QStringLiteral("[*]"));
    return title.trimmed();
}

class DialogFitter : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        // The application's own forms only: Qt's message boxes and file dialogs lay themselves out.
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isWindow() && ofTheApplication(dialog)) {
            nameControlsByLabels(dialog);
            fitControlsToTexts(dialog);
            fitOnScreen(dialog);
        } else if (isTitledView(w) && ofTheApplication(w->window())) {
            nameAfterTitle(w);
        } else if (qobject_cast<QStackedWidget *>(w->parentWidget()) && ofTheApplication(w->window())) {
            // A tab's page is laid out when it is first shown, after its dialog.
            nameControlsByLabels(w);
        }
        return false;
    }
};

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Qt's bridge serves no selection before 6.5, so Orca finds no current item in a drop-down list:
// it reads the list by its label and role alone, and hears nothing when the item changes. The
// label's name carries the current item instead, and a change the user makes moves the reader to
// the new item, as a list whose selection a toolkit serves does. An editable list is read by its
// text, which Qt serves.
class ListValueSpeaker : public QObject {
public:
    static constexpr const char *Name = "zqListValueSpeaker";
    static void attach(QComboBox *box, QLabel *label)
    {
        auto *speaker = static_cast<ListValueSpeaker *>(box->findChild<QObject *>(QLatin1String(Name), Qt::FindDirectChildrenOnly));
        if (!speaker)
            speaker = new ListValueSpeaker(box);
        if (speaker->m_label && speaker->m_label != label)
            speaker->m_label->setAccessibleName(QString());
        speaker->m_label = label;
        speaker->refresh();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // An item chosen by the program with the list's signals blocked shows at the next paint;
        // and before Qt tells the reader of the focus, the label may have been given another text.
        if (event->type() == QEvent::Paint || event->type() == QEvent::FocusIn)
            refresh();
        return false;
    }

private:
    explicit ListValueSpeaker(QComboBox *box) : QObject(box), m_box(box)
    {
        setObjectName(QLatin1String(Name));
        box->installEventFilter(this);
        connect(box, &QComboBox::currentTextChanged, this, &ListValueSpeaker::refresh);
        connect(box, &QComboBox::activated, this, &ListValueSpeaker::announce);
    }

    void refresh()
    {
        if (!m_label)
            return;
        const QString value = m_box->isEditable() ? QString() : m_box->currentText();
        const QString name = value.isEmpty() ? QString() : shownText(m_label->text()).simplified() + QLatin1Char(' ') + value;
        if (m_label->accessibleName() != name)
            m_label->setAccessibleName(name);
    }

    void announce(int index)
    {
        if (!QAccessible::isActive() || m_box->isEditable() || !m_box->hasFocus() || m_box->view()->isVisible())
            return;
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_box->view());
        QAccessibleTableInterface *items = list ? list->tableInterface() : nullptr;
        if (QAccessibleInterface *item = items ? items->cellAt(index, m_box->modelColumn()) : nullptr) {
            QAccessibleEvent focus(item, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }

    QComboBox *m_box;
    QPointer<QLabel> m_label;
};
#endif

} // namespace

void fitEveryDialogWhenShown()
{
    selectAfterFocus();
    static QPointer<DialogFitter> fitter;
    if (!fitter) {
        fitter = new DialogFitter;
        fitter->setParent(qApp);
        qApp->installEventFilter(fitter);
    }
}

void nameByLabel(QLabel *label, QWidget *control)
{
    if (!label->buddy() && label->text().contains(QLatin1Char('&')))
        label->setText(label->text().replace(QLatin1Char('&'), QStringLiteral("&&")));
    label->setBuddy(control);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (auto *box = qobject_cast<QComboBox *>(control))
        ListValueSpeaker::attach(box, label);
#endif
}

void nameControl(QWidget *control, const QString &name)
{
    control->setAccessibleName(name);
    if (!qobject_cast<QComboBox *>(control))
        return;
    const QString labelName = control->objectName() + QStringLiteral("_name");
    auto *label = control->parentWidget()->findChild<QLabel *>(labelName, Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(control->parentWidget());
        label->setObjectName(labelName);
        label->setGeometry(QRect());   // takes no room from the controls beside it
        label->hide();
    }
    label->setBuddy(nullptr);
    label->setText(name);
    nameByLabel(label, control);
}

void nameControlsByLabels(QWidget *form)
{
    QList<QWidget *> unnamed;
    for (QWidget *w : form->findChildren<QWidget *>())
        if (!w->isWindow() && wantsLabel(w) && w->accessibleName().isEmpty() && !hasLabel(w))
            unnamed << w;
    // Every label on the left first: a label above a control may be the one of a control beside it.
    for (bool beside : {true, false})
        for (qsizetype i = 0; i < unnamed.size();) {
            if (QLabel *label = labelBy(form, unnamed[i], beside)) {
                nameByLabel(label, unnamed[i]);
                unnamed.removeAt(i);
            } else {
                ++i;
            }
        }
}

void nameAfterTitle(QWidget *view)
{
    static const char *const Titled = "zqNamedAfterTitle";
    if (view->property(Titled).toBool() || !view->accessibleName().isEmpty())
        return;
    view->setProperty(Titled, true);
    QWidget *holder = view->window();
    for (QWidget *p = view->parentWidget(); p && p != holder; p = p->parentWidget())
        if (qobject_cast<QDockWidget *>(p) || qobject_cast<QMdiSubWindow *>(p)) {
            holder = p;
            break;
        }
    const auto follow = [view, holder] { view->setAccessibleName(shownTitle(holder)); };
    follow();
    QObject::connect(holder, &QWidget::windowTitleChanged, view, follow);
}

void fitControlsToTexts(QWidget *form)
{
    bool laidOut = false;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (w->isWindow() || w->inherits("QLineEdit"))
            continue;
        if (placedByHand(w)) {
            growToText(w);
        } else if (const int needed = widthForText(w); needed > w->width()) {
            // A control in a layout has room: the layout makes it.
            if (w->minimumWidth() == w->maximumWidth())
                w->setFixedWidth(needed);
            else
                w->setMinimumWidth(needed);
            laidOut = true;
        }
    }
    if (laidOut && form->layout()) {
        form->layout()->activate();
        if (form->layout()->sizeConstraint() != QLayout::SetFixedSize)
            form->resize(form->size().expandedTo(form->minimumSizeHint()));
    }
}

QSize roomOnScreen(QWidget *window)
{
    const QScreen *screen = screenFor(window);
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QSize room = screen->availableGeometry().size().shrunkBy(frameOf(window));
    if (panelsUntold(screen))
        room -= QSize(UntoldPanelRoom, UntoldPanelRoom);
    return room.expandedTo(QSize(0, 0));
}

void fitOnScreen(QWidget *window)
{
    if (window->findChild<QScrollArea *>(QStringLiteral("formScroller"), Qt::FindDirectChildrenOnly))
        return;
    const QScreen *screen = screenFor(window);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize room = roomOnScreen(window);
    const QSize size = window->size();
    if (size.width() <= room.width() && size.height() <= room.height())
        return;

    // The form as it was, at its own size, in a scroll area filling the window. Both are made in
    // the window: a control moved through another window would lose its place in the tab order.
    auto *scroller = new QScrollArea(window);
    scroller->setObjectName(QStringLiteral("formScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);   // the focus stays with the form's controls
    auto *contents = new QWidget(scroller->viewport());
    contents->setObjectName(QStringLiteral("formContents"));
    if (QLayout *layout = window->layout())
        contents->setLayout(layout);
    const QObjectList children = window->children();   // a copy: moving a control changes the list
    for (QObject *o : children) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow() || w == scroller)
            continue;
        const QRect at = w->geometry();
        const bool hidden = w->isHidden();
        w->setParent(contents);
        w->setGeometry(at);
        w->setVisible(!hidden);
    }
    contents->setFixedSize(size);
    scroller->setWidget(contents);
    new FocusFollower(scroller);
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);

    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize whole(size.width() + (size.height() > room.height() ? bar : 0),
                      size.height() + (size.width() > room.width() ? bar : 0));
    window->setMaximumSize(whole);
    window->resize(whole.boundedTo(room));
    const QRect outer(window->pos(), window->size().grownBy(frame));
    window->move(qBound(available.left(), outer.left(), available.right() - outer.width() + 1),
                 qBound(available.top(), outer.top(), available.bottom() - outer.height() + 1));
}

} // namespace zq
