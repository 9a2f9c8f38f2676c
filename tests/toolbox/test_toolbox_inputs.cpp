// What enters a toolbox list by 粘贴 or 载入文件 is held to the list's limits
// before it reaches the list, and a paste that reads nothing says why: in
// every case the list keeps what it held and the user is told once.
#include "window_fixture.h"

#include "toolbox/toolbox_window.h"
#include "tools/list_limits.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Every list a player pastes into or loads: its box, its buttons and limits.
struct ListInput {
    const char *box;
    const char *paste;
    const char *load;
    ListLimits limits;
};

const ListInput kInputs[] = {
    {"setopsListA", "setopsPasteA", "setopsLoadA", kBetListLimits},
    {"setopsListB", "setopsPasteB", "setopsLoadB", kBetListLimits},
    {"setopsListC", "setopsPasteC", "setopsLoadC", kBetListLimits},
    {"setopsListD", "setopsPasteD", "setopsLoadD", kBetListLimits},
    {"setopsListE", "setopsPasteE", "setopsLoadE", kBetListLimits},
    {"checkHistory", "checkHistoryPaste", "checkHistoryLoad", kDrawHistoryLimits},
    {"checkList", "checkListPaste", "checkListLoad", kBetListLimits},
};

// `lines` lines of `line`, CR LF between them.
QString linesOf(const QString &line, qint64 lines)
{
    QString text;
    text.reserve(qsizetype(lines * (line.size() + 2)));
    for (qint64 i = 0; i < lines; ++i) {
        if (i > 0)
            text += u"\r\n";
        text += line;
    }
    return text;
}

enum class Clip { Empty, Blank, Picture, NoAnswer, HeldForEver, TooManyLines, LineTooLong, TooManyChars };

} // namespace

