// The command line: the server options, --log and the benchmark's hidden
// option start the program, --help and --version answer, anything else is
// refused.
#include "settings/command_line.h"

#include <QtTest>

using namespace Qt::StringLiterals;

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
    QTest::newRow("server options") << QStringList{u"--server-primary"_s, u"http://a/"_s,
                                                   u"--server-fallback=http://b/"_s}
                                    << Action::Run << false << QString();
    QTest::newRow("empty server value") << QStringList{u"--server-primary="_s} << Action::Run << false << QString();
    QTest::newRow("benchmark markers") << QStringList{u"--startup-markers"_s, u"--server-primary"_s,
                                                      u"http://127.0.0.1:1/"_s}
                                       << Action::Run << true << QString();
    QTest::newRow("help") << QStringList{u"--help"_s} << Action::Help << false << "--server-fallback";
    QTest::newRow("short help") << QStringList{u"-h"_s} << Action::Help << false << "--server-primary";
    QTest::newRow("version") << QStringList{u"--version"_s} << Action::Version << false << version;
    QTest::newRow("unknown option") << QStringList{u"--server-primari"_s, u"http://a/"_s} << Action::Refuse << false
                                    << "server-primari";
    QTest::newRow("value missing") << QStringList{u"--server-primary"_s} << Action::Refuse << false << "server-primary";
    QTest::newRow("stray argument") << QStringList{u"list.txt"_s} << Action::Refuse << false << "list.txt";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(bool, markers);
    QFETCH(QString, replyHas);

    const CommandLine parsed = command_line_parse(QStringList{u"qimora"_s} + arguments);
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
    const QString help = command_line_parse({u"qimora"_s, u"--help"_s}).reply;
    QVERIFY(help.contains(QStringLiteral("--version")));
    QVERIFY(!help.contains(QStringLiteral("startup-markers")));
}

void TestCommandLine::logOption_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program name
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("debugLog");
    QTest::newRow("absent") << QStringList{u"--server-primary"_s, u"http://a/"_s} << Action::Run << false;
    QTest::newRow("alone") << QStringList{u"--log"_s} << Action::Run << true;
    QTest::newRow("with others") << QStringList{u"--server-fallback=http://b/"_s, u"--log"_s, u"--startup-markers"_s}
                                 << Action::Run << true;
    QTest::newRow("takes no value") << QStringList{u"--log=debug"_s} << Action::Refuse << false;
    QTest::newRow("misspelt") << QStringList{u"--logs"_s} << Action::Refuse << false;
}

void TestCommandLine::logOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(bool, debugLog);
    const CommandLine parsed = command_line_parse(QStringList{u"qimora"_s} + arguments);
    QCOMPARE(parsed.action, action);
    QCOMPARE(parsed.debugLog, debugLog);

    // --help names it, in the words of the other options.
    const QString help = command_line_parse({u"qimora"_s, u"--help"_s}).reply;
    QVERIFY2(help.contains(QStringLiteral("--log")), qPrintable(help));
    QVERIFY2(help.contains(QStringLiteral("调试信息")), qPrintable(help));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
