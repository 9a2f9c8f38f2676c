/*
 * Looks up a page's column rows by play type, button element or win box; each lookup returns the
 * first matching row in table order, or null when none matches.
 */
#include "panels/page_layout.h"

// The tables themselves stand at the top of each page's file.

const ColumnLayout *PageLayout::columnOfType(int type) const
{
    for (const ColumnLayout &c : columns) {
        if (c.type == type)
            return &c;
    }
    return nullptr;
}

const ColumnLayout *PageLayout::columnOfButton(int index) const
{
    for (const ColumnLayout &c : columns) {
        if (c.hasButton(index))
            return &c;
    }
    return nullptr;
}

const ColumnLayout *PageLayout::columnOfWinBox(int box) const
{
    for (const ColumnLayout &c : columns) {
        if (c.winBox == box)
            return &c;
    }
    return nullptr;
}
