#include "widgets/program_font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

class TestProgramFont : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void looks_beside_the_program_first()
    {
        const QStringList paths = program_font::candidate_paths(u"/opt/q"_s);
        QCOMPARE(paths.first(), u"/opt/q/fonts/wqy-microhei.ttc"_s);
        QCOMPARE(paths.size(), 3);
    }

    // Both faces the layout uses are there once the shipped font is loaded,
    // whether or not the system has it installed.
    void registers_both_faces()
    {
        QVERIFY(program_font::ensure_loaded());
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(u"WenQuanYi Micro Hei"_s));
        QVERIFY(families.contains(u"WenQuanYi Micro Hei Mono"_s));
        QVERIFY(program_font::ensure_loaded());
    }
};

QTEST_MAIN(TestProgramFont)
#include "test_program_font.moc"
