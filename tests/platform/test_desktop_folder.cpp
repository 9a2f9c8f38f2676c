#include "platform/desktop_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The desktop is where the user's XDG configuration puts it, also when that
// is not an existing folder, so that a failed export can say where it looked.
class TestDesktopFolder : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    void configure(const QString &desktopLine)
    {
        const QString config = dir_.filePath(u"config"_s);
        QVERIFY(QDir().mkpath(config));
        QFile file(config + u"/user-dirs.dirs");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(desktopLine.toUtf8() + "\n");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        // The fallback ($HOME/Desktop) must not exist either.
        qputenv("HOME", QFile::encodeName(dir_.filePath(u"home"_s)));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void location_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("create"); // made as a folder, or as a file when it ends in "!"
        QTest::addColumn<QString>("expected");
        QTest::addRow("configured folder") << "XDG_DESKTOP_DIR=\"$HOME/桌面\""
                                           << "home/桌面"
                                           << "home/桌面";
        QTest::addRow("folder missing") << "XDG_DESKTOP_DIR=\"$HOME/gone\""
                                        << ""
                                        << "home/gone";
        QTest::addRow("a file, not a folder") << "XDG_DESKTOP_DIR=\"$HOME/file\""
                                              << "home/file!"
                                              << "home/file";
    }
    void location()
    {
#ifdef Q_OS_WIN
        QSKIP("on Windows the desktop is the shell's Desktop folder, not the XDG user-dirs setting");
#endif
        QFETCH(QString, line);
        QFETCH(QString, create);
        QFETCH(QString, expected);
        configure(line);
        if (create.endsWith(u'!')) {
            QVERIFY(QDir().mkpath(dir_.filePath(u"home"_s)));
            QFile file(dir_.filePath(create.chopped(1)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (!create.isEmpty()) {
            QVERIFY(QDir().mkpath(dir_.filePath(create)));
        }
        XdgDesktopFolder desktop;
        QCOMPARE(desktop.path(), expected.isEmpty() ? QString() : dir_.filePath(expected));
    }
};

QTEST_GUILESS_MAIN(TestDesktopFolder)
#include "test_desktop_folder.moc"
