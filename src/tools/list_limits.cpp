/*
 * Holds the size checks for toolbox lists: max_list_bytes bounds the raw bytes before decoding,
 * and list_fits checks the decoded text against the same limits.
 */
#include "tools/list_limits.h"

qint64 max_list_bytes(const ListLimits &limits)
{
    // Example: maxChars 100 gives 303 bytes, three UTF-8 bytes per character plus the three-byte
    // byte-order mark.
    return limits.maxChars * 3 + 3;
}

Outcome list_fits(QStringView text, const ListLimits &limits, QStringView action)
{
    // In the pages' words: too much is to be given in parts, a line too
    // long cannot be.
    const auto tooMuch = [&](const QString &what) {
        return failure(Failure::Kind::TooLarge, what + QStringLiteral("，请分批") + action.toString());
    };
    // The total length is checked before any scan, so an oversized text fails without being
    // walked.
    if (text.size() > limits.maxChars)
        return tooMuch(QStringLiteral("列表共有%1个字符，超过了%2个字符的上限").arg(text.size()).arg(limits.maxChars));
    qint64 lines = 0;
    qint64 lineNumber = 0;
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p < end) {
        // One line: up to a CR, an LF or a CR LF.
        const char16_t *const start = p;
        bool filled = false;
        while (p < end && *p != u'\r' && *p != u'\n') {
            // A line counts toward maxLines only if it holds something other than space, tab or
            // ideographic space.
            if (!filled && *p != u' ' && *p != u'\t' && *p != u'\u3000')
                filled = true;
            ++p;
        }
        ++lineNumber;
        // Line length counts every character up to the line end, white space included; line
        // numbers start at 1 and count blank lines too.
        if (p - start > limits.maxLineChars)
            return failure(Failure::Kind::TooLarge, QStringLiteral("第%1行有%2个字符，超过了每行%3个字符的上限，没有")
                                                            .arg(lineNumber)
                                                            .arg(p - start)
                                                            .arg(limits.maxLineChars) +
                                                        action.toString());
        if (filled)
            ++lines;
        // CR LF is one line end, so line numbers in the message do not gain an extra line for each
        // CR LF.
        if (p < end && *p == u'\r' && p + 1 < end && p[1] == u'\n')
            ++p;
        if (p < end)
            ++p;
    }
    // The line count is known only after the whole scan, so it is checked last.
    if (lines > limits.maxLines)
        return tooMuch(QStringLiteral("列表共有%1行，超过了%2行的上限").arg(lines).arg(limits.maxLines));
    return {};
}
