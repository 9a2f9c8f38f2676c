// Text rules used on pasted and downloaded text: space trimming, keeping
// only allowed characters, and cutting a value out between two markers.
#include "fuzz_input.h"

#include "common/text_rules.h"

#include <QStringList>

QIMORA_FUZZ_TARGET
{
    FuzzInput in(data, size);
    const QString yuan = in.text();
    const QString mubiao = in.text();
    const QString q = in.text();
    const QString h = in.text();

    // trim_spaces: a middle part, with nothing but spaces cut off.
    const QStringView trimmed = trim_spaces(yuan);
    FUZZ_CHECK(!trimmed.startsWith(u' ') && !trimmed.endsWith(u' '));
    const qsizetype at = trimmed.isEmpty() ? 0 : trimmed.data() - yuan.constData();
    const QString cut = yuan.left(at) + yuan.mid(at + trimmed.size());
    FUZZ_CHECK(cut.count(u' ') == cut.size());
    FUZZ_CHECK(trimmed.isEmpty() || yuan.mid(at, trimmed.size()) == trimmed);

    // only_str: every other character becomes a space, spaces tidied.
    QString mapped;
    QString kept;
    for (QChar c : yuan) {
        const bool allowed = mubiao.contains(c);
        mapped += allowed ? c : QChar(u' ');
        if (allowed && c != u' ')
            kept += c;
    }
    FUZZ_CHECK(only_str(yuan, mubiao) == mapped.split(u' ', Qt::SkipEmptyParts).join(u' '));
    FUZZ_CHECK(only_str_no(yuan, mubiao) == kept);

    // a_get_val_zhongjian: what follows the first q up to the next h.
    const QString between = a_get_val_zhongjian(yuan, q, h);
    const qsizetype open = yuan.indexOf(q);
    if (!between.isEmpty()) {
        FUZZ_CHECK(open >= 0);
        FUZZ_CHECK(yuan.mid(open + q.size()).startsWith(between + h));
        FUZZ_CHECK(!h.isEmpty() && !between.contains(h));
    } else if (open >= 0) {
        const QString after = yuan.mid(open + q.size());
        FUZZ_CHECK(after.startsWith(h) || !after.contains(h));
    }
    return 0;
}
