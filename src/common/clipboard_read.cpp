/*
 * Reads pasted text from the clipboard, retrying while another program holds it, and reports the
 * result as a state with a notice for the user. read_paste loops: a successful read is trimmed of
 * spaces and sorted into Text or Empty; a busy failure yields to the event loop and reads again;
 * any other failure, or running out of retries or time, is mapped through stateOf and noticeOf.
 * clipboard_text is read_paste with no length limit, keeping only the text.
 */
#include "common/clipboard_read.h"

#include "common/text_rules.h"
#include "platform/log_categories.h"
#include "platform/services.h"

#include <QElapsedTimer>

namespace {

PasteRead::State stateOf(Failure::Kind kind)
{
    switch (kind) {
    case Failure::Kind::Busy: return PasteRead::State::Held;
    case Failure::Kind::Unreadable: return PasteRead::State::NotText;
    case Failure::Kind::Timeout: return PasteRead::State::NoAnswer;
    case Failure::Kind::TooLarge: return PasteRead::State::TooLarge;
    default: return PasteRead::State::Refused;
    }
}

QString noticeOf(PasteRead::State state, qsizetype maxChars)
{
    switch (state) {
    case PasteRead::State::Text: break;
    case PasteRead::State::Empty: return QStringLiteral("剪贴板是空的，没有粘贴");
    case PasteRead::State::NotText: return QStringLiteral("剪贴板里没有文字（可能是图片或文件），没有粘贴");
    case PasteRead::State::NoAnswer: return QStringLiteral("占用剪贴板的程序没有响应，没有读到内容，没有粘贴");
    case PasteRead::State::Held: return QStringLiteral("剪贴板正被其他程序占用，请稍后再试，没有粘贴");
    case PasteRead::State::TooLarge:
        return QStringLiteral("剪贴板的文字超过了列表%1个字符的上限，请分批粘贴").arg(maxChars);
    case PasteRead::State::Refused: return QStringLiteral("无法读取剪贴板，没有粘贴");
    }
    return {};
}

} // namespace

PasteRead read_paste(Clipboard &clipboard, EventLoop &loop, qsizetype maxChars, int maxBusyRetries, int patienceMs)
{
    QElapsedTimer waited;
    waited.start();
    for (int retry = 0;; ++retry) {
        Result<QString> read = clipboard.text(maxChars);
        if (read) {
            const QStringView kept = trim_spaces(*read);
            QString text = kept.size() == read->size() ? std::move(read).value() : kept.toString();
            // is_blank counts any white space, so a clipboard holding only tabs or line breaks is
            // Empty even though only spaces were trimmed.
            if (is_blank(text)) {
                qCInfo(lcClipboard) << "paste found an empty clipboard";
                return {PasteRead::State::Empty, std::move(text), noticeOf(PasteRead::State::Empty, maxChars)};
            }
            return {PasteRead::State::Text, std::move(text), {}};
        }
        const bool busy = read.failure().kind == Failure::Kind::Busy;
        // With maxBusyRetries 100, reads 0 to 100 run, at most 101 in all; the time is checked
        // only between reads, so one slow read can run past patienceMs.
        if (!busy || retry >= maxBusyRetries || waited.elapsed() >= patienceMs) {
            qCWarning(lcClipboard).noquote()
                << "paste read nothing after" << retry + 1 << "attempts:" << read.failure().reason;
            const PasteRead::State state = stateOf(read.failure().kind);
            return {state, {}, noticeOf(state, maxChars)};
        }
        loop.yield();
    }
}

QString clipboard_text(Clipboard &clipboard, EventLoop &loop, int maxBusyRetries)
{
    PasteRead read = read_paste(clipboard, loop, Clipboard::kAnyLength, maxBusyRetries);
    return std::move(read.text);
}
