/*
 * Parses the program's command line with QCommandLineParser after taking out the options Qt's
 * application object reads, and turns the result into a CommandLine: an action, the text to print
 * and two flags. command_line_answer_early builds a bare QCoreApplication so help, version and
 * refusals are answered without a window system, and command_line_answer prints the reply and
 * gives the exit code. The one Qt option table serves both the filtering and the extra section of
 * --help-all, so a row added to it is accepted and listed at once.
 */
#include "settings/command_line.h"

#include "online/online_config.h"
#include "platform/qt_translation.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// "--server-primary" without its dashes.
QString optionName(const char *withDashes)
{
    return QString::fromLatin1(withDashes).mid(2);
}

// The options QGuiApplication and QApplication read from the command line
// themselves; a desktop entry, a launcher or a user may pass any of them.
struct QtOption {
    const char *name; // with one dash; Qt takes two as well
    bool takesValue;
    const char *help;
};

// Names are matched exactly after at most one dash is dropped, so "-platform", "--platform" and
// "-platform=xcb" all find the first row; an option missing here reaches QCommandLineParser and is
// refused as unknown.
constexpr QtOption kQtOptions[] = {
    {"-platform", true, "窗口系统插件（如 xcb、wayland、offscreen、windows）"},
    {"-platformpluginpath", true, "窗口系统插件所在的文件夹"},
    {"-platformtheme", true, "平台主题"},
    {"-plugin", true, "再加载一个插件"},
    {"-qwindowgeometry", true, "第一个窗口的位置和大小（宽x高+左+上）"},
    {"-geometry", true, "同 -qwindowgeometry（X11）"},
    {"-qwindowicon", true, "窗口图标"},
    {"-qwindowtitle", true, "第一个窗口的标题"},
    {"-title", true, "同 -qwindowtitle（X11）"},
    {"-display", true, "X11 显示"},
    {"-session", true, "恢复会话"},
    {"-style", true, "界面样式"},
    {"-stylesheet", true, "样式表文件"},
    {"-reverse", false, "从右到左的布局"},
    {"-widgetcount", false, "退出时报告还有多少控件"},
    {"-nograb", false, "不抓取鼠标和键盘（调试用）"},
    {"-dograb", false, "照常抓取鼠标和键盘"},
    {"-sync", false, "同步的 X11 调用（调试用）"},
    {"-testability", false, "加载测试插件"},
    {"-qmljsdebugger", true, "QML 调试器端口（写成 -qmljsdebugger=...）"},
};

// The Qt option `argument` names (one dash or two, "=value" or not), or
// null.
const QtOption *qtOption(QStringView argument, bool *valueAttached)
{
    // Two dashes become one, so both spellings compare against the one-dash names of the table;
    // "--style=Fusion" is read as "-style" with its value attached.
    if (argument.startsWith(u"--"))
        argument = argument.mid(1);
    const qsizetype equals = argument.indexOf(u'=');
    *valueAttached = equals >= 0;
    const QStringView name = equals >= 0 ? argument.left(equals) : argument;
    for (const QtOption &option : kQtOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

QString qtOptionsHelp()
{
    QString text = QStringLiteral("\nQt 的选项（交给 Qt 处理）：\n");
    for (const QtOption &option : kQtOptions) {
        QString left = u"  "_s + QLatin1String(option.name);
        // -qmljsdebugger gets no "<值>" because its value must be attached with "=", as its help
        // says.
        if (option.takesValue && QLatin1String(option.name) != QLatin1String("-qmljsdebugger"))
            left += u" <值>"_s;
        // A Chinese character takes two columns in a terminal.
        const qsizetype wide = std::count_if(left.cbegin(), left.cend(), [](QChar c) { return c.unicode() >= 0x2e80; });
        // Each wide character shortens the padding by one: "  -platform <值>" is 15 characters with
        // one wide, so it is padded to 29 characters, which fill 30 columns like the other rows.
        text += left.leftJustified(30 - wide) + QString::fromUtf8(option.help) + u'\n';
    }
    return text;
}

QString refusal(const QString &what)
{
    return what + u'\n' + QStringLiteral("可用的选项见 --help。") + u'\n';
}

} // namespace

QStringList command_line_without_qt_options(const QStringList &arguments)
{
    QStringList kept;
    kept.reserve(arguments.size());
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        bool valueAttached = false;
        // Index 0 is the program name and is always kept; only arguments that start with a dash
        // are looked up.
        const QtOption *option = i > 0 && argument.startsWith(u'-') ? qtOption(argument, &valueAttached) : nullptr;
        if (!option) {
            kept.append(argument);
            // Everything after "--" is an argument, never an option.
            if (i > 0 && argument == u"--"_s) {
                kept += arguments.mid(i + 1);
                break;
            }
            continue;
        }
        // A value given as the next argument is dropped with its option: "-platform offscreen"
        // loses both, "-platform=offscreen" one. When such an option is the last argument, the
        // step runs past the end and the loop stops.
        if (option->takesValue && !valueAttached)
            ++i; // its value, as Qt takes it
    }
    return kept;
}

