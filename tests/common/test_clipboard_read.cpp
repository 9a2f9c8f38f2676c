#include "common/clipboard_read.h"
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
        const QString text = QStringLiteral("  \t12345 67890\r\n  ");
        const QString trimmed = QStringLiteral("\t12345 67890\r\n");
        QTest::addRow("free") << text << true << 0 << false << trimmed << 1 << 0;
        QTest::addRow("no text") << text << false << 0 << false << QString() << 1 << 0;
        QTest::addRow("busy a while") << text << true << 3 << false << trimmed << 4 << 3;
        QTest::addRow("busy until the last retry") << text << true << 100 << false << trimmed << 101 << 100;
        QTest::addRow("busy for ever") << text << true << -1 << false << QString() << 101 << 100;
        QTest::addRow("failed") << text << true << 0 << true << QString() << 1 << 0;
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
        loop.onYield = [&] {
            if (loop.yields == 5)
                clipboard.busyReads = 0;
        };
        QCOMPARE(clipboard_text(clipboard, loop, 10), QStringLiteral("01 02"));
        QCOMPARE(clipboard.readAttempts, 6);
    }
};

QTEST_GUILESS_MAIN(TestClipboardRead)
#include "test_clipboard_read.moc"
