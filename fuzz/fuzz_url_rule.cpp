// The rule for addresses handed to the system's opener: what passes is an
// absolute http or https address with a host, written with "://", fully
// encoded, free of white space and control characters, and passes again
// unchanged; what the rule drops (tabs, line breaks, blanks around the
// address) never decides.
#include "fuzz_input.h"

#include "online/web_helpers.h"

#include <QUrl>

QIMORA_FUZZ_TARGET
{
    FuzzInput in(data, size);
    const QString text = in.text();
    const QString url = openable_url(text);
    FUZZ_CHECK(url.isEmpty() != is_openable_url(text));
    if (url.isEmpty())
        return 0;

    FUZZ_CHECK(url.startsWith(QStringLiteral("http://")) || url.startsWith(QStringLiteral("https://")));
    for (QChar c : url)
        FUZZ_CHECK(c.unicode() > 0x20 && c.unicode() < 0x7F);
    const QUrl parsed(url, QUrl::StrictMode);
    FUZZ_CHECK(parsed.isValid());
    FUZZ_CHECK(!parsed.host().isEmpty());
    FUZZ_CHECK(parsed.scheme() == u"http" || parsed.scheme() == u"https");
    // Settled: the address given again comes back as it is.
    FUZZ_CHECK(openable_url(url) == url);
    // Tabs and line breaks inside, blanks around: the same address.
    QString noisy = text;
    noisy.insert(noisy.size() / 2, u'\t');
    FUZZ_CHECK(openable_url(QStringLiteral(" \r\n") + noisy + QStringLiteral("\n ")) == url);
    return 0;
}
