/*
 * Measures the texts of a widget tree against the rectangles the widgets' styles give them, and
 * collects a line of description for each text found too large. The entry point is cutTexts(),
 * which hands the form and its visible descendants one by one to a dispatcher that picks a
 * measuring method by widget class. That method fills a style option much as the control would,
 * asks the style for the text's rectangle, and in most cases passes text, font metrics and
 * rectangle to one of two checks, for plain or for wrapping text. Findings gather in one shared
 * list, whose growth also tells the header and table loops when to stop.
 */
#pragma once
// Whether a form shows every text whole: each visible text is measured with its control's own
// font against the room the control's style gives it (a label's contents, a button's label, a
// check box's text beside its indicator, a group box's title within its frame, every item of a
// drop-down list in the box, header sections, cells and tree nodes).

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTreeWidget>

namespace zq::test {

namespace textfit {

// A control's text as shown: "&" marks a mnemonic, "&&" shows one "&".
inline QString shown(QString text)
{
    // The pair is parked as a control character first, or removing the single marks would take it
    // too: "Save && E&xit" loses the mark before the x, then gets its "&" back, giving "Save &
    // Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Names a control for a report by its own class and the nearest object name from itself upwards,
// so an unnamed header inside a table named "grid" reads "QHeaderView grid". Names starting with
// "qt_" are passed over, being Qt's own for inner widgets. The climb stops before the window, so a
// control with no named ancestor below it gets an empty name.
inline QString where(const QWidget *w)
{
    QString path;
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
            path = p->objectName();
            break;
        }
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), path);
}

// The list only grows during a walk, which lets a caller compare its size before and after a check
// to learn whether something was reported.
struct Walk {
    QStringList cut;

