// 方案 files: what is written reads back the same, and every file this
// program cannot take whole is refused with its reason.
#include "plays/play_type.h"
#include "tools/bet_filter.h"
#include "tools/filter_scheme.h"

#include <QTest>

namespace {

// Scans the plays listed for the lottery and returns the first one whose title matches exactly, or
// nullptr when none does; every caller QVERIFYs the pointer, so a mistyped title fails the row
// rather than dereferencing null.
const CheckPlay *reading(Lottery lottery, const QString &title)
{
    for (const CheckPlay *p : check_plays(lottery)) {
        if (p->title == title)
            return p;
    }
    return nullptr;
}

const QString kHead = QStringLiteral("Qimora条件方案 1\r\n名称=每日\r\n");

} // namespace

// Each *_data slot fills a table and the slot of the same name without the suffix runs once per
// row with its columns fetched by name.
class TestFilterScheme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writtenSchemesReadBack_data();
    void writtenSchemesReadBack();
    void wrongFilesAreRefused_data();
    void wrongFilesAreRefused();
    void fieldsReadAsTheConditions();
};

void TestFilterScheme::writtenSchemesReadBack_data()
{
    // Held as an int and turned into a Lottery with Lottery(lottery); the rows use 0 for ssc, 1
    // for 11x5 and 2 for pk10, as their row names say.
    QTest::addColumn<int>("lottery");
    QTest::addColumn<QString>("play");
    QTest::addColumn<QStringList>("fields"); // key, value, key, value, ...
    QTest::newRow("ssc 中三组六") << 0 << QStringLiteral("中三组六")
                                  << QStringList{QStringLiteral("sumFrom"), QStringLiteral("10"),
                                                 QStringLiteral("dans"),    QStringLiteral("3"),
                                                 QStringLiteral("atLeast"), QStringLiteral("1")};
    QTest::newRow("ssc 前三直选 forms") << 0 << QStringLiteral("前三直选")
                                        << QStringList{QStringLiteral("form1"), QStringLiteral("1"),
                                                       QStringLiteral("form2"), QStringLiteral("1"),
                                                       QStringLiteral("route"), QStringLiteral("0*2")};
    // A key ending in 10 sits beside one ending in 1, so keys that differ only in a multi-digit
    // suffix must stay apart through the round trip.
    QTest::newRow("pk10 定位胆 tenth place") << 2 << QStringLiteral("定位胆")
                                             << QStringList{QStringLiteral("positionDans10"), QStringLiteral("01 02"),
                                                            QStringLiteral("positionKills1"), QStringLiteral("10")};
    QTest::newRow("11x5 任选七") << 1 << QStringLiteral("任选七")
                                 << QStringList{QStringLiteral("oddEven"),       QStringLiteral("4:3"),
                                                QStringLiteral("noConsecutive"), QStringLiteral("1"),
                                                QStringLiteral("kills"),         QStringLiteral("01 11")};
    // With no fields the file still has to carry the name and play, and the map read back must be
    // empty.
    QTest::newRow("no conditions") << 2 << QStringLiteral("冠亚和") << QStringList{};
}

void TestFilterScheme::writtenSchemesReadBack()
{
    QFETCH(int, lottery);
    QFETCH(QString, play);
    QFETCH(QStringList, fields);
    FilterScheme scheme;
    // The name holds a space and non-ASCII text, so the writer and reader must keep both
    // unchanged.
    scheme.name = QStringLiteral("我的 方案1");
    scheme.play = reading(Lottery(lottery), play);
    QVERIFY(scheme.play);
    // i + 1 < size walks the list as key/value pairs; an odd trailing key would be dropped rather
    // than read past the end.
    for (int i = 0; i + 1 < fields.size(); i += 2)
        scheme.fields[fields[i]] = fields[i + 1];
    const QString text = scheme_file_text(scheme);
    // The file must open with the version-1 header ended by CR LF; parse_scheme_file refuses any
    // other first line.
    QVERIFY(text.startsWith(QStringLiteral("Qimora条件方案 1\r\n")));
    const Result<FilterScheme> back = parse_scheme_file(text);
    // The failure reason is only fetched when the parse failed, so failure() is never asked of a
    // success.
    QVERIFY2(back, back ? "" : qPrintable(back.failure().reason));
    QCOMPARE(back->name, scheme.name);
    QCOMPARE(back->play, scheme.play);
    QVERIFY(back->fields == scheme.fields);
    // Hand-saved with LF only, or with a byte-order mark, it reads the same.
    QString lf = text;
    // Every CR LF becomes LF and a U+FEFF mark is put in front, so one parse has to cope with both
    // changes at once.
    lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString marked = QChar(0xFEFF) + lf;
    const Result<FilterScheme> fromLf = parse_scheme_file(marked);
    QVERIFY(fromLf);
    QVERIFY(fromLf->fields == scheme.fields);
}

