// Help look-up: an entry is found exactly when its tag occurs, and the
// message is the tag, a line break and the whole text after the tag's first
// occurrence up to the next tag, "[*end*]" or the end, no more, no less.
// Runs against the shipped help text as well as arbitrary ones.
#include "fuzz_input.h"

#include "online/help_text.h"

QIMORA_FUZZ_TARGET
{
    static const QString shipped = help_text_load();
    FuzzInput in(data, size);
    static const QString names[] = {
        QStringLiteral("PK10前二直选中奖查询"), QStringLiteral("PK10前六直选中奖查询"),
        QStringLiteral("11选5前二直选说明"),    QStringLiteral("11选5前三/任选三组选说明"),
        QStringLiteral("11选5任选五说明"),
    };
    const std::uint8_t mode = in.byte();
    const bool useShipped = mode & 1;
    // Against the shipped text, names start from real entry names, cut short
    // or lengthened, so found and not-found entries are both reached.
    QString name = useShipped ? names[(mode >> 1) % std::size(names)].left(in.byte() % 20) : QString();
    name += in.text();
    const QString text = useShipped ? shipped : in.text();

    const std::optional<QString> entry = help_lookup(text, name);
    const QString tag = QStringLiteral("[*") + name + QStringLiteral("*]");
    const qsizetype at = text.indexOf(tag);
    FUZZ_CHECK(entry.has_value() == (!name.isEmpty() && at >= 0));
    FUZZ_CHECK(help_message(text, name) == entry.value_or(QString::fromUtf16(kHelpNotFound)));
    if (!entry)
        return 0;

    const QString head = tag + QStringLiteral("\r\n");
    FUZZ_CHECK(entry->startsWith(head));
    const QString body = entry->mid(head.size());
    const QString after = text.mid(at + tag.size());
    FUZZ_CHECK(after.startsWith(body));
    FUZZ_CHECK(!body.contains(tag) && !body.contains(QStringLiteral("[*end*]")));
    const QString rest = after.mid(body.size());
    FUZZ_CHECK(rest.isEmpty() || rest.startsWith(tag) || rest.startsWith(QStringLiteral("[*end*]")));
    return 0;
}