class TestToolboxInputs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        f_ = std::make_unique<WindowFixture>();
        f_->click(QStringLiteral("Cgjx"));
        tools_ = f_->find<ToolboxWindow>(QStringLiteral("toolbox"));
        QVERIFY(tools_);
    }
    void cleanup() { f_.reset(); }

    void pasteThatCannotBeTakenLeavesTheList_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("clip");
        QTest::addColumn<QString>("said");
        for (int i = 0; i < int(std::size(kInputs)); ++i) {
            const char *box = kInputs[i].box;
            QTest::addRow("%s: empty clipboard", box) << i << int(Clip::Empty) << QStringLiteral("剪贴板是空的");
            QTest::addRow("%s: only white space", box) << i << int(Clip::Blank) << QStringLiteral("剪贴板是空的");
            QTest::addRow("%s: a picture", box) << i << int(Clip::Picture) << QStringLiteral("剪贴板里没有文字");
            QTest::addRow("%s: owner does not answer", box)
                << i << int(Clip::NoAnswer) << QStringLiteral("占用剪贴板的程序没有响应");
            QTest::addRow("%s: held for ever", box) << i << int(Clip::HeldForEver) << QStringLiteral("其他程序占用");
            QTest::addRow("%s: a line too many", box) << i << int(Clip::TooManyLines) << QStringLiteral("行的上限");
            QTest::addRow("%s: a line too long", box)
                << i << int(Clip::LineTooLong)
                << QStringLiteral("每行%1个字符的上限").arg(kInputs[i].limits.maxLineChars);
            // A history past its characters takes hundreds of megabytes; its
            // lines and line length bound it well before.
            if (kInputs[i].limits.maxChars < 10000000)
                QTest::addRow("%s: a character too many", box)
                    << i << int(Clip::TooManyChars)
                    << QStringLiteral("%1个字符的上限，请分批粘贴").arg(kInputs[i].limits.maxChars);
        }
    }
    void pasteThatCannotBeTakenLeavesTheList()
    {
        QFETCH(int, input);
        QFETCH(int, clip);
        QFETCH(QString, said);
        const ListInput &in = kInputs[input];
        const QString kept = QStringLiteral("12345\r\n67890");
        f_->type(QString::fromLatin1(in.box), kept);
        FakeClipboard &board = f_->clipboard;
        switch (Clip(clip)) {
        case Clip::Empty: board.content.clear(); break;
        case Clip::Blank: board.content = QStringLiteral(" \r\n\t "); break;
        case Clip::Picture: board.hasText = false; break;
        case Clip::NoAnswer: board.answers = false; break;
        case Clip::HeldForEver: board.busyReads = -1; break;
        case Clip::TooManyLines: board.content = linesOf(QStringLiteral("1"), in.limits.maxLines + 1); break;
        case Clip::LineTooLong: board.content = QString(qsizetype(in.limits.maxLineChars + 1), u'1'); break;
        case Clip::TooManyChars:
            board.content = linesOf(QStringLiteral("12345678"), in.limits.maxChars / 10 + 1);
            break;
        }
        f_->messages.shown.clear();
        f_->click(QString::fromLatin1(in.paste));
        QCOMPARE(f_->box(QString::fromLatin1(in.box))->text(), kept);
        QCOMPARE(f_->messages.shown.size(), 1);
        QVERIFY2(f_->messages.shown[0].text.contains(said), qPrintable(f_->messages.shown[0].text));
        QVERIFY(!f_->messages.shown[0].text.contains(u'\n'));
    }

    // Up to the limits a paste goes in whole.
    void pasteAtTheLimitsIsTaken_data()
    {
        QTest::addColumn<int>("input");
        for (int i = 0; i < int(std::size(kInputs)); ++i)
            QTest::addRow("%s", kInputs[i].box) << i;
    }
    void pasteAtTheLimitsIsTaken()
    {
        QFETCH(int, input);
        const ListInput &in = kInputs[input];
        // As many lines as a page's big base takes (all a bet list may
        // hold), one of them as long as a line may be, within the
        // characters the list takes.
        const qint64 lines = std::min<qint64>(in.limits.maxLines, kBetListLimits.maxLines);
        const qint64 room = std::min(in.limits.maxChars - (lines - 1) * 3, in.limits.maxLineChars);
        const QString text = QString(qsizetype(room), u'7') + u"\r\n" + linesOf(QStringLiteral("1"), lines - 1);
        QVERIFY(text.size() <= in.limits.maxChars);
        f_->clipboard.content = text;
        f_->click(QString::fromLatin1(in.paste));
        QVERIFY(f_->messages.shown.isEmpty());
        QCOMPARE(f_->box(QString::fromLatin1(in.box))->text().size(), text.size());
    }

    // 载入文件 looks at the file before it opens it: what is no plain file, or
    // is larger than any list, is refused at once and never read.
    void fileThatCannotBeTakenLeavesTheList_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        for (int i = 0; i < int(std::size(kInputs)); ++i) {
            const char *box = kInputs[i].box;
            QTest::addRow("%s: a folder", box) << i << "folder" << QStringLiteral("不是普通文件");
#ifdef Q_OS_UNIX
            QTest::addRow("%s: a FIFO", box) << i << "fifo" << QStringLiteral("不是普通文件");
            QTest::addRow("%s: a device", box) << i << "device" << QStringLiteral("不是普通文件");
#endif
            QTest::addRow("%s: a gigabyte", box) << i << "huge" << QStringLiteral("字节的上限");
            QTest::addRow("%s: a line too many", box) << i << "lines" << QStringLiteral("行的上限，请分批载入");
        }
    }
    void fileThatCannotBeTakenLeavesTheList()
    {
        QFETCH(int, input);
        QFETCH(QString, kind);
        QFETCH(QString, said);
        const ListInput &in = kInputs[input];
        QString path = f_->dir.filePath(QStringLiteral("list.txt"));
        if (kind == u"folder") {
            QVERIFY(QDir(f_->dir.path()).mkpath(QStringLiteral("list.txt")));
        } else if (kind == u"fifo") {
#ifdef Q_OS_UNIX
            // No program ever writes to it: opening it would wait for ever.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        } else if (kind == u"device") {
            path = QStringLiteral("/dev/zero");
            if (!QFile::exists(path))
                QSKIP("no /dev/zero on this system");
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == u"huge") {
                // Sparse: a gigabyte on disk by its size, without the writing.
                QVERIFY(file.resize(qint64(1) << 30));
            } else {
                file.write(linesOf(QStringLiteral("1"), in.limits.maxLines + 1).toLatin1());
            }
        }
        tools_->setFilePicker([path](const QString &) { return path; });
        const QString kept = QStringLiteral("12345\r\n67890");
        f_->type(QString::fromLatin1(in.box), kept);
        f_->messages.shown.clear();
        f_->click(QString::fromLatin1(in.load));
        QCOMPARE(f_->box(QString::fromLatin1(in.box))->text(), kept);
        QCOMPARE(f_->messages.shown.size(), 1);
        QVERIFY2(f_->messages.shown[0].text.contains(said), qPrintable(f_->messages.shown[0].text));
    }

    // Each refused condition names what is wrong with it; any count of
    // valid numbers is a condition, not a refusal.
    void conditionsSayWhatIsWrong_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("count");
        QTest::addRow("33 numbers") << "filterDans" << QStringLiteral("1 ").repeated(33) << "符合条件：";
        QTest::addRow("a sum past any bet") << "filterSumFrom"
                                            << "99999999999"
                                            << "条件有误：和值只能填0到27的整数，“99999999999”超出了范围";
        QTest::addRow("a sum that is no number") << "filterSumFrom"
                                                 << "1.5"
                                                 << "条件有误：和值请填整数";
        QTest::addRow("a letter") << "filterKills"
                                  << "1 2 x"
                                  << "条件有误：杀号中的“x”不是号码：只能填0到9的号码";
    }
    void conditionsSayWhatIsWrong()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, count);
        auto *play = f_->find<QComboBox>(QStringLiteral("filterPlay"));
        f_->find<QComboBox>(QStringLiteral("filterLottery"))->setCurrentIndex(0);
        play->setCurrentIndex(play->findText(QStringLiteral("前三直选")));
        f_->find<QLineEdit>(field)->setText(text);
        const QString shown = f_->find<QLabel>(QStringLiteral("filterCount"))->text();
        QVERIFY2(shown.startsWith(count), qPrintable(shown));
    }

    // Every tool names its export by the tool, the lottery and the play,
    // also a play no page has.
    void exportsNameTheLotteryAndThePlay()
    {
        auto *lottery = f_->find<QComboBox>(QStringLiteral("filterLottery"));
        auto *play = f_->find<QComboBox>(QStringLiteral("filterPlay"));
        lottery->setCurrentIndex(1);
        play->setCurrentIndex(play->findText(QStringLiteral("任选二")));
        QVERIFY(play->currentIndex() >= 0);
        f_->find<QLineEdit>(QStringLiteral("filterWanted"))->setText(QStringLiteral("3"));
        f_->click(QStringLiteral("filterStart"));
        f_->click(QStringLiteral("filterExport"));
        const QStringList files =
            QDir(f_->desktop.folder).entryList({QStringLiteral("条件出号11选5任选二3注 *.txt")}, QDir::Files);
        QCOMPARE(files.size(), 1);
    }

    // A check that read no draw has nothing to export: no file, and it says so.
    void aCheckOfNoDrawIsNotExported()
    {
        f_->type(QStringLiteral("checkList"), QStringLiteral("12 34"));
        f_->type(QStringLiteral("checkHistory"), QStringLiteral("这一行不是开奖号码"));
        f_->click(QStringLiteral("checkRun"));
        f_->messages.shown.clear();
        const QStringList before = QDir(f_->desktop.folder).entryList(QDir::Files);
        f_->click(QStringLiteral("checkExport"));
        QCOMPARE(QDir(f_->desktop.folder).entryList(QDir::Files), before);
        QCOMPARE(f_->messages.shown.size(), 1);
        QVERIFY(!f_->messages.shown[0].text.contains(QStringLiteral("导出成功")));
    }

private:
    std::unique_ptr<WindowFixture> f_;
    ToolboxWindow *tools_ = nullptr;
};

QTEST_MAIN(TestToolboxInputs)
#include "test_toolbox_inputs.moc"
