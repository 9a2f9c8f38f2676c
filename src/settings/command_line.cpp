#include "settings/command_line.h"

#include "online/online_config.h"
#include "platform/qt_translation.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

// "--server-primary" without its dashes.
QString optionName(const char *withDashes)
{
    return QString::fromLatin1(withDashes).mid(2);
}

} // namespace

CommandLine command_line_parse(const QStringList &arguments)
{
    QCommandLineParser parser;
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
    if (!parser.parse(arguments)) {
        out.action = CommandLine::Action::Refuse;
        out.reply = parser.errorText() + u'\n' + QStringLiteral("可用的选项见 --help。") + u'\n';
        return out;
    }
    if (!parser.positionalArguments().isEmpty()) {
        out.action = CommandLine::Action::Refuse;
        out.reply = QStringLiteral("多余的参数：%1").arg(parser.positionalArguments().join(u' ')) + u'\n' +
                    QStringLiteral("可用的选项见 --help。") + u'\n';
        return out;
    }
    if (parser.isSet(help)) {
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
    const QByteArray text = commandLine.reply.toLocal8Bit();
    std::FILE *to = commandLine.action == CommandLine::Action::Refuse ? stderr : stdout;
    std::fputs(text.constData(), to);
    std::fflush(to);
    return commandLine.action == CommandLine::Action::Refuse ? 1 : 0;
}

int command_line_answer_early(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(QIMORA_VERSION));
    qt_translation_install();
    const CommandLine commandLine = command_line_parse(QCoreApplication::arguments());
    if (commandLine.action == CommandLine::Action::Help || commandLine.action == CommandLine::Action::Version)
        return command_line_answer(commandLine);
    return -1;
}
