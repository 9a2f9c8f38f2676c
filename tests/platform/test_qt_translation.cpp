// Qt's own texts in Chinese: qtbase_zh_CN is taken from Qt's translations
// folder, else from "translations" beside the program.
#include "platform/qt_translation.h"

#include <QtTest>

class TestQtTranslation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstFolderThatHasIt();
    void nothingFound();
    void installedForTheApplication();

private:
    // Qt's own translations folder. This is the first entry qt_translation_dirs gives when no
    // program folder is passed.
    QString qtDir_;
    // Stands for the program's folder. initTestCase gives it a translations subfolder that holds a
    // copy of Qt's file.
    QTemporaryDir appDir_;
};

void TestQtTranslation::initTestCase()
{
    // This is only a valid check because Qt's own folder really holds qtbase_zh_CN.qm, which the
    // next line requires.
    qtDir_ = qt_translation_dirs(QString()).first();
    QVERIFY2(QFile::exists(qtDir_ + QStringLiteral("/qtbase_zh_CN.qm")), qPrintable(qtDir_));
    QVERIFY(appDir_.isValid());
    QVERIFY(QDir(appDir_.path()).mkdir(QStringLiteral("translations")));
    QVERIFY(QFile::copy(qtDir_ + QStringLiteral("/qtbase_zh_CN.qm"),
                        appDir_.filePath(QStringLiteral("translations/qtbase_zh_CN.qm"))));
}

void TestQtTranslation::firstFolderThatHasIt()
{
    const QStringList dirs = qt_translation_dirs(appDir_.path());
    // When a program folder is given, the list has two entries, and the second is that folder's
    // translations subfolder.
    QCOMPARE(dirs.size(), 2);
    QCOMPARE(dirs.at(1), appDir_.filePath(QStringLiteral("translations")));

    QTranslator fromQt;
    // Both folders hold the file, so the first folder in the list, Qt's, must win.
    QCOMPARE(QFileInfo(qt_translation_load(fromQt, dirs)).absolutePath(), QDir(qtDir_).absolutePath());

    // As in the Windows package, where Qt's own folder does not exist.
    QTranslator besideProgram;
    const QString loaded =
        qt_translation_load(besideProgram, {appDir_.filePath(QStringLiteral("no-such-folder")), dirs.at(1)});
    QCOMPARE(loaded, appDir_.filePath(QStringLiteral("translations/qtbase_zh_CN.qm")));
    // The loaded translator now yields the Chinese text for OK.
    QCOMPARE(besideProgram.translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
}

void TestQtTranslation::nothingFound()
{
    QTranslator translator;
    // An empty folder name and a folder with no .qm directly inside both give nothing. The file
    // only sits one level down, in translations.
    QVERIFY(qt_translation_load(translator, {QString(), appDir_.path()}).isEmpty());
    QVERIFY(translator.isEmpty());
}

void TestQtTranslation::installedForTheApplication()
{
    // The earlier tests only load into local translators. So before install the application still
    // translates nothing, and afterwards it must.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("OK"));
    QVERIFY(!qt_translation_install().isEmpty());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
}

QTEST_GUILESS_MAIN(TestQtTranslation)
#include "test_qt_translation.moc"
