// The command line: the server options, --log, Qt's own options and the
// benchmark's hidden option start the program, --help, --help-all and
// --version answer, anything else is refused, in Chinese, before the program
// needs a display.
#include "settings/command_line.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using Action = CommandLine::Action;
// Registers Action as a metatype so that QTest::addColumn<Action> and QFETCH can carry it in the
// data rows.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each *_data slot fills a table of rows, and QtTest runs the slot of the same name once for
    // each row.
    void parse_data();
    void parse();
    void helpHidesTheBenchmarkOption();
    void logOption_data();
    void logOption();
    void qtOptionsLeaveTheRest_data();
    void qtOptionsLeaveTheRest();
    void programAnswersWithoutADisplay_data();
    void programAnswersWithoutADisplay();
};

// Each row gives the arguments, the action expected, whether the startup-markers flag is set, and
// text the reply must hold.
void TestCommandLine::parse_data()
{
    // The program name is left out here; parse() puts "qimora" in front of these arguments.
    QTest::addColumn<QStringList>("arguments"); // after the program name
    QTest::addColumn<Action>("action");
    // Only the row that passes --startup-markers expects this flag to be true.
    QTest::addColumn<bool>("markers");
    // For Version this is the whole reply. For Help, HelpAll and Refuse it only has to appear
    // somewhere in the reply. For Run it is unused, because the reply must be empty.
    QTest::addColumn<QString>("replyHas");

    // QIMORA_VERSION is joined to the surrounding literals by the preprocessor. The version reply
    // must equal this string exactly, including the final newline.
    const QString version = QStringLiteral("qimora " QIMORA_VERSION "\n");
    QTest::newRow("nothing") << QStringList() << Action::Run << false << QString();
    QTest::newRow("server options") << QStringList{u"--server-primary"_s, u"http://a/"_s,
                                                   u"--server-fallback=http://b/"_s}
                                    << Action::Run << false << QString();
    // An empty value after "=" is still accepted. Compare the "value missing" row, where a
    // value-taking option with no value at all is refused.
    QTest::newRow("empty server value") << QStringList{u"--server-primary="_s} << Action::Run << false << QString();
    // The hidden option is accepted together with the ordinary ones and sets startupMarkers. The
    // program still runs.
    QTest::newRow("benchmark markers") << QStringList{u"--startup-markers"_s, u"--server-primary"_s,
                                                      u"http://127.0.0.1:1/"_s}
                                       << Action::Run << true << QString();
    QTest::newRow("help") << QStringList{u"--help"_s} << Action::Help << false << "--server-fallback";
    QTest::newRow("short help") << QStringList{u"-h"_s} << Action::Help << false << "--server-primary";
    QTest::newRow("version") << QStringList{u"--version"_s} << Action::Version << false << version;
    // A misspelt option is refused, and the reply names it as typed, without its dashes.
    QTest::newRow("unknown option") << QStringList{u"--server-primari"_s, u"http://a/"_s} << Action::Refuse << false
                                    << "server-primari";
    QTest::newRow("value missing") << QStringList{u"--server-primary"_s} << Action::Refuse << false << "server-primary";
    // A bare positional argument is refused, and the reply names it.
    QTest::newRow("stray argument") << QStringList{u"list.txt"_s} << Action::Refuse << false << "list.txt";
    // --help-all answers with text that includes Qt's own options, such as -platform.
    QTest::newRow("help-all") << QStringList{u"--help-all"_s} << Action::HelpAll << false << "-platform";
    QTest::newRow("unknown option, in Chinese")
        << QStringList{u"--bogus"_s} << Action::Refuse << false << "未知的选项：bogus";
    // Qt's options in several forms are all accepted alongside --log: a separate value, a value
    // attached with "=", a flag, and a double-dash name.
    QTest::newRow("Qt's options") << QStringList{u"-platform"_s, u"offscreen"_s,         u"--style=Fusion"_s,
                                                 u"-reverse"_s,  u"--qwindowgeometry"_s, u"800x600+0+0"_s,
                                                 u"--log"_s}
                                  << Action::Run << false << QString();
    // Stripping a known Qt option does not hide a later unknown one. The single-dash "-bogus" is
    // still refused.
    QTest::newRow("Qt option, then unknown")
        << QStringList{u"-platform"_s, u"offscreen"_s, u"-bogus"_s} << Action::Refuse << false << "bogus";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(bool, markers);
    QFETCH(QString, replyHas);

    // The parser is handed a full argument list with the program name first, as the process
    // receives it.
    const CommandLine parsed = command_line_parse(QStringList{u"qimora"_s} + arguments);
    QCOMPARE(parsed.action, action);
    QCOMPARE(parsed.startupMarkers, markers);
    // The version reply is compared whole, a run must produce no reply at all, and help or refusal
    // replies only need to contain the row's text.
    if (action == Action::Version)
        QCOMPARE(parsed.reply, replyHas);
    else if (action == Action::Run)
        QVERIFY(parsed.reply.isEmpty());
    else
        QVERIFY2(parsed.reply.contains(replyHas), qPrintable(parsed.reply));
    // Every refusal also points the user to --help.
    if (action == Action::Refuse)
        QVERIFY(parsed.reply.contains(QStringLiteral("--help")));
}