void TestFilterScheme::wrongFilesAreRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    const QString ssc = QStringLiteral("彩种=ssc\r\n玩法=前三组六\r\n");
    // A null QString counts as an empty file and is refused before any header check.
    QTest::newRow("empty") << QString() << QStringLiteral("方案文件是空的");
    QTest::newRow("not a scheme") << QStringLiteral("12345\r\n")
                                  << QStringLiteral("不是条件方案文件（第一行应为“Qimora条件方案 1”）");
    QTest::newRow("another version") << QStringLiteral("Qimora条件方案 2\r\n名称=x\r\n")
                                     << QStringLiteral("方案文件的版本是“2”，本程序只能读取版本1的方案");
    // The header is followed straight by the lottery and play lines, so only the missing name line
    // is wrong.
    QTest::newRow("no name") << QStringLiteral("Qimora条件方案 1\r\n") + ssc << QStringLiteral("方案文件缺少“名称”");
    QTest::newRow("no play") << kHead + QStringLiteral("彩种=ssc\r\n") << QStringLiteral("方案文件缺少“玩法”");
    QTest::newRow("line without =") << kHead + ssc + QStringLiteral("和值 10\r\n")
                                    << QStringLiteral("第5行无法识别：应为“条件=内容”");
    QTest::newRow("unknown condition") << kHead + ssc + QStringLiteral("和尾=3\r\n")
                                       << QStringLiteral("第5行的条件“和尾”本程序不认识，方案未载入");
    QTest::newRow("twice") << kHead + ssc + QStringLiteral("胆码=1\r\n胆码=2\r\n")
                           << QStringLiteral("第6行的“胆码”与第5行重复");
    QTest::newRow("unknown lottery") << kHead + QStringLiteral("彩种=3d\r\n")
                                     << QStringLiteral("第3行的彩种“3d”本程序不认识（应为ssc、11x5或pk10）");
    QTest::newRow("unknown play") << kHead + QStringLiteral("彩种=ssc\r\n玩法=前四组选\r\n")
                                  << QStringLiteral("第4行的玩法“前四组选”本程序没有");
    QTest::newRow("position the play lacks")
        << kHead + ssc + QStringLiteral("第4位定位胆=1\r\n")
        << QStringLiteral("第5行的条件“第4位定位胆”不适用于玩法“前三组六”，方案未载入");
    // A key that a three-digit play accepts is refused for a two-digit play, again with the line
    // number of the key.
    QTest::newRow("forms on two digits") << kHead + QStringLiteral("彩种=ssc\r\n玩法=前二直选\r\n组三=1\r\n")
                                         << QStringLiteral("第5行的条件“组三”不适用于玩法“前二直选”，方案未载入");
    // Reasons from reading a value carry no line number, unlike the key-level reasons above, which
    // all name a line.
    QTest::newRow("unreadable value") << kHead + ssc + QStringLiteral("和值最小=十\r\n")
                                      << QStringLiteral("方案中的条件有误：和值请填整数");
    // The words the filter tab shows for the same box.
    QTest::newRow("not a number") << kHead + ssc + QStringLiteral("杀号=1a\r\n")
                                  << QStringLiteral(
                                         "方案中的条件有误：杀号中的“a”不是号码：只能填0到9的号码，用空格或逗号隔开");
    QTest::newRow("flag not 0 or 1") << kHead + ssc + QStringLiteral("不含连号=是\r\n")
                                     << QStringLiteral("第5行的“不含连号”只能是1（选中）或0");
    QTest::newRow("ratio not of the play") << kHead + ssc + QStringLiteral("奇偶比=2:2\r\n")
                                           << QStringLiteral("方案中的条件有误：奇偶比只能是合计3个的比，如3:0");
    QTest::newRow("empty name") << QStringLiteral("Qimora条件方案 1\r\n名称=\r\n") + ssc
                                << QStringLiteral("第2行：请先填写方案名称");
    // kHead plus the ssc lines plus kMaxSchemeFileChars spaces puts the text over the limit by the
    // length of those lines, so it is refused on size alone.
    QTest::newRow("too large") << kHead + ssc + QString(kMaxSchemeFileChars, u' ')
                               << QStringLiteral("方案文件过大，不是本程序导出的方案");
}