    void report(const QWidget *w, const QString &text, const QString &why)
    {
        // All three arguments go in through one arg() call, so a "%1" inside a measured text is
        // left as it is and not filled by a later argument.
        cut << QStringLiteral("%1 \"%2\": %3").arg(where(w), text, why);
    }
    // Lines of `text` each within `room` wide, all of them within its height.
    void lines(const QWidget *w, const QFontMetrics &fm, const QString &text, const QRect &room)
    {
        // Empty lines are kept by the split, since they take up height too. The first line that is
        // too wide ends the check, so one call adds at most one report.
        const QStringList parts = text.split(QLatin1Char('\n'));
        for (const QString &line : parts)
            if (fm.horizontalAdvance(line) > room.width())
                return report(w, line, QStringLiteral("%1 px wide in %2").arg(fm.horizontalAdvance(line)).arg(room.width()));
        // For a single line the leading term is zero and the font's height alone counts: 13 px
        // fits a room 13 high and is reported in one of 12.
        if (parts.size() * fm.height() > room.height() + (parts.size() - 1) * fm.leading())
            report(w, text, QStringLiteral("%1 px high in %2").arg(parts.size() * fm.height()).arg(room.height()));
    }
    // A text that wraps: no word wider than a line, and every line within the height.
    void wrapped(const QWidget *w, const QFontMetrics &fm, const QString &text, const QRect &room, int flags)
    {
        // Word wrapping does not break inside a word, so one that is too long would stick out
        // sideways without adding height; the height test below would miss it.
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) > room.width())
                return report(w, word, QStringLiteral("a word %1 px wide in %2").arg(fm.horizontalAdvance(word)).arg(room.width()));
        // Measured from the top: centred in a tall room, the lines' fractional height rounds up a pixel.
        const int topAligned = (flags & ~int(Qt::AlignVertical_Mask)) | Qt::AlignTop | Qt::TextWordWrap;
        // The 10000 is just a height large enough not to limit the layout; the width is the real
        // one, as it decides where lines break and so how many there are.
        const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 10000), topAligned, text);
        if (needed.height() > room.height())
            report(w, text, QStringLiteral("%1 px high in %2").arg(needed.height()).arg(room.height()));
    }

    void label(const QLabel *l)
    {
        // Rich text is left out because its source holds markup, whose width says nothing about
        // what is displayed.
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText)
            return;
        // The label's margin comes off all four sides: contents 100 wide with a margin of 2 leave
        // 96 for the text.
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QString text = l->hasSelectedText() ? l->text() : shown(l->text());
        if (l->wordWrap())
            wrapped(l, l->fontMetrics(), text, room, int(l->alignment()));
        else
            lines(l, l->fontMetrics(), text, room);
    }

    void button(const QAbstractButton *b)
    {
        if (b->text().isEmpty())
            return;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        // The style has a different contents rectangle for each button kind, as an indicator takes
        // room from the text. Buttons of other classes return unmeasured; a table's corner button
        // is one of them and is handled in table().
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(b))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(b))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<const QPushButton *>(b))
            return;
        lines(b, b->fontMetrics(), shown(b->text()), b->style()->subElementRect(contents, &opt, b));
    }

    void groupBox(const QGroupBox *g)
    {
        if (g->title().isEmpty())
            return;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // QRect::right() is the last pixel inside, so in a box 100 px wide the rectangle ends at
        // 99 and the title may end at 98 at the latest, leaving the last column to the frame.
        if (label.right() > g->rect().right() - 1)
            report(g, g->title(), QStringLiteral("title ends at %1 in a box %2 px wide").arg(label.right()).arg(g->width()));
    }

    void comboBox(const QComboBox *box)
    {
        QRect room;
        if (box->lineEdit()) {
            room = lineEditRoom(box->lineEdit());
        } else {
            QStyleOptionComboBox opt;
            opt.initFrom(box);
            opt.editable = false;
            opt.frame = box->hasFrame();
            room = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).adjusted(1, 0, -1, 0);
        }
        const QFontMetrics fm = box->fontMetrics();
        // All items are tried, not just the current one, because the user may pick any of them;
        // the first that is too wide ends the check.
        for (int i = 0; i < box->count(); ++i)
            if (fm.horizontalAdvance(box->itemText(i)) > room.width()) {
                report(box, box->itemText(i), QStringLiteral("item %1 px wide in %2").arg(fm.horizontalAdvance(box->itemText(i))).arg(room.width()));
                return;
            }
    }

    // Shared by standalone line edits and editable combo boxes, so both are held to the same room.
    static QRect lineEditRoom(const QLineEdit *edit)
    {
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        // A frameless edit passes a line width of 0, so that no border is taken off its room.
        opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        const QMargins m = edit->textMargins();
        constexpr int Margin = 2;   // the line edit's own space before and after its text
        // With no text margins set, a contents rectangle 100 wide leaves 96 for the text.
        return edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit)
            .marginsRemoved(m).adjusted(Margin, 0, -Margin, 0);
    }

    void lineEdit(const QLineEdit *edit)
    {
        // In the other echo modes the characters displayed are not those of text(), so its width
        // would prove nothing.
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return;
        lines(edit, edit->fontMetrics(), edit->text(), lineEditRoom(edit));
    }

    void header(const QHeaderView *h)
    {
        const QAbstractItemModel *model = h->model();
        if (!model || !h->isVisible())
            return;
        const qsizetype before = cut.size();   // one report a header is enough
        for (int s = 0; s < h->count() && cut.size() == before; ++s) {
            // A hidden or zero-width section has no room at all and would be reported although
            // nobody sees it.
            if (h->isSectionHidden(s) || h->sectionSize(s) == 0)
                continue;
            const QString text = model->headerData(s, h->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QVariant font = model->headerData(s, h->orientation(), Qt::FontRole);
            const QVariant align = model->headerData(s, h->orientation(), Qt::TextAlignmentRole);
            // A font or alignment supplied by the model for this section takes precedence over the
            // header's own, as it does when Qt paints the header.
            const Qt::Alignment alignment = align.isValid() ? Qt::Alignment::fromInt(align.toInt()) : h->defaultAlignment();
            // sectionSize() runs along the header: a section of 80 is 80 wide in a horizontal
            // header, but 80 high in a vertical one, where the header's width is the other side.
            const QSize size = h->orientation() == Qt::Horizontal ? QSize(h->sectionSize(s), h->height())
                                                                  : QSize(h->width(), h->sectionSize(s));
            section(h, text, font.isValid() ? font.value<QFont>() : h->font(), alignment, size);
        }
    }

    // One header section (or a grid's corner) `size` large.
    void section(const QWidget *h, const QString &text, const QFont &font, Qt::Alignment alignment, const QSize &size)
    {
        QStyleOptionHeader opt;
        opt.initFrom(h);
        // The position does not matter, since the checks compare just the width and height of the
        // label rectangle.
        opt.rect = QRect(QPoint(), size);
        opt.text = text;
        opt.textAlignment = alignment;
        const QRect room = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h);
        const QFontMetrics fm(font);
        // The wrap flag travels inside the alignment value, so it must survive the conversions on
        // the way here or a wrapping title would be measured as one long line.
        if (alignment.toInt() & Qt::TextWordWrap)
            wrapped(h, fm, text, room, alignment.toInt());
        else
            lines(h, fm, text, room);
    }

    // A cell or a node: its text in the room the style gives an item's text at `rect`, which
    // ends where the view's viewport does.
    void item(const QAbstractItemView *view, const QRect &rect, const QString &text, const QFont &font, bool icon, int viewportWidth)
    {
        if (text.isEmpty())
            return;
        QStyleOptionViewItem opt;
        opt.initFrom(view);
        opt.rect = rect;
        opt.text = text;
        opt.font = font;
        opt.fontMetrics = QFontMetrics(font);
        opt.features = QStyleOptionViewItem::HasDisplay;
        if (icon) {
            // Without this feature and size the style would reserve no space for the icon and the
            // text would seem to have more room than it does.
            opt.features |= QStyleOptionViewItem::HasDecoration;
            opt.decorationSize = view->iconSize();
        }
        QRect room = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
        // Qt's item painting keeps this same gap on both sides of the text: a focus margin of 2
        // gives 3 px a side, so 100 px leave 94.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        room.adjust(margin, 0, -margin, 0);
        // The right edge is inclusive, hence the minus one: a viewport 200 wide ends at pixel 199,
        // and a node reaching beyond that is cut there.
        room.setRight(qMin(room.right(), viewportWidth - 1));
        lines(view, opt.fontMetrics, text, room);
    }

    void table(const QTableWidget *t)
    {
        // One report a column is enough.
        for (int c = 0; c < t->columnCount(); ++c) {
            if (t->isColumnHidden(c))
                continue;
            // Taken anew for each column, so a report in one column does not keep the next from
            // being checked.
            const qsizetype before = cut.size();
            for (int r = 0; r < t->rowCount() && cut.size() == before; ++r) {
                const QTableWidgetItem *it = t->item(r, c);
                // The cell is placed at the origin with its column's width and row's height, so
                // scrolling has no influence. A cell that was never given an item yields null and
                // is skipped.
                if (it && !t->isRowHidden(r))
                    item(t, QRect(0, 0, t->columnWidth(c), t->rowHeight(r)), it->text(), it->font(), !it->icon().isNull(), t->columnWidth(c));
            }
        }
        // The corner button is found as a direct child of the table. It has no alignment of its
        // own here, so it is centred and wraps if the horizontal header's default alignment says
        // so.
        if (const auto *corner = t->findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly); corner && !corner->text().isEmpty())
            section(corner, corner->text(), corner->font(),
                    t->horizontalHeader()->defaultAlignment() & Qt::Alignment::fromInt(Qt::TextWordWrap) ? Qt::AlignCenter | Qt::Alignment::fromInt(Qt::TextWordWrap) : Qt::AlignCenter,
                    corner->size());
    }

    void tree(const QTreeWidget *t)
    {
        // A queue of nodes still to visit, worked from the front. Children enter it only when
        // their parent is shown and expanded, so a hidden or collapsed node keeps its whole
        // subtree out.
        QList<const QTreeWidgetItem *> todo;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            todo << t->topLevelItem(i);
        while (!todo.isEmpty()) {
            const QTreeWidgetItem *it = todo.takeFirst();
            if (it->isHidden())
                continue;
            const QRect rect = t->visualItemRect(it);
            // The left edge is kept because indentation costs width: a node starting at 40 in a
            // viewport 200 wide has at most 160 px before its margins. The vertical position is
            // dropped, as only the height counts.
            item(t, QRect(rect.left(), 0, rect.width(), rect.height()), it->text(0), it->font(0), !it->icon(0).isNull(), t->viewport()->width());
            if (it->isExpanded())
                for (int c = 0; c < it->childCount(); ++c)
                    todo << it->child(c);
        }
    }

    void widget(const QWidget *w)
    {
        // The first matching class decides. An editable combo box's inner line edit is passed
        // over, since comboBox() already measures the items against its room. Headers are child
        // widgets that cutTexts() reaches by themselves, so table() and tree() leave them alone.
        if (auto *l = qobject_cast<const QLabel *>(w))
            label(l);
        else if (auto *b = qobject_cast<const QAbstractButton *>(w))
            button(b);
        else if (auto *g = qobject_cast<const QGroupBox *>(w))
            groupBox(g);
        else if (auto *c = qobject_cast<const QComboBox *>(w))
            comboBox(c);
        else if (auto *e = qobject_cast<const QLineEdit *>(w); e && !qobject_cast<const QComboBox *>(e->parentWidget()))
            lineEdit(e);
        else if (auto *h = qobject_cast<const QHeaderView *>(w))
            header(h);
        else if (auto *t = qobject_cast<const QTableWidget *>(w))
            table(t);
        else if (auto *tr = qobject_cast<const QTreeWidget *>(w))
            tree(tr);
    }
};

} // namespace textfit

// Every text of the shown `form` (and its shown controls) that its control cannot show whole,
// each described by the control, the text and what it needs.
inline QStringList cutTexts(const QWidget *form)
{
    // The form must be shown beforehand: isVisible() is false for the children of a hidden window,
    // and they would all be skipped, leaving a result that looks as if everything fitted. An empty
    // list means that no measured text was too large.
    textfit::Walk walk;
    walk.widget(form);
    // A control placed outside its parent's area is never seen.
    for (const QWidget *w : form->findChildren<QWidget *>())
        if (w->isVisible() && w->parentWidget()->rect().intersects(w->geometry()))
            walk.widget(w);
    return walk.cut;
}

} // namespace zq::test