// The benchmark option is accepted (see the "benchmark markers" row), but the help text must not
// reveal it while still listing the public options.
void TestCommandLine::helpHidesTheBenchmarkOption()
{
    const QString help = command_line_parse({u"qimora"_s, u"--help"_s}).reply;
    QVERIFY(help.contains(QStringLiteral("--version")));
    QVERIFY(!help.contains(QStringLiteral("startup-markers")));
}

// --log is a plain flag: a value attached to it, or a near spelling, is refused, and then debugLog
// stays false.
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
    // debugLog is true only in the rows where --log was accepted.
    QCOMPARE(parsed.debugLog, debugLog);

    // --help names it, in the words of the other options.
    const QString help = command_line_parse({u"qimora"_s, u"--help"_s}).reply;
    // The help check runs again for every row, whatever that row's arguments were.
    QVERIFY2(help.contains(QStringLiteral("--log")), qPrintable(help));
    QVERIFY2(help.contains(QStringLiteral("调试信息")), qPrintable(help));
}

// Each row gives an argument list and what command_line_without_qt_options must leave of it once
// Qt's options and their values are gone.
void TestCommandLine::qtOptionsLeaveTheRest_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program name
    QTest::addColumn<QStringList>("kept");
    // A value given as the next argument is removed together with its option, so two entries go
    // and --log stays.
    QTest::newRow("value apart") << QStringList{u"-platform"_s, u"xcb"_s, u"--log"_s} << QStringList{u"--log"_s};
    QTest::newRow("two dashes, value attached")
        << QStringList{u"--style=Fusion"_s, u"--version"_s} << QStringList{u"--version"_s};
    // -reverse takes no value, so the argument after it is kept.
    QTest::newRow("flag") << QStringList{u"-reverse"_s, u"x"_s} << QStringList{u"x"_s};
    // A value that looks like an option is still the option's value.
    QTest::newRow("value like an option") << QStringList{u"-display"_s, u"--log"_s} << QStringList();
    // A value-taking Qt option at the very end, with nothing after it, is still removed.
    QTest::newRow("missing value at the end") << QStringList{u"--log"_s, u"-platform"_s} << QStringList{u"--log"_s};
    // Nothing after "--" is treated as an option, and "--" itself is kept.
    QTest::newRow("after --") << QStringList{u"--"_s, u"-platform"_s, u"x"_s}
                              << QStringList{u"--"_s, u"-platform"_s, u"x"_s};
    // Matching is on whole option names, so names that only start like Qt's stay.
    QTest::newRow("near names stay") << QStringList{u"-platforms"_s, u"--styles"_s}
                                     << QStringList{u"-platforms"_s, u"--styles"_s};
}

void TestCommandLine::qtOptionsLeaveTheRest()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, kept);
    // The program name goes in first and must come out first, untouched.
    QCOMPARE(command_line_without_qt_options(QStringList{u"qimora"_s} + arguments), QStringList{u"qimora"_s} + kept);
}

// Refusals exit with 1 and write to stderr; answers exit with 0 and write to stdout. An empty
// expected text matches any output, because contains() of an empty string is true.
void TestCommandLine::programAnswersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutHas");
    QTest::addColumn<QString>("stderrHas");
    QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << 1 << QString() << u"未知的选项：bogus"_s;
    QTest::newRow("stray argument") << QStringList{u"list.txt"_s} << 1 << QString() << u"多余的参数：list.txt"_s;
    QTest::newRow("help-all") << QStringList{u"--help-all"_s} << 0 << u"-platform"_s << QString();
    QTest::newRow("Qt option then version")
        << QStringList{u"-platform"_s, u"xcb"_s, u"--version"_s} << 0 << u"qimora " QIMORA_VERSION ""_s << QString();
}

// The program itself, with no display and no platform named: an answer or a
// refusal comes before Qt would look for a window system (and abort), and
// before anything is fetched.
void TestCommandLine::programAnswersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutHas);
    QFETCH(QString, stderrHas);

    // Starting from the current environment, the variables that would give Qt a display or name a
    // platform are removed. Any attempt to open a window then fails.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // Servers that would answer nothing: a fetch would show as a delay, and
    // none may happen before the options are accepted.
    env.insert(u"QIMORA_SERVER_PRIMARY"_s, u"http://127.0.0.1:1/"_s);
    env.insert(u"QIMORA_SERVER_FALLBACK"_s, u"http://127.0.0.1:1/"_s);
    QProcess program;
    program.setProcessEnvironment(env);
    // QIMORA_EXE is the path of the built program. QProcess supplies argv[0] itself, so only the
    // arguments are passed.
    program.start(QStringLiteral(QIMORA_EXE), arguments);
    // A start failure or a hang past 60 seconds fails the test here, and errorString explains why.
    QVERIFY2(program.waitForFinished(60000), qPrintable(program.errorString()));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // A program that aborts, for example when Qt finds no window system, ends with CrashExit and
    // fails this comparison before the exit code is looked at.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(err));
    QVERIFY2(out.contains(stdoutHas), qPrintable(out));
    QVERIFY2(err.contains(stderrHas), qPrintable(err));
}

// Builds main() on QCoreApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
