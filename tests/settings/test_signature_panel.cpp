/*
 * Exercises the main window's signature panel through WindowFixture. It covers the starting state,
 * the Cgn_0 button toggling the text box, saving to the settings file in GBK with each CR LF
 * written as a literal [vbcrlf] marker, and loading that file back, including broken or odd files.
 * Each test builds its own fixture, clicks buttons by object name and reads the message boxes it
 * records in f.messages. The loading tests build WindowFixture(false) and call settings_load
 * themselves, once the file they need is in place.
 */
#include "window_fixture.h"

#include "platform/gbk.h"
#include "settings/signature_panel.h"

#include <QFile>
#include <QTest>

namespace {
// Returns the raw bytes of the file, or an empty array when it cannot be opened, so a missing
// settings file reads as empty instead of stopping the test.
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
        SignaturePanel *p = f.window->signature();
        QCOMPARE(p->Check_sx()->text(), QStringLiteral("复制时加上以下内容"));
        QCOMPARE(p->Check_sx()->value(), 0);
        QCOMPARE(p->T_canshu()->text(), SignaturePanel::defaultSignature);
        // The default text ends with a row of asterisks followed by CR LF, so it carries its own
        // final line break.
        QVERIFY(p->T_canshu()->text().endsWith(QStringLiteral("****************************\r\n")));
        QVERIFY(!p->T_canshu()->isEnabled());
        QCOMPARE(p->Cgn(0)->text(), QStringLiteral("编辑"));
        QCOMPARE(p->Cgn(1)->text(), QStringLiteral("保存"));
        // Grey is the colour of Cgn(0) outside edit mode; the next test shows it turning green
        // while editing.
        QCOMPARE(p->Cgn(0)->backColor(), colors::grey);
    }

    // Clicking Cgn_0 twice switches edit mode on (green, box enabled) and off again; neither click
    // writes the settings file or shows a message, so only Cgn_1 saves.
    void editTogglesWithoutSaving()
    {
        WindowFixture f;
        SignaturePanel *p = f.window->signature();
        f.click(QStringLiteral("Cgn_0"));
        QCOMPARE(p->Cgn(0)->backColor(), colors::green);
        QVERIFY(p->T_canshu()->isEnabled());
        f.click(QStringLiteral("Cgn_0"));
        QCOMPARE(p->Cgn(0)->backColor(), colors::grey);
        QVERIFY(!p->T_canshu()->isEnabled());
        QVERIFY(!QFile::exists(f.services.settingsPath));
        QVERIFY(f.messages.shown.isEmpty());
    }

    // Saving ends edit mode, shows exactly one message and writes the checkbox under kg and the
    // text under qm, in a [qianming] section.
    void saveWritesGbkAndReadsBack()
    {
        WindowFixture f;
        SignaturePanel *p = f.window->signature();
        f.click(QStringLiteral("Cgn_0"));
        // The spaces at both ends test trimming: the stored qm value starts at 第一行 and ends at the
        // last [vbcrlf], while the inner CR LFs survive as markers.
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
        // gbk::encode gives the expected line in the same byte form the panel writes, so the check
        // compares bytes, not decoded text.
        QVERIFY(bytes.contains(gbk::encode(u"qm=第一行[vbcrlf]第二行[vbcrlf]第三行[vbcrlf]")));
        QVERIFY(bytes.contains("[qianming]"));

        // A fresh window loads what was saved (spaces at the ends are gone).
        WindowFixture g(false);
        // Pointing a second fixture at the first one's file proves the round trip: settings_load
        // restores the checkbox and turns each [vbcrlf] back into CR LF.
        g.services.settingsPath = f.services.settingsPath;
        g.window->signature()->settings_load();
        QCOMPARE(g.window->signature()->Check_sx()->value(), 1);
        QCOMPARE(g.window->signature()->T_canshu()->text(), QStringLiteral("第一行\r\n第二行\r\n第三行\r\n"));
    }

    // Cgn_1 saves even without a prior click on Cgn_0; with the box still unchecked the file holds
    // kg=0.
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
        f.click(QStringLiteral("Cgn_1"));
        QCOMPARE(f.messages.shown.size(), 1);
        // On failure the message differs from the success text, names the settings path and
        // carries the 没有保存 phrase, under the same title as on success.
        QVERIFY(f.messages.shown[0].text != QStringLiteral("存档成功"));
        QVERIFY(f.messages.shown[0].text.contains(f.services.settingsPath));
        QVERIFY(f.messages.shown[0].text.contains(QStringLiteral("没有保存")));
        QCOMPARE(f.messages.shown[0].title, QStringLiteral("提示"));
    }

    // Each row gives raw file content and the checkbox value and text expected after loading it. A
    // missing key falls back on its own while the other is still read: no kg leaves 0, no qm keeps
    // defaultSignature.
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
        // A kg value other than 0 or 1, here 7, loads as checked.
        QTest::addRow("kg 7") << QByteArray("[qianming]\r\nkg=7\r\n") << 1 << def;
        // A qm value of 1 << 20 = 1,048,576 characters loads whole, with nothing cut.
        QTest::addRow("long value") << QByteArray("[qianming]\r\nqm=" + QByteArray(1 << 20, 'x') + "\r\n") << 0
                                    << QString(1 << 20, QLatin1Char('x'));
        // A [vbcrlf] written into the file by hand is turned into CR LF as well.
        QTest::addRow("literal marker") << QByteArray("[qianming]\r\nqm=a[vbcrlf]b\r\n") << 0 << "a\r\nb";
    }
    // Writes the row's bytes to the settings path before loading; whatever the file held, loading
    // leaves the text box disabled.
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
        f.window->signature()->settings_load();
        QCOMPARE(f.window->signature()->Check_sx()->value(), checked);
        QCOMPARE(f.window->signature()->T_canshu()->text(), signature);
        QVERIFY(!f.window->signature()->T_canshu()->isEnabled());
    }
};

// QTEST_MAIN is used here, not the GUI-less form, because the panel's widgets need an application
// object.
QTEST_MAIN(TestSignaturePanel)
#include "test_signature_panel.moc"
