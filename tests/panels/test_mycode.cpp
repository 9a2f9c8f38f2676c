/*
 * Exercises the mycode helpers on a WindowFixture and reads back what they did from the fixture's
 * clipboard, toast, message and loop records, so each case can check the text that landed and the
 * single toast or error box that followed. The copy cases are data-driven over tick state,
 * signature and clipboard behaviour, and one of them swaps in the real QtClipboard to test
 * delivery end to end. The remaining cases cover file writing and reading, colouring buttons by
 * name and index, filling lists and combos, showing text through GBK, and drawing on a picture.
 * Each test builds its own fixture, so no state carries from one case to the next.
 */
#include "window_fixture.h"

#include "panels/mycode.h"
#include "platform_qt/qt_services.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

class TestMycode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the value of the Check_sx_0 box, the text of T_canshu_0 as the signature, and
    // the clipboard text data_cpp must leave.
    void copyAppendsTheSignatureOnlyWhenTicked_data()
    {
        QTest::addColumn<int>("ticked");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("expected");
        // Unticked, the signature "S" is ignored and the clipboard holds only the copied "T".
        QTest::addRow("unticked") << 0 << "S"
                                  << "T";
        // A signature that already ends in CRLF gets nothing more: the result is "T", then "\r\n",
        // then the signature as it stands.
        QTest::addRow("ticked") << 1 << "line1\r\nline2\r\n"
                                << "T\r\nline1\r\nline2\r\n";
        // Ticked with an empty signature still adds the CRLF separator after the text.
        QTest::addRow("ticked, empty signature") << 1 << ""
                                                 << "T\r\n";
        // The signature is not trimmed; its leading and trailing spaces reach the clipboard.
        QTest::addRow("ticked, spaces kept") << 1 << "  S  "
                                             << "T\r\n  S  ";
    }
    void copyAppendsTheSignatureOnlyWhenTicked()
    {
        QFETCH(int, ticked);
        QFETCH(QString, signature);
        QFETCH(QString, expected);
        WindowFixture f(false);
        // data_cpp reads the tick state from this box and the signature from T_canshu_0, so both
        // are set before the copy.
        f.find<VbCheck>(QStringLiteral("Check_sx_0"))->setValue(ticked);
        f.box(QStringLiteral("T_canshu_0"))->setText(signature);
        f.code().data_cpp(QStringLiteral("T"));
        QCOMPARE(f.clipboard.content, expected);
        // A good copy raises exactly one toast and no message box.
        QCOMPARE(f.toast.shown, 1);
        QVERIFY(f.messages.shown.isEmpty());

        // data_cp never adds the signature.
        f.code().data_cp(QStringLiteral("U"));
        QCOMPARE(f.clipboard.content, QStringLiteral("U"));
    }

    // Only a clipboard another program holds is tried again, up to 100
    // writes; a refusal by the system is reported at once. The log says why,
    // by the text's size and never its content; the test fails unless
    // exactly this line is logged.
    void busyClipboardIsRetriedThenReported_data()
    {
        // A busy count of -1 keeps the clipboard held for every write; any other value frees it
        // after that many writes.
        QTest::addColumn<int>("busyWrites"); // -1: held for ever
        QTest::addColumn<bool>("failWrites");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QString>("logged"); // empty: copied
        const QString held = QStringLiteral("the clipboard is held by another program");
        const QString refused = QStringLiteral("the system refused the clipboard");
        // Ninety-nine held writes followed by a good one use the whole limit of 100 attempts and
        // still count as a success with nothing logged.
        QTest::addRow("free at the last attempt") << 99 << false << 100 << QString();
        QTest::addRow("held for ever") << -1 << false << 100
                                       << QStringLiteral("copy of 1 characters failed after 100 attempts: ") + held;
        // Refused on the first write, the copy stops after a single attempt with no retry.
        QTest::addRow("refused") << 0 << true << 1
                                 << QStringLiteral("copy of 1 characters failed after 1 attempts: ") + refused;
        // Three held writes and then a refusal give 4 attempts: retrying ends at the first
        // refusal, and the log gives the refusal as the reason.
        QTest::addRow("held, then refused")
            << 3 << true << 4 << QStringLiteral("copy of 1 characters failed after 4 attempts: ") + refused;
    }
    void busyClipboardIsRetriedThenReported()
    {
        QFETCH(int, busyWrites);
        QFETCH(bool, failWrites);
        QFETCH(int, attempts);
        QFETCH(QString, logged);
        WindowFixture f(false);
        f.clipboard.busyWrites = busyWrites;
        f.clipboard.failWrites = failWrites;
        // The expected warning is registered before the copy runs, because Qt Test only matches
        // messages that arrive after ignoreMessage.
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, logged.toUtf8().constData());
        f.code().data_cpp(QStringLiteral("X"));
        QCOMPARE(f.clipboard.writeAttempts, attempts);
        // The copy yields to the event loop once per write, so the yield count equals the attempt
        // count.
        QCOMPARE(f.loop.yields, attempts);
        if (logged.isEmpty()) {
            QCOMPARE(f.clipboard.content, QStringLiteral("X"));
            QCOMPARE(f.toast.shown, 1);
            QVERIFY(f.messages.shown.isEmpty());
        } else {
            // A failed copy leaves the clipboard empty, shows no toast and shows exactly one error
            // box with a fixed text and title.
            QVERIFY(f.clipboard.content.isEmpty());
            QCOMPARE(f.toast.shown, 0);
            QCOMPARE(f.messages.shown.size(), 1);
            QCOMPARE(f.messages.shown[0].text, QStringLiteral("本次复制出现错误，请再次复制！"));
            QCOMPARE(f.messages.shown[0].title, QStringLiteral("错误提示"));
        }
    }

    // The real clipboard, taken over by another program right after each of
    // our writes for a while or for good: only a copy that arrived is a
    // success, and one that never does is reported.
    void copyCountsOnlyWhenTheTextArrives_data()
    {
        // takenWrites is how many of our writes another party overwrites at once; -1 means every
        // one.
        QTest::addColumn<int>("takenWrites"); // -1: every write
        QTest::addColumn<bool>("copied");
        QTest::addRow("free") << 0 << true;
        QTest::addRow("taken for a few writes") << 3 << true;
        QTest::addRow("taken for good") << -1 << false;
    }
    void copyCountsOnlyWhenTheTextArrives()
    {
        QFETCH(int, takenWrites);
        QFETCH(bool, copied);
        WindowFixture f(false);
        // Here the fixture uses the real QtClipboard, so the copy goes through QGuiApplication's
        // clipboard and its dataChanged signal.
        QtClipboard clipboard;
        f.services.clipboard = &clipboard;
        QClipboard *board = QGuiApplication::clipboard();
        // left counts the takeovers still to come, and taking blocks re-entry, because the setText
        // inside the handler emits dataChanged again.
        int left = takenWrites;
        bool taking = false;
        const QMetaObject::Connection other = QObject::connect(board, &QClipboard::dataChanged, board, [&] {
            // A change is skipped while the handler is already running, once the takeovers are
            // used up, or when the text is the other party's own.
            if (taking || left == 0 || board->text() == QStringLiteral("someone else's"))
                return;
            if (board->text().isEmpty())
                return; // our clear() before the write
            // A negative left is never decremented, so -1 takes over every write.
            if (left > 0)
                --left;
            taking = true;
            board->setText(QStringLiteral("someone else's"));
            taking = false;
        });
        f.code().data_cp(QStringLiteral("01 02\r\n03 04"));
        // The handler is disconnected before the checks, so reading the clipboard afterwards
        // cannot set off another takeover.
        QObject::disconnect(other);

        QCOMPARE(f.toast.shown, copied ? 1 : 0);
        if (copied) {
            QVERIFY(f.messages.shown.isEmpty());
            // CR is removed before comparing, so either line-ending form read back from the
            // platform clipboard passes.
            QCOMPARE(board->text().remove(u'\r'), QStringLiteral("01 02\n03 04"));
        } else {
            QCOMPARE(f.messages.shown.size(), 1);
            QCOMPARE(f.messages.shown[0].text, QStringLiteral("本次复制出现错误，请再次复制！"));
            // A copy that never arrives uses all 100 yields, the same limit as the busy-clipboard
            // case.
            QCOMPARE(f.loop.yields, 100);
        }
    }

    // The file helpers: wrid_data tells its caller nothing but the log the
    // reason; wrid_data_byte hands the failure to its caller.
    void fileHelpersReportFailures()
    {
        WindowFixture f(false);
        mycode code = f.code();
        const QString missing = f.dir.filePath(QStringLiteral("missing/out.txt"));
        // The pattern needs the path's tail and a non-empty reason after " - ".
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^file not written: .*missing/out\\.txt - .+$")));
        code.wrid_data(missing, QStringLiteral("01 02"));
        // The parent directory does not exist, so no file appears, and wrid_data shows no message
        // box.
        QVERIFY(!QFile::exists(missing));
        QVERIFY(f.messages.shown.isEmpty());

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^file not written: .*missing/out\\.txt - .+$")));
        // wrid_data_byte returns an Outcome, whose ok() and reason() carry the failure back to the
        // caller.
        const Outcome written = code.wrid_data_byte(missing, QByteArray("xy"));
        QVERIFY(!written.ok());
        QVERIFY(!written.reason().isEmpty());

        const QString path = f.dir.filePath(QStringLiteral("b.bin"));
        // wrid_data trims the text and adds CRLF: " 01 02 " is stored as the 7 bytes "01 02\r\n".
        code.wrid_data(path, QStringLiteral(" 01 02 "));
        QCOMPARE(code.read_data_byte(path), QByteArray("01 02\r\n"));
        // wrid_data_byte writes from the start without truncating: "xy" over "01 02\r\n" leaves
        // "xy 02\r\n".
        QVERIFY(code.wrid_data_byte(path, QByteArray("xy")).ok());
        QCOMPARE(code.read_data_byte(path), QByteArray("xy 02\r\n"));
    }

    void buttonColourModes()
    {
        WindowFixture f(false);
        mycode code = f.code();
        VbButton *b = f.button(QStringLiteral("Cgn_0"));
        // Mode 1 applies the first colour and mode 2 the second.
        code.button_set_color_diandong(b, 1, 0x111111, 0x222222);
        QCOMPARE(b->backColor(), 0x111111u);
        code.button_set_color_diandong(b, 2, 0x111111, 0x222222);
        QCOMPARE(b->backColor(), 0x222222u);
        // Mode 3 switches between the two colours: from 0x222222 it goes to 0x333333, and the
        // repeat call goes back.
        code.button_set_color_diandong(b, 3, 0x222222, 0x333333);
        QCOMPARE(b->backColor(), 0x333333u);
        code.button_set_color_diandong(b, 3, 0x222222, 0x333333);
        QCOMPARE(b->backColor(), 0x222222u);
        // An unknown mode such as 9 leaves the colour as it was, and a null button is accepted
        // without a crash.
        code.button_set_color_diandong(b, 9, 0x444444, 0x555555);
        QCOMPARE(b->backColor(), 0x222222u);
        code.button_set_color_diandong(nullptr, 3, 0, 0);

        // Indexes 14 to 16 of the C_ssc_gn buttons are painted, with both ends included; 13 and 17
        // keep their colours of grey and green.
        code.button_set_color(QStringLiteral("C_ssc_gn"), 14, 16, 0x0000FF);
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_13"))->backColor(), colors::grey);
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_14"))->backColor(), 0x0000FFu);
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_16"))->backColor(), 0x0000FFu);
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_17"))->backColor(), colors::green);

        // Three-digit indexes; the second rule wins.
        code.button_set_color_duo_1(QStringLiteral("C_ssc_gn"), QStringLiteral("001.002"), 0x010101,
                                    QStringLiteral("002.045"), 0x020202);
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_1"))->backColor(), 0x010101u);
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_2"))->backColor(), 0x020202u);
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_45"))->backColor(), 0x020202u);
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_3"))->backColor(), colors::grey);
    }

    void controlsAddressedByName()
    {
        WindowFixture f(false);
        mycode code = f.code();
        // The index "02" addresses T_ssc_canshu_2, written without the leading zero; index 0 is
        // left untouched.
        code.text_set_val(QStringLiteral("T_ssc_canshu"), QStringLiteral("02"), QStringLiteral("x"));
        QCOMPARE(f.box(QStringLiteral("T_ssc_canshu_2"))->text(), QStringLiteral("x"));
        QCOMPARE(f.box(QStringLiteral("T_ssc_canshu_0"))->text(), QString());
        // "00.01" is a list, so both T_ssc_canshu_0 and T_ssc_canshu_1 receive the text.
        code.text_set_val(QStringLiteral("T_ssc_canshu"), QStringLiteral("00.01"), QStringLiteral("y"));
        QCOMPARE(f.box(QStringLiteral("T_ssc_canshu_0"))->text(), QStringLiteral("y"));
        QCOMPARE(f.box(QStringLiteral("T_ssc_canshu_1"))->text(), QStringLiteral("y"));

        // With these arguments check_set_val sets Check_sx_0 to 1.
        code.check_set_val(QStringLiteral("Check_sx"), 0, 0, 1);
        QCOMPARE(f.find<VbCheck>(QStringLiteral("Check_sx_0"))->value(), 1);

        // Pressing buttons by name runs their handlers.
        code.button_dianji_string(QStringLiteral("C_ssc_gn"), QStringLiteral("16"));
        // Clicking C_ssc_gn_16 turns that button green while its neighbour 15 stays grey.
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_16"))->backColor(), colors::green);
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_15"))->backColor(), colors::grey);
    }

    void listAndComboHelpers()
    {
        WindowFixture f(false);
        mycode code = f.code();
        QListWidget list;
        // list_add_news trims each item and keeps at most 3: after n0 to n3, the oldest item n0 is
        // gone and the current row is the newest item at row 2.
        for (int i = 0; i < 4; ++i)
            code.list_add_news(&list, QStringLiteral(" n%1 ").arg(i), 3);
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.item(0)->text(), QStringLiteral("n1"));
        QCOMPARE(list.currentRow(), 2);

        QComboBox combo;
        // The combo is filled with the numbers 3 to 6, both ends included, which makes 4 items
        // with "6" last.
        code.combobox_set_csh(&combo, 3, 6);
        QCOMPARE(combo.count(), 4);
        QCOMPARE(combo.itemText(3), QStringLiteral("6"));
    }

    void textSendDataShowsAnsiText()
    {
        WindowFixture f(false);
        TextBox *t = f.box(QStringLiteral("T_ssc_canshu_7"));
        // Chinese text and CRLF come back unchanged after the pass through GBK.
        f.code().text_Send_data(QStringLiteral("中文 01\r\n"), t);
        QCOMPARE(t->text(), QStringLiteral("中文 01\r\n"));
        // A character without a GBK form comes through as "?".
        f.code().text_Send_data(QStringLiteral("a\u0E01b"), t);
        QCOMPARE(t->text(), QStringLiteral("a?b"));
        // An empty string clears the box.
        f.code().text_Send_data(QString(), t);
        QCOMPARE(t->text(), QString());
    }

    void pictureDrawingPaintsTheCanvas()
    {
        WindowFixture f(false);
        VbPicture pic(nullptr);
        pic.resize(40, 40);
        // Colours are read as 0x00BBGGRR, so 0x0000FF paints red and, further down, 0xFF0000
        // paints blue.
        f.code().pic_fangkuai(&pic, 0, 0, 20, 20, 0x0000FF);
        QCOMPARE(pic.canvas().toImage().pixelColor(5, 5), QColor(255, 0, 0));
        f.code().pic_line(&pic, 0, 30, 39, 30, 3, 0xFF0000);
        QCOMPARE(pic.canvas().toImage().pixelColor(20, 30), QColor(0, 0, 255));
        // The circle's border and fill are both green, so its centre pixel checks the fill.
        f.code().pic_yuan(&pic, 30, 10, 5, 0x00FF00, 0x00FF00);
        QCOMPARE(pic.canvas().toImage().pixelColor(30, 10), QColor(0, 255, 0));
    }
};

QTEST_MAIN(TestMycode)
#include "test_mycode.moc"