void TestFilterScheme::wrongFilesAreRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    const Result<FilterScheme> scheme = parse_scheme_file(text);
    QVERIFY(!scheme);
    QCOMPARE(scheme.failure().reason, reason);
    // The kind is TooLarge exactly when the text is longer than kMaxSchemeFileChars and Unreadable
    // otherwise; only the "too large" row crosses that line.
    QCOMPARE(scheme.failure().kind,
             text.size() > kMaxSchemeFileChars ? Failure::Kind::TooLarge : Failure::Kind::Unreadable);
}

void TestFilterScheme::fieldsReadAsTheConditions()
{
    // The boxes by key give the conditions the filter counts with.
    const CheckPlay *play = reading(Lottery::Pk10, QStringLiteral("定位胆"));
    QVERIFY(play);
    ConditionFields fields{{QStringLiteral("positionDans10"), QStringLiteral("01,02")},
                           {QStringLiteral("kills"), QStringLiteral("03")},
                           {QStringLiteral("route"), QStringLiteral("*********0")},
                           {QStringLiteral("atLeast"), QStringLiteral("2")}};
    const Result<BetConditions> c = read_conditions(play->shape, fields);
    QVERIFY(c);
    // The key suffix counts from 1 and the array from 0, so positionDans10 lands in index 9; each
    // number sets the bit of its value, "01,02" giving bits 1 and 2 (value 6).
    QCOMPARE(c->positionDans[9], (1u << 1) | (1u << 2));
    QCOMPARE(c->anyKills, 1u << 3);
    // "*********0" is nine stars and a 0: position 10 must be 0, and a star reads as -1, as
    // route[0] shows.
    QCOMPARE(c->route[9], 0);
    QCOMPARE(c->route[0], -1);
    QCOMPARE(c->atLeast, 2);
    // Four keys are filled in but the count is 3, so not every key adds one to it.
    QCOMPARE(set_conditions(play->shape, *c), 3);
    // A route of the bet's one number would not name the ten positions.
    fields[QStringLiteral("route")] = QStringLiteral("0");
    const Result<BetConditions> wrong = read_conditions(play->shape, fields);
    QVERIFY(!wrong);
    QCOMPARE(wrong.failure().reason, QStringLiteral("012路请按位填写10个字符：0、1、2或*"));

    // SSC boxes read digit by digit, as the filter tab reads them: "12" is 1 and 2.
    const CheckPlay *six = reading(Lottery::Ssc, QStringLiteral("前三组六"));
    QVERIFY(six);
    const Result<BetConditions> digits =
        read_conditions(six->shape, {{QStringLiteral("dans"), QStringLiteral("12")},
                                     {QStringLiteral("kills"), QStringLiteral("3,45")}});
    QVERIFY(digits);
    QCOMPARE(digits->anyDans, (1u << 1) | (1u << 2));
    QCOMPARE(digits->anyKills, (1u << 3) | (1u << 4) | (1u << 5));
}

QTEST_GUILESS_MAIN(TestFilterScheme)
#include "test_filter_scheme.moc"
