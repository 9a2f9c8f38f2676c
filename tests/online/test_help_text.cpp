/*
 * Checks the built-in help text and the two functions that pull one entry out of it. initTestCase
 * loads the text once into help_, and each data-driven test then looks up entry names and checks
 * either the whole message or its shape. help_lookup returns an optional. help_message returns the
 * same text, or a fixed not-found notice when there is no entry. tagRules pins the cutting rules
 * on small hand-made texts.
 */
#include "online/help_text.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// Joins the lines with CR LF but adds no break after the last one, so a trailing empty string is
// what makes the result end in CR LF.
QString crlf(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

class TestHelpText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void embeddedTextMatchesItsSource();
    void pk10Entries_data();
    void pk10Entries();
    void c11x5Entries_data();
    void c11x5Entries();
    void namesWithoutEntry_data();
    void namesWithoutEntry();
    void tagRules_data();
    void tagRules();

private:
    // Loaded once in initTestCase and then only read by every test that follows.
    QString help_;
};

void TestHelpText::initTestCase()
{
    help_ = help_text_load();
    // Every other test reads help_, so an empty load stops the run here instead of letting each
    // lookup fail in turn.
    QVERIFY(!help_.isEmpty());
}

void TestHelpText::embeddedTextMatchesItsSource()
{
    // The embedded copy is GBK made from the UTF-8 source kept beside it;
    // both must say the same, CR LF line breaks included.
    QFile source(qEnvironmentVariable("QIMORA_TEST_SOURCE_DIR") + QStringLiteral("/../../src/online/help_text.txt"));
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
    // Compares the decoded text character for character, so any character the embedded copy lost
    // or gained shows up here as a difference.
    QCOMPARE(help_, QString::fromUtf8(source.readAll()));
    QVERIFY(help_.startsWith(QStringLiteral("弹窗说明详细列表\r\n[*")));
    // A question mark or the replacement character would mark a character lost in conversion, so
    // neither may appear anywhere.
    QVERIFY(!help_.contains(QLatin1Char('?')) && !help_.contains(QChar::ReplacementCharacter));
    // Finds any LF not preceded by CR; an LF at the very start has no preceding character to
    // match, but the startsWith check above already rules that out.
    QVERIFY(!help_.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
}

void TestHelpText::pk10Entries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("play");
    QTest::addColumn<QString>("third");
    QTest::addColumn<QString>("fourth");
    // The shared shorthand line keeps only the last digit of each number, so 02 10 becomes 20 and
    // 01 02 10 becomes 120; the third and fourth lines of every row follow it.
    QTest::newRow("前二") << "PK10前二直选中奖查询"
                          << "前二"
                          << "比如您查询前二号码02 10这注是否中奖，输入20就OK啦，"
                          << "比如您查询前二号码01 10这注是否中奖，输入10就OK啦，其它类推";
    QTest::newRow("前三") << "PK10前三直选中奖查询"
                          << "前三"
                          << "比如您查询前三号码01 02 10这注是否中奖，输入120就OK啦，"
                          << "比如您查询前三号码01 10 08这注是否中奖，输入108就OK啦，其它类推";
    QTest::newRow("前四") << "PK10前四直选中奖查询"
                          << "前四"
                          << "比如您查询前四号码01 02 10 08这注是否中奖，输入1208就OK啦，"
                          << "比如您查询前四号码01 10 08 06这注是否中奖，输入1086就OK啦，其它类推";
    QTest::newRow("前五") << "PK10前五直选中奖查询"
                          << "前五"
                          << "比如您查询前五号码01 02 10 08 04这注是否中奖，输入12084就OK啦，"
                          << "比如您查询前五号码01 10 08 06 03这注是否中奖，输入10863就OK啦，其它类推";
    QTest::newRow("前六") << "PK10前六直选中奖查询"
                          << "前六"
                          << "比如您查询前六号码01 02 10 08 03 06这注是否中奖，输入120836就OK啦，"
                          << "比如您查询前六号码01 10 08 06 03 07这注是否中奖，输入108637就OK啦，其它类推";
}

void TestHelpText::pk10Entries()
{
    QFETCH(QString, name);
    QFETCH(QString, play);
    QFETCH(QString, third);
    QFETCH(QString, fourth);
    // The tag, an empty line, the four lines of the entry.
    const QString expected =
        crlf({QStringLiteral("[*") + name + QStringLiteral("*]"), QString(),
              QStringLiteral("输入") + play + QStringLiteral("开奖号码就可查询随机出的号码是否中奖。"),
              QStringLiteral("为方便快速输入：01用1表示，02用2表示，10用0表示，其它类推"), third, fourth, QString()});
    // Both functions must return the very same text, running from the tag to just before the next
    // tag and ending in CR LF, which the final empty string in expected supplies.
    QCOMPARE(help_lookup(help_, name), std::optional<QString>(expected));
    QCOMPARE(help_message(help_, name), expected);
}

