#pragma once
// What a screen reader is told: every accessibility event Qt sends while the recorder lives, in
// order, with the name and value the control (or the item of a list or a grid) had as it was sent.
// Qt sends them only while its bridge to a screen reader is on, as in the session
// support/screenreader-session.sh makes; offscreen, it sends none.

#include <QAccessible>
#include <QList>
#include <QMetaEnum>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace zq::test {

struct HeardEvent {
    QAccessible::Event type;
    QPointer<QObject> object;   // the control, or the view holding the item
    QAccessible::Role role;
    QString name;
    QString value;   // a value change's new value, else the value served
    int row = -1;    // a grid's cell: its row and column in the grid
    int column = -1;
};

class HeardEvents {
public:
    HeardEvents()
    {
        s_current = this;
        m_previous = QAccessible::installUpdateHandler(&HeardEvents::record);
    }
    ~HeardEvents()
    {
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
    }
    HeardEvents(const HeardEvents &) = delete;
    HeardEvents &operator=(const HeardEvents &) = delete;

    // The events told of `control` or of its parts (a list's line edit, its items), in order.
    QList<HeardEvent> of(const QObject *control) const
    {
        QList<HeardEvent> found;
        for (const HeardEvent &e : events)
            for (const QObject *o = e.object; o; o = o->parent())
                if (o == control) {
                    found << e;
                    break;
                }
        return found;
    }

    // The kinds of `events`, for a failure's message: "Focus TextSelectionChanged".
    static QString kinds(const QList<HeardEvent> &events)
    {
        QStringList kinds;
        for (const HeardEvent &e : events)
            kinds << QString::fromLatin1(QMetaEnum::fromType<QAccessible::Event>().valueToKey(e.type));
        return kinds.join(QLatin1Char(' '));
    }

    QList<HeardEvent> events;

private:
    static void record(QAccessibleEvent *event)
    {
        // A control is told of while it is being made or gone: asking it then is not safe.
        if (event->type() != QAccessible::ObjectCreated && event->type() != QAccessible::ObjectDestroyed && s_current)
            if (QAccessibleInterface *a = event->accessibleInterface()) {
                HeardEvent e{event->type(), nullptr, a->role(), a->text(QAccessible::Name), a->text(QAccessible::Value)};
                for (QAccessibleInterface *p = a; p && !e.object; p = p->parent())
                    e.object = p->object();
                if (event->type() == QAccessible::ValueChanged)
                    e.value = static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
                if (QAccessibleTableCellInterface *cell = a->tableCellInterface()) {
                    e.row = cell->rowIndex();
                    e.column = cell->columnIndex();
                }
                s_current->events << e;
            }
        if (s_current && s_current->m_previous)
            s_current->m_previous(event);
    }

    static inline HeardEvents *s_current = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
};

} // namespace zq::test
