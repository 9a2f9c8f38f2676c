#include "widgets/controls.h"
#include "widgets/program_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

#include <cmath>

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

    // The result columns were measured for six-pixel digits in the boxes'
    // font, and captions for whole-pixel advances: under the window's font
    // (which the boxes' font inherits its hinting from) both hold exactly.
    void window_font_keeps_advances_on_whole_pixels()
    {
        QVERIFY(program_font::ensure_loaded());
        QGuiApplication::setFont(program_font::window_font());
        const QFont boxes = memoFont().resolve(QGuiApplication::font());
        QCOMPARE(QFontMetricsF(boxes).horizontalAdvance(u"12345 67890"_s), 66.0);
        const QFontMetricsF window(QGuiApplication::font());
        for (const QString &text : {u"0"_s, u"11选5号码随机出号"_s, u"复制前一半.注数="_s}) {
            const qreal width = window.horizontalAdvance(text);
            QCOMPARE(width, std::round(width));
        }
    }
};

QTEST_MAIN(TestProgramFont)
#include "test_program_font.moc"
