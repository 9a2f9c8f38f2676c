#include "online/online_config.h"
#include "platform/qt_translation.h"
#include "platform/startup_heap.h"
#include "platform/support_log.h"
#include "platform/user_folders.h"
#include "platform_qt/qt_service_set.h"
#include "settings/command_line.h"
#include "settings/ini_store.h"
#include "widgets/app_icon.h"
#include "widgets/program_font.h"
#include "window/fmain.h"
#include "window/startup.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>

namespace {

// The start-up benchmark times these lines ("shown", "painted", "usable")
// from the moment it started us.
void marker(const char *what)
{
    std::fprintf(stdout, "qimora: %s\n", what);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (const int code = command_line_answer_early(argc, argv); code >= 0)
        return code;
    startup_heap_reserve();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qimora"));
    QApplication::setApplicationVersion(QStringLiteral(QIMORA_VERSION));
    qt_translation_install();
    const CommandLine commandLine = command_line_parse(QCoreApplication::arguments());
    if (commandLine.action != CommandLine::Action::Run)
        return command_line_answer(commandLine);
    support_log_install(support_log_folder());
    if (commandLine.debugLog)
        support_log_enable_debug();
    // Ties the window to its menu entry (and icon) on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.qimora.Qimora"));
    // A style that paints buttons in their own back colour.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The CJK font the layout was drawn for, shipped with the program.
    program_font::ensure_loaded();
    QApplication::setFont(program_font::window_font());
    const bool markers = commandLine.startupMarkers;

    const QString programDir = QCoreApplication::applicationDirPath();
    const ProgramPlace place =
        is_system_location(programDir, system_install_roots()) ? ProgramPlace::System : ProgramPlace::Portable;
    QtServiceSet services(settings_file_path(programDir, user_settings_folder(), place));

    fmain window(services.services(), nullptr, fmain::PageBuild::FrontFirst);
    // --server-primary / --server-fallback, else QIMORA_SERVER_PRIMARY /
    // QIMORA_SERVER_FALLBACK, else the built-in bases.
    window.startup().setServerBases(online_config_load());
    // Closing the window ends the program there and then.
    window.setQuit([] { QCoreApplication::exit(0); });
    services.setWindow(&window);
    if (markers) {
        QObject::connect(&window, &fmain::startupFinished, &window, [] {
            marker("usable");
            QCoreApplication::exit(0);
        });
    }
    // Decoding the icon's images is not worth holding up the first frame;
    // "qimora: painted" tells the start-up benchmark the frame is done.
    QObject::connect(&window, &fmain::firstFramePainted, &window, [markers, &window] {
        if (markers)
            marker("painted");
        QApplication::setWindowIcon(app_icon());
        // After the two other pages, which are built once this frame is out.
        QTimer::singleShot(0, &window, [] { startup_heap_release(); });
    });
    window.show();
    if (markers)
        marker("shown");
    return app.exec();
}
