// The command line: the server options, --log and the benchmark's hidden
// option start the program, --help and --version answer, anything else is
// refused.
#include "settings/command_line.h"

#include <QtTest>

using Action = CommandLine::Action;
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void helpHidesTheBenchmarkOption();
    void logOption_data();
    void logOption();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program name
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("markers");
    QTest::addColumn<QString>("replyHas");

    const QString version = QStringLiteral("qimora " QIMORA_VERSION "\n");
    QTest::newRow("nothing") << QStringList() << Action::Run << false << QString();
    QTest::newRow("server options") << QStringList{"--server-primary", "http://a/", "--server-fallback=http://b/"}
                                    << Action::Run << false << QString();
    QTest::newRow("empty server value") << QStringList{"--server-primary="} << Action::Run << false << QString();
    QTest::newRow("benchmark markers") << QStringList{"--startup-markers", "--server-primary", "http://127.0.0.1:1/"}
                                       << Action::Run << true << QString();
    QTest::newRow("help") << QStringList{"--help"} << Action::Help << false << "--server-fallback";
    QTest::newRow("short help") << QStringList{"-h"} << Action::Help << false << "--server-primary";
    QTest::newRow("version") << QStringList{"--version"} << Action::Version << false << version;
    QTest::newRow("unknown option") << QStringList{"--server-primari", "http://a/"} << Action::Refuse << false
                                    << "server-primari";
    QTest::newRow("value missing") << QStringList{"--server-primary"} << Action::Refuse << false << "server-primary";
    QTest::newRow("stray argument") << QStringList{"list.txt"} << Action::Refuse << false << "list.txt";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(bool, markers);
    QFETCH(QString, replyHas);

    const CommandLine parsed = command_line_parse(QStringList{"qimora"} + arguments);
    QCOMPARE(parsed.action, action);
    QCOMPARE(parsed.startupMarkers, markers);
    if (action == Action::Version)
        QCOMPARE(parsed.reply, replyHas);
    else if (action == Action::Run)
        QVERIFY(parsed.reply.isEmpty());
    else
        QVERIFY2(parsed.reply.contains(replyHas), qPrintable(parsed.reply));
    if (action == Action::Refuse)
        QVERIFY(parsed.reply.contains(QStringLiteral("--help")));
}

void TestCommandLine::helpHidesTheBenchmarkOption()
{
    const QString help = command_line_parse({"qimora", "--help"}).reply;
    QVERIFY(help.contains(QStringLiteral("--version")));
    QVERIFY(!help.contains(QStringLiteral("startup-markers")));
}

void TestCommandLine::logOption_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program name
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("debugLog");
    QTest::newRow("absent") << QStringList{"--server-primary", "http://a/"} << Action::Run << false;
    QTest::newRow("alone") << QStringList{"--log"} << Action::Run << true;
    QTest::newRow("with others") << QStringList{"--server-fallback=http://b/", "--log", "--startup-markers"}
                                 << Action::Run << true;
    QTest::newRow("takes no value") << QStringList{"--log=debug"} << Action::Refuse << false;
    QTest::newRow("misspelt") << QStringList{"--logs"} << Action::Refuse << false;
}

void TestCommandLine::logOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(bool, debugLog);
    const CommandLine parsed = command_line_parse(QStringList{"qimora"} + arguments);
    QCOMPARE(parsed.action, action);
    QCOMPARE(parsed.debugLog, debugLog);

    // --help names it, in the words of the other options.
    const QString help = command_line_parse({"qimora", "--help"}).reply;
    QVERIFY2(help.contains(QStringLiteral("--log")), qPrintable(help));
    QVERIFY2(help.contains(QStringLiteral("调试信息")), qPrintable(help));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
