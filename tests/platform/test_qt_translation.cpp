// Qt's own texts in Chinese: qtbase_zh_CN is taken from Qt's translations
// folder, else from "translations" beside the program.
#include "platform/qt_translation.h"

#include <QtTest>

class QtTranslationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstFolderThatHasIt();
    void nothingFound();
    void installedForTheApplication();

private:
    QString m_qtDir;
    QTemporaryDir m_appDir;
};

void QtTranslationTest::initTestCase()
{
    m_qtDir = qt_translation_dirs(QString()).first();
    QVERIFY2(QFile::exists(m_qtDir + QStringLiteral("/qtbase_zh_CN.qm")), qPrintable(m_qtDir));
    QVERIFY(m_appDir.isValid());
    QVERIFY(QDir(m_appDir.path()).mkdir(QStringLiteral("translations")));
    QVERIFY(QFile::copy(m_qtDir + QStringLiteral("/qtbase_zh_CN.qm"),
                        m_appDir.filePath(QStringLiteral("translations/qtbase_zh_CN.qm"))));
}

void QtTranslationTest::firstFolderThatHasIt()
{
    const QStringList dirs = qt_translation_dirs(m_appDir.path());
    QCOMPARE(dirs.size(), 2);
    QCOMPARE(dirs.at(1), m_appDir.filePath(QStringLiteral("translations")));

    QTranslator fromQt;
    QCOMPARE(QFileInfo(qt_translation_load(fromQt, dirs)).absolutePath(), QDir(m_qtDir).absolutePath());

    // As in the Windows package, where Qt's own folder does not exist.
    QTranslator besideProgram;
    const QString loaded = qt_translation_load(
        besideProgram, {m_appDir.filePath(QStringLiteral("no-such-folder")), dirs.at(1)});
    QCOMPARE(loaded, m_appDir.filePath(QStringLiteral("translations/qtbase_zh_CN.qm")));
    QCOMPARE(besideProgram.translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
}

void QtTranslationTest::nothingFound()
{
    QTranslator translator;
    QVERIFY(qt_translation_load(translator, {QString(), m_appDir.path()}).isEmpty());
    QVERIFY(translator.isEmpty());
}

void QtTranslationTest::installedForTheApplication()
{
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("OK"));
    QVERIFY(!qt_translation_install().isEmpty());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
}

QTEST_GUILESS_MAIN(QtTranslationTest)
#include "test_qt_translation.moc"
