#include "window_fixture.h"

#include "file_size_limit.h"

#include "panels/signature_panel.h"
#include "platform/gbk.h"
#include "platform/private_profile.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestSignaturePanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsWithTheDefaults()
    {
        WindowFixture f;
        SignaturePanel *p = f.signature();
        QCOMPARE(p->Check_sx()->text(), QStringLiteral("复制时加上以下内容"));
        QCOMPARE(p->Check_sx()->value(), 0);
        QCOMPARE(p->T_canshu()->text(), SignaturePanel::defaultSignature);
        QVERIFY(p->T_canshu()->text().endsWith(QStringLiteral("****************************\r\n")));
        QVERIFY(!p->T_canshu()->isEnabled());
        QCOMPARE(p->Cgn(0)->text(), QStringLiteral("编辑"));
        QCOMPARE(p->Cgn(1)->text(), QStringLiteral("保存"));
        QCOMPARE(p->Cgn(0)->backColor(), colors::grey);
    }

    // The four lines of the default signature show whole in the box, each
    // on one line, without scrolling.
    void defaultSignatureShowsWhole()
    {
        WindowFixture f;
        VbMemoBox *box = f.signature()->T_canshu();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        for (int i = 0; i < 4; ++i) {
            const QTextBlock block = box->document()->findBlockByNumber(i);
            QVERIFY(block.isValid());
            QCOMPARE(block.layout()->lineCount(), 1);
            QTextCursor end(block);
            end.movePosition(QTextCursor::EndOfBlock);
            const QRect at = box->cursorRect(end);
            QVERIFY2(box->viewport()->rect().contains(at), qPrintable(QStringLiteral("line %1 at %2,%3 %4x%5")
                                                                          .arg(i)
                                                                          .arg(at.x())
                                                                          .arg(at.y())
                                                                          .arg(at.width())
                                                                          .arg(at.height())));
        }
    }

    void editTogglesWithoutSaving()
    {
        WindowFixture f;
        SignaturePanel *p = f.signature();
        f.click(QStringLiteral("Cgn_0"));
        QCOMPARE(p->Cgn(0)->backColor(), colors::green);
        QVERIFY(p->T_canshu()->isEnabled());
        f.click(QStringLiteral("Cgn_0"));
        QCOMPARE(p->Cgn(0)->backColor(), colors::grey);
        QVERIFY(!p->T_canshu()->isEnabled());
        QVERIFY(!QFile::exists(f.services.settingsPath));
        QVERIFY(f.messages.shown.isEmpty());
    }

    void saveWritesGbkAndReadsBack()
    {
        WindowFixture f;
        SignaturePanel *p = f.signature();
        f.click(QStringLiteral("Cgn_0"));
        p->T_canshu()->setText(QStringLiteral("  第一行\r\n第二行\r\n第三行\r\n  "));
        p->Check_sx()->setValue(1);
        f.click(QStringLiteral("Cgn_1"));
        QCOMPARE(p->Cgn(0)->backColor(), colors::grey);
        QVERIFY(!p->T_canshu()->isEnabled());
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, QStringLiteral("存档成功"));
        QCOMPARE(f.messages.shown[0].title, QStringLiteral("提示"));

        const QByteArray bytes = fileBytes(f.services.settingsPath);
        QVERIFY(bytes.contains("kg=1"));
        QVERIFY(bytes.contains(gbk::encode(u"qm=第一行[vbcrlf]第二行[vbcrlf]第三行[vbcrlf]")));
        QVERIFY(bytes.contains("[qianming]"));

        // A fresh window loads what was saved (spaces at the ends are gone).
        WindowFixture g(false);
        g.services.settingsPath = f.services.settingsPath;
        g.signature()->settings_load();
        QCOMPARE(g.signature()->Check_sx()->value(), 1);
        QCOMPARE(g.signature()->T_canshu()->text(), QStringLiteral("第一行\r\n第二行\r\n第三行\r\n"));
    }

    void saveOutsideEditModeStillSaves()
    {
        WindowFixture f;
        f.click(QStringLiteral("Cgn_1"));
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, QStringLiteral("存档成功"));
        QVERIFY(fileBytes(f.services.settingsPath).contains("kg=0"));
    }

    void failedSaveSaysSo()
    {
        WindowFixture f;
        // The settings file's folder is a regular file: nothing can be written.
        QFile blocker(f.dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.services.settingsPath = f.dir.filePath(QStringLiteral("blocker/mydata.ini"));
        // The log gets the keys and the reason, never the signature itself;
        // the test fails unless exactly this line is logged.
        QTest::ignoreMessage(QtWarningMsg,
                             qUtf8Printable(QStringLiteral("settings qianming kg,qm not saved to %1 - 文件夹不存在")
                                                .arg(QDir::toNativeSeparators(f.services.settingsPath))));
        f.click(QStringLiteral("Cgn_1"));
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text,
                 QStringLiteral("保存失败：无法写入设置文件\r\n%1\r\n原因：文件夹不存在\r\n签名设置没有保存。")
                     .arg(QDir::toNativeSeparators(f.services.settingsPath)));
        QCOMPARE(f.messages.shown[0].title, QStringLiteral("提示"));
    }

    // The disk fills during the save: the old settings survive whole, and the
    // user is told why in words of the interface, never "存档成功".
    void saveOnAFullDisk()
    {
        WindowFixture f;
        const QByteArray before = gbk::encode(u"[qianming]\r\nkg=1\r\nqm=旧签名[vbcrlf]\r\n");
        QFile ini(f.services.settingsPath);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(before);
        ini.close();
        f.signature()->T_canshu()->setText(QString(6000, QLatin1Char('s')));
        // Room for the check box's key alone, not for the new signature: a
        // save in two steps would store one and lose the other.
        QCOMPARE(f.signature()->Check_sx()->value(), 0);
        if (const QString why = file_size_limit_skip_reason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const std::optional<QByteArray> shown = run_with_file_size_limit(1000, [&] {
            f.click(QStringLiteral("Cgn_1"));
            QByteArray out;
            for (const RecordingMessages::Box &box : f.messages.shown)
                out += box.text.toUtf8() + '\n';
            return out;
        });
        QVERIFY(shown);
        QCOMPARE(
            QString::fromUtf8(*shown),
            QStringLiteral("保存失败：无法写入设置文件\r\n%1\r\n原因：文件超过了系统允许的大小\r\n签名设置没有保存。\n")
                .arg(QDir::toNativeSeparators(f.services.settingsPath)));
        QCOMPARE(fileBytes(f.services.settingsPath), before);
    }

    // What the settings file cannot keep is named before anything is written,
    // and nothing is: the text is never changed behind the user's back.
    void unkeptCharactersAreNamed_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("named");
        QTest::addRow("no-break space") << QStringLiteral("好运\u00A0连连") << QStringLiteral("U+00A0 不间断空格");
        QTest::addRow("tab at the start") << QStringLiteral("\t好运") << QStringLiteral("开头的制表符");
        QTest::addRow("tab at the end, spaces after") << QStringLiteral("好运\t  ") << QStringLiteral("结尾的制表符");
        QTest::addRow("emoji") << QStringLiteral("好运\U0001F600") << QStringLiteral("“\U0001F600” U+1F600");
        QTest::addRow("several, each once")
            << QStringLiteral("\u20A9a\u20A9\u00A0") << QStringLiteral("“\u20A9” U+20A9、U+00A0 不间断空格");
    }
    void unkeptCharactersAreNamed()
    {
        QFETCH(QString, signature);
        QFETCH(QString, named);
        WindowFixture f;
        f.click(QStringLiteral("Cgn_0"));
        // Typed into the box, as a user does.
        f.signature()->T_canshu()->setText(QString());
        f.signature()->T_canshu()->insertPlainText(signature);
        f.click(QStringLiteral("Cgn_1"));
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text,
                 QStringLiteral("签名中有无法保存的字符：\r\n%1\r\n请删除或替换这些字符后再保存。签名设置没有保存。")
                     .arg(named));
        QVERIFY(!QFile::exists(f.services.settingsPath));
        // The text stays as typed, for the user to mend.
        QCOMPARE(f.signature()->T_canshu()->text(), signature);

        // Tabs inside the text and every GBK character are kept exactly.
        const QString kept = QStringLiteral("第一行\t中间\r\n【】…￥·—");
        f.signature()->T_canshu()->setText(kept);
        f.click(QStringLiteral("Cgn_1"));
        QCOMPARE(f.messages.shown.last().text, QStringLiteral("存档成功"));
        WindowFixture g(false);
        g.services.settingsPath = f.services.settingsPath;
        g.signature()->settings_load();
        QCOMPARE(g.signature()->T_canshu()->text(), kept);
    }

    // A one-line signature without a break, loaded at start-up or pasted in
    // edit mode, is laid out in the way whose time grows linearly with its
    // length; ordinary text keeps wrapping at word boundaries.
    void longUnbreakableSignatureWrapsAnywhere()
    {
        WindowFixture f;
        VbMemoBox *box = f.signature()->T_canshu();
        QCOMPARE(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QFile ini(f.services.settingsPath);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[qianming]\r\nqm=" + QByteArray(1 << 20, 'x') + "\r\n");
        ini.close();
        f.signature()->settings_load();
        QCOMPARE(box->text().size(), 1 << 20);
        QCOMPARE(box->wordWrapMode(), QTextOption::WrapAnywhere);

        box->setText(SignaturePanel::defaultSignature);
        QCOMPARE(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        f.click(QStringLiteral("Cgn_0"));
        box->moveCursor(QTextCursor::End);
        const QString pasted = QStringLiteral("好运 ") + QString(300, QLatin1Char('7'));
        QGuiApplication::clipboard()->setText(pasted);
        box->paste();
        QCOMPARE(box->text(), SignaturePanel::defaultSignature + pasted);
        QCOMPARE(box->wordWrapMode(), QTextOption::WrapAnywhere);
    }

    // A settings file too large to be ours: the defaults stay, the user is
    // told, and a save leaves the file as it was.
    void oversizedFileIsNeitherReadNorRewritten()
    {
        WindowFixture f(false);
        const QByteArray big = "[qianming]\r\nkg=1\r\nqm=abc\r\n;" + QByteArray(kProfileMaxBytes, 'x');
        QFile ini(f.services.settingsPath);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(big);
        ini.close();
        SignaturePanel *p = f.signature();
        const QString reason = profile_too_large_reason(big.size());
        QTest::ignoreMessage(QtWarningMsg,
                             qUtf8Printable(QStringLiteral("settings not read from %1 - %2")
                                                .arg(QDir::toNativeSeparators(f.services.settingsPath), reason)));
        p->settings_load();
        QCOMPARE(p->Check_sx()->value(), 0);
        QCOMPARE(p->T_canshu()->text(), SignaturePanel::defaultSignature);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, QStringLiteral("设置文件没有读取，使用默认设置：\r\n%1\r\n原因：%2")
                                               .arg(QDir::toNativeSeparators(f.services.settingsPath), reason));

        p->cgn_dispatch(1);
        QCOMPARE(f.messages.shown.size(), 2);
        QVERIFY(f.messages.shown[1].text.startsWith(QStringLiteral("保存失败")));
        QVERIFY(f.messages.shown[1].text.contains(reason));
        QCOMPARE(QFileInfo(f.services.settingsPath).size(), big.size());
    }

    // A FIFO (or a device) in place of the settings file would hold every
    // start for ever waiting for a writer: it is refused by its look, the
    // defaults stay and a save leaves it alone.
    void settingsPathThatIsNoFileIsRefused()
    {
#ifndef Q_OS_UNIX
        QSKIP("FIFOs are a Unix matter");
#else
        WindowFixture f(false);
        QCOMPARE(::mkfifo(QFile::encodeName(f.services.settingsPath).constData(), 0600), 0);
        SignaturePanel *p = f.signature();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^settings not read from ")));
        p->settings_load();
        QCOMPARE(p->T_canshu()->text(), SignaturePanel::defaultSignature);
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY2(f.messages.shown[0].text.contains(QStringLiteral("不是普通文件")),
                 qPrintable(f.messages.shown[0].text));
        p->cgn_dispatch(1);
        QCOMPARE(f.messages.shown.size(), 2);
        QVERIFY(f.messages.shown[1].text.startsWith(QStringLiteral("保存失败")));
        QVERIFY(!QFileInfo(f.services.settingsPath).isFile());
#endif
    }

    // A save killed mid-way leaves "mydata.ini.XXXXXX" beside the settings;
    // the next start removes such files once no save can still be writing
    // them, and nothing else.
    void staleSaveFilesGoAtTheNextStart()
    {
        WindowFixture f(false);
        const QString ini = f.services.settingsPath;
        const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-3600);
        const auto make = [](const QString &path, const QDateTime &when) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[qianming]\r\nqm=cut");
            // Written out first: a later flush would date the file anew.
            QVERIFY(file.flush());
            QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
        };
        make(ini + QStringLiteral(".aB3xY9"), old);
        make(ini + QStringLiteral(".Qz0000"), old);
        make(ini + QStringLiteral(".fresh1"), QDateTime::currentDateTimeUtc());
        make(ini + QStringLiteral(".bak"), old);
        make(ini + QStringLiteral(".ab-cd1"), old);
        f.signature()->settings_load();
        QStringList left = QDir(QFileInfo(ini).absolutePath()).entryList({QFileInfo(ini).fileName() + u".*"});
        left.sort();
        const QString name = QFileInfo(ini).fileName();
        QCOMPARE(left, (QStringList{name + u".ab-cd1", name + u".bak", name + u".fresh1"}));
    }

    void loadCases_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("signature");
        const QString def = SignaturePanel::defaultSignature;
        QTest::addRow("empty file") << QByteArray() << 0 << def;
        QTest::addRow("garbage") << QByteArray("\x01\x02\xff\xfe garbage\n=\n[") << 0 << def;
        QTest::addRow("kg missing") << QByteArray("[qianming]\r\nqm=abc\r\n") << 0 << "abc";
        QTest::addRow("qm missing") << QByteArray("[qianming]\r\nkg=1\r\n") << 1 << def;
        QTest::addRow("kg 7") << QByteArray("[qianming]\r\nkg=7\r\n") << 1 << def;
        QTest::addRow("long value") << QByteArray("[qianming]\r\nqm=" + QByteArray(1 << 20, 'x') + "\r\n") << 0
                                    << QString(1 << 20, QLatin1Char('x'));
        QTest::addRow("literal marker") << QByteArray("[qianming]\r\nqm=a[vbcrlf]b\r\n") << 0 << "a\r\nb";
    }
    void loadCases()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, checked);
        QFETCH(QString, signature);
        WindowFixture f(false);
        QFile ini(f.services.settingsPath);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(content);
        ini.close();
        f.signature()->settings_load();
        QCOMPARE(f.signature()->Check_sx()->value(), checked);
        QCOMPARE(f.signature()->T_canshu()->text(), signature);
        QVERIFY(!f.signature()->T_canshu()->isEnabled());
    }
};

QTEST_MAIN(TestSignaturePanel)
#include "test_signature_panel.moc"
