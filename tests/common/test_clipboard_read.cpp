/*
 * Tests how clipboard text is read while another program may be holding the clipboard.
 * clipboard_text retries a busy clipboard, yielding to the event loop between reads, and gives an
 * empty string when it finds no text, the read fails or the retries run out. read_paste sorts
 * every way of reading nothing into a PasteRead::State with a one-line notice. The fake counts its
 * read attempts and the CountingLoop counts yields, so each row checks both the result and how
 * often the code waited.
 */
#include "common/clipboard_read.h"
#include "common/text_rules.h"
#include "fakes.h"

#include <QTest>

class TestClipboardRead : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void read_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<int>("busyReads");
        QTest::addColumn<bool>("failReads");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("reads");
        QTest::addColumn<int>("yields");
        // Leading and trailing spaces go, but the tab and the final CR LF stay, as the trimmed
        // column shows.
        const QString text = QStringLiteral("  \t12345 67890\r\n  ");
        const QString trimmed = QStringLiteral("\t12345 67890\r\n");
        // The columns read and yields always differ by one: each retry is one yield followed by
        // one more read.
        QTest::addRow("free") << text << true << 0 << false << trimmed << 1 << 0;
        QTest::addRow("no text") << text << false << 0 << false << QString() << 1 << 0;
        QTest::addRow("busy a while") << text << true << 3 << false << trimmed << 4 << 3;
        // A clipboard busy for the first 100 reads still gives its text on the 101st, so the
        // default limit allows 100 retries after the first read.
        QTest::addRow("busy until the last retry") << text << true << 100 << false << trimmed << 101 << 100;
        // A busyReads of -1 keeps the fake busy on every read: after 101 reads the call gives up
        // and returns an empty string.
        QTest::addRow("busy for ever") << text << true << -1 << false << QString() << 101 << 100;
        QTest::addRow("failed") << text << true << 0 << true << QString() << 1 << 0;
        // A failed read ends the retries at once, even after earlier busy reads.
        QTest::addRow("busy, then failed") << text << true << 2 << true << QString() << 3 << 2;
    }
    void read()
    {
        QFETCH(QString, content);
        QFETCH(bool, hasText);
        QFETCH(int, busyReads);
        QFETCH(bool, failReads);
        QFETCH(QString, expected);
        QFETCH(int, reads);
        QFETCH(int, yields);

        FakeClipboard clipboard;
        clipboard.content = content;
        clipboard.hasText = hasText;
        clipboard.busyReads = busyReads;
        clipboard.failReads = failReads;
        CountingLoop loop;
        QCOMPARE(clipboard_text(clipboard, loop), expected);
        QCOMPARE(clipboard.readAttempts, reads);
        QCOMPARE(loop.yields, yields);
    }

    void otherEventsRunBetweenRetries()
    {
        // While the clipboard is held, the window keeps working: whatever the
        // yield runs (here: the other program letting go) is seen by the next read.
        FakeClipboard clipboard;
        clipboard.content = QStringLiteral("01 02");
        clipboard.busyReads = -1;
        CountingLoop loop;
        // The yield handler frees the clipboard part-way, which shows that each yield lets other
        // work run before the next read.
        loop.onYield = [&] {
            if (loop.yields == 5)
                clipboard.busyReads = 0;
        };
        // With a limit of 10 retries, the result comes on the sixth read: retrying stops as soon
        // as the clipboard is free, without using up the limit.
        QCOMPARE(clipboard_text(clipboard, loop, 10), QStringLiteral("01 02"));
        QCOMPARE(clipboard.readAttempts, 6);
    }

    // A paste tells a text from each way of reading nothing, and says which
    // in one line; the text it reads is the one clipboard_text gives.
    void pasteStates_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<int>("busyReads");
        QTest::addColumn<bool>("failReads");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("said");
        using S = PasteRead::State;
        QTest::addRow("text") << " 12345 " << true << true << 0 << false << int(S::Text) << "";
        // With a limit of 10 characters, ten characters are still text and eleven are TooLarge.
        QTest::addRow("text at the limit") << "1234567890" << true << true << 0 << false << int(S::Text) << "";
        QTest::addRow("empty") << "" << true << true << 0 << false << int(S::Empty) << "剪贴板是空的";
        // Text made only of white space counts as Empty, not as text.
        QTest::addRow("white space") << " \r\n\t" << true << true << 0 << false << int(S::Empty) << "剪贴板是空的";
        QTest::addRow("a picture") << "" << false << true << 0 << false << int(S::NotText) << "剪贴板里没有文字";
        // answers false makes the clipboard give no answer at all, which is a different state from
        // a clipboard held by another program.
        QTest::addRow("no answer") << "1" << true << false << 0 << false << int(S::NoAnswer) << "没有响应";
        QTest::addRow("held for ever") << "1" << true << true << -1 << false << int(S::Held) << "其他程序占用";
        QTest::addRow("refused") << "1" << true << true << 0 << true << int(S::Refused) << "无法读取剪贴板";
        QTest::addRow("too long") << "12345678901" << true << true << 0 << false << int(S::TooLarge)
                                  << "超过了列表10个字符的上限";
    }
    void pasteStates()
    {
        QFETCH(QString, content);
        QFETCH(bool, hasText);
        QFETCH(bool, answers);
        QFETCH(int, busyReads);
        QFETCH(bool, failReads);
        QFETCH(int, state);
        QFETCH(QString, said);
        FakeClipboard clipboard;
        clipboard.content = content;
        clipboard.hasText = hasText;
        clipboard.answers = answers;
        clipboard.busyReads = busyReads;
        clipboard.failReads = failReads;
        CountingLoop loop;
        const PasteRead read = read_paste(clipboard, loop, 10);
        QCOMPARE(int(read.state), state);
        if (read.state == PasteRead::State::Text) {
            QCOMPARE(read.text, content.trimmed());
            QVERIFY(read.notice.isEmpty());
        } else {
            QVERIFY2(read.notice.contains(said), qPrintable(read.notice));
            QVERIFY(!read.notice.contains(u'\n'));
            // Every state other than Text leaves the text blank, so a caller can check the state
            // alone.
            QVERIFY(is_blank(read.text));
        }
    }

    // A clipboard held by another program is waited for no longer than the
    // patience allows, however many retries would be left.
    void patienceBoundsTheRetries()
    {
        FakeClipboard clipboard;
        clipboard.busyReads = -1;
        CountingLoop loop;
        // The retry count is huge, but the patience of 0 allows no wait, so the read stops after
        // one attempt and never yields.
        const PasteRead read = read_paste(clipboard, loop, Clipboard::kAnyLength, 1000000, 0);
        QCOMPARE(int(read.state), int(PasteRead::State::Held));
        QCOMPARE(clipboard.readAttempts, 1);
        QCOMPARE(loop.yields, 0);
    }
};

QTEST_GUILESS_MAIN(TestClipboardRead)
#include "test_clipboard_read.moc"