void TestHelpText::c11x5Entries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("range");
    QTest::newRow("前二直选") << "11选5前二直选说明"
                              << "2---109注";
    QTest::newRow("前三直选") << "11选5前三直选说明"
                              << "2---989注";
    QTest::newRow("组选") << "11选5前三/任选三组选说明"
                          << "2---164注";
    QTest::newRow("任选四") << "11选5任选四说明"
                            << "2---329注";
    QTest::newRow("任选五") << "11选5任选五说明"
                            << "2---461注";
}

void TestHelpText::c11x5Entries()
{
    QFETCH(QString, name);
    QFETCH(QString, range);
    const std::optional<QString> message = help_lookup(help_, name);
    QVERIFY(message);
    // The tag line is followed by an empty line, and only then by the entry's own text.
    QVERIFY(message->startsWith(QStringLiteral("[*") + name + QStringLiteral("*]\r\n\r\n")));
    QVERIFY(message->endsWith(QStringLiteral("\r\n")));
    QVERIFY(message->contains(range));
    QVERIFY(message->contains(QStringLiteral("不支持中奖查询")));
    // Only this entry: no other tag leaks in.
    QCOMPARE(message->count(QStringLiteral("[*")), 1);
}

void TestHelpText::namesWithoutEntry_data()
{
    // Each row tries a way a name could partly match a tag; the name must equal the whole text
    // between [* and *], so prefixes, extensions and inner parts all miss.
    QTest::addColumn<QString>("name");
    QTest::newRow("empty, though empty-named entries exist") << "";
    QTest::newRow("start of a longer name") << "PK10前二直选中奖查";
    QTest::newRow("longer than a name") << "PK10前二直选中奖查询啊";
    QTest::newRow("inside a name") << "前二直选";
    QTest::newRow("unknown") << "PK10前七直选中奖查询";
}

void TestHelpText::namesWithoutEntry()
{
    QFETCH(QString, name);
    QVERIFY(!help_lookup(help_, name));
    // On a miss, help_message falls back to a fixed notice rather than an empty string.
    QCOMPARE(help_message(help_, name), QStringLiteral("没有找到此说明数据"));
    // kHelpTitle is UTF-16 data, and decoding it must give the expected title text.
    QCOMPARE(QString::fromUtf16(kHelpTitle), QStringLiteral("温馨提示"));
}

void TestHelpText::tagRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The message is the tag, a CR LF, then everything after the tag up to the cut: [*a*] + CR LF
    // + CR LF x CR LF, stopping before [*end*].
    QTest::newRow("cut at the end tag") << "head\r\n[*a*]\r\nx\r\n[*end*]\r\n\r\n[*b*]\r\ny\r\n[*end*]\r\n"
                                        << "a"
                                        << "[*a*]\r\n\r\nx\r\n";
    // With no [*end*] after it, entry b runs to the end of the text.
    QTest::newRow("no end tag: to the end") << "head\r\n[*a*]\r\nx\r\n[*end*]\r\n\r\n[*b*]\r\ny\r\n"
                                            << "b"
                                            << "[*b*]\r\n\r\ny\r\n";
    // A second [*c*] ends the first entry just as [*end*] would.
    QTest::newRow("cut at the same tag again") << "head\r\n[*c*]\r\none\r\n[*c*]\r\ntwo\r\n[*end*]\r\n"
                                               << "c"
                                               << "[*c*]\r\n\r\none\r\n";
    // Lookup stops at the first [*d*], so the second entry is never reached.
    QTest::newRow("first occurrence wins") << "head\r\n[*d*]\r\nfirst\r\n[*end*]\r\n[*d*]\r\nsecond\r\n[*end*]\r\n"
                                           << "d"
                                           << "[*d*]\r\n\r\nfirst\r\n";
    // With nothing after the tag the body is empty, so the message is just the tag plus CR LF.
    QTest::newRow("entry at the very end") << "[*e*]"
                                           << "e"
                                           << "[*e*]\r\n";
}

void TestHelpText::tagRules()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, message);
    // Only help_message is checked here; these texts exist to pin where an entry starts and where
    // it stops.
    QCOMPARE(help_message(text, name), message);
}

QTEST_GUILESS_MAIN(TestHelpText)
#include "test_help_text.moc"
