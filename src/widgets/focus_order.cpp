#include "widgets/focus_order.h"

#include <QWidget>

#include <algorithm>

namespace {

bool tabbable(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

bool holdsTabbable(const QWidget *w)
{
    const QList<QWidget *> inside = w->findChildren<QWidget *>();
    return std::any_of(inside.begin(), inside.end(), [](const QWidget *c) { return !c->isWindow() && tabbable(c); });
}

// Splits items into runs, in order of lo: an item joins the run before it
// when its middle lies within that run's [lo, hi). Controls drawn a pixel
// into the row above (a "说明" under a "清空") stay in their own row; a
// control beside a taller one still joins it.
template <class Lo, class Hi> QList<QList<QWidget *>> bands(QList<QWidget *> items, Lo lo, Hi hi)
{
    std::stable_sort(items.begin(), items.end(), [&](QWidget *a, QWidget *b) { return lo(a) < lo(b); });
    QList<QList<QWidget *>> out;
    int end = 0;
    for (QWidget *w : items) {
        if (out.isEmpty() || lo(w) + hi(w) >= 2 * end) {
            out.append(QList<QWidget *>());
            end = hi(w);
        }
        out.last().append(w);
        end = std::max(end, hi(w));
    }
    return out;
}

void collect(QWidget *container, QList<QWidget *> &out)
{
    QList<QWidget *> items;
    for (QObject *o : container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow() && (tabbable(w) || holdsTabbable(w)))
            items.append(w);
    }
    // Panels standing side by side are read one after the other, as columns
    // of a page; controls (and panels among them) are read row by row.
    const bool onlyPanels = std::none_of(items.begin(), items.end(), tabbable);
    const auto columns = onlyPanels ? bands(
                                          items, [](QWidget *w) { return w->x(); },
                                          [](QWidget *w) { return w->x() + std::max(w->width(), 1); })
                                    : QList<QList<QWidget *>>{items};
    for (const QList<QWidget *> &column : columns) {
        const auto rows = bands(
            column, [](QWidget *w) { return w->y(); }, [](QWidget *w) { return w->y() + std::max(w->height(), 1); });
        for (QList<QWidget *> row : rows) {
            std::stable_sort(row.begin(), row.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
            for (QWidget *w : row) {
                if (tabbable(w))
                    out.append(w);
                else
                    collect(w, out);
            }
        }
    }
}

} // namespace

QList<QWidget *> reading_order(QWidget *root)
{
    QList<QWidget *> out;
    collect(root, out);
    return out;
}

void apply_reading_tab_order(QWidget *root, QWidget *first)
{
    QList<QWidget *> order = first ? reading_order(first) : QList<QWidget *>();
    for (QWidget *w : reading_order(root)) {
        if (!first || (w != first && !first->isAncestorOf(w)))
            order.append(w);
    }
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