CommandLine command_line_parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-bogus" is one unknown option, as Qt reads "-platform", not six.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Qimora随机出号软件 %1").arg(QStringLiteral(QIMORA_VERSION)));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption({optionName(kPrimaryOption),
                      QStringLiteral("服务器主地址（代替环境变量 %1 和内置地址）").arg(QLatin1String(kPrimaryEnv)),
                      QStringLiteral("URL")});
    parser.addOption({optionName(kFallbackOption),
                      QStringLiteral("服务器备用地址（代替环境变量 %1 和内置地址）").arg(QLatin1String(kFallbackEnv)),
                      QStringLiteral("URL")});
    const QCommandLineOption log(
        QString::fromLatin1(kLogOption),
        QStringLiteral("在支持日志（%1）中记录调试信息，用于查找网络、复制、保存和导出失败的原因")
            .arg(QStringLiteral("qimora.log")));
    parser.addOption(log);
    QCommandLineOption markers(QString::fromLatin1(kStartupMarkersOption));
    markers.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(markers);

    CommandLine out;
    // Errors are handled before help, so "--help --bogus" is refused rather than answered.
    if (!parser.parse(command_line_without_qt_options(arguments))) {
        out.action = CommandLine::Action::Refuse;
        const QStringList unknown = parser.unknownOptionNames();
        out.reply = refusal(!unknown.isEmpty() ? QStringLiteral("未知的选项：%1").arg(unknown.join(u"，"_s))
                                               : QStringLiteral("选项用法不对：%1").arg(parser.errorText()));
        return out;
    }
    // The program takes no positional arguments, so any that are left, including those after "--",
    // are refused.
    if (!parser.positionalArguments().isEmpty()) {
        out.action = CommandLine::Action::Refuse;
        out.reply = refusal(QStringLiteral("多余的参数：%1").arg(parser.positionalArguments().join(u' ')));
        return out;
    }
    // help-all is registered by addHelpOption beside help; it is checked first and appends the
    // table of Qt's options that the filter let through.
    if (parser.isSet(QStringLiteral("help-all"))) {
        out.action = CommandLine::Action::HelpAll;
        out.reply = parser.helpText() + qtOptionsHelp();
    } else if (parser.isSet(help)) {
        out.action = CommandLine::Action::Help;
        out.reply = parser.helpText();
    } else if (parser.isSet(version)) {
        out.action = CommandLine::Action::Version;
        out.reply = QStringLiteral("qimora %1\n").arg(QStringLiteral(QIMORA_VERSION));
    }
    out.startupMarkers = parser.isSet(markers);
    out.debugLog = parser.isSet(log);
    return out;
}

int command_line_answer(const CommandLine &commandLine)
{
    // Converted to the local 8-bit encoding so the Chinese text comes out in the terminal's
    // encoding.
    const QByteArray text = commandLine.reply.toLocal8Bit();
    std::FILE *to = commandLine.action == CommandLine::Action::Refuse ? stderr : stdout;
    std::fputs(text.constData(), to);
    std::fflush(to);
    return commandLine.action == CommandLine::Action::Refuse ? 1 : 0;
}

int command_line_answer_early(int argc, char *argv[])
{
    // The application object must exist before QCoreApplication::arguments() and the version
    // option can be used; it is destroyed on return, so the caller builds its own application
    // afterwards.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(QIMORA_VERSION));
    qt_translation_install();
    const CommandLine commandLine = command_line_parse(QCoreApplication::arguments());
    if (commandLine.action != CommandLine::Action::Run)
        return command_line_answer(commandLine);
    return -1;
}
