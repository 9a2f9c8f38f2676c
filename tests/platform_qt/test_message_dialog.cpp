/*
 * Builds message dialogs with message_dialog and checks their widgets without running them
 * modally. A short text becomes a plain-text QMessageBox with only OK. Longer texts become a
 * dialog with a read-only QPlainTextEdit and an OK button box, sized to the primary screen. For
 * the long view, the chosen wrap mode depends on whether the text has a long run without breaks.
 * For short text, the only change allowed is a no-break space between two-digit numbers.
 */
#include "online/help_text.h"
#include "platform_qt/qt_services.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

// What the message boxes look like, built and shown without running them
// modally.
class TestMessageDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shortTextIsAPlainMessageBox()
    {
        // The CRLF and the bold tags must come through untouched, because the box shows plain
        // text.
        const QString text = QStringLiteral("欢迎使用\r\n<b>第二行</b>");
        const std::unique_ptr<QDialog> dialog = message_dialog(text, QStringLiteral("温馨提示"), nullptr);
        auto *box = qobject_cast<QMessageBox *>(dialog.get());
        QVERIFY(box);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->windowTitle(), QStringLiteral("温馨提示"));
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
    }

    // Bets written as two-digit numbers stay on one line when the box wraps;
    // nothing else changes.
    void betsAreNotCutByTheWrap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // U+00A0, the no-break space that should join two-digit numbers.
        const QString nb(QChar(0x00A0));
        // The help entry text comes from help_message over the loaded help text.
        QTest::addRow("11x5 help entry") << help_message(help_text_load(), u"11选5任选四说明")
                                         << QStringLiteral("比如01") + nb + u"04" + nb + u"07" + nb + u"10。";
        QTest::addRow("PK10 draw") << QStringLiteral("前二号码02 10这注") << QStringLiteral("02") + nb + u"10";
        // An empty expected value marks a row whose text must stay exactly as given. Numbers of
        // three or four digits keep their ordinary spaces.
        QTest::addRow("longer numbers keep their spaces") << QStringLiteral("共有 330 注 2020 12 x") << QString();
    }
    void betsAreNotCutByTheWrap()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const std::unique_ptr<QDialog> dialog = message_dialog(text, QStringLiteral("温馨提示"), nullptr);
        const QString boxText = qobject_cast<QMessageBox *>(dialog.get())->text();
        if (!shown.isEmpty())
            QVERIFY2(boxText.contains(shown), qPrintable(boxText));
        else
            QCOMPARE(boxText, text);
        // Turning the no-break spaces back into plain spaces must give the input again, which
        // proves nothing else was changed.
        QCOMPARE(QString(boxText).replace(QChar(0x00A0), QLatin1Char(' ')), text);
    }

    // A notice of thousands of lines, or one very long line: the dialog fits
    // the screen, the whole text scrolls inside it, OK is in reach.
    void longTextFitsTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QStringList lines;
        // 2000 lines, each carrying italic tags, joined with CRLF.
        for (int i = 0; i < 2000; ++i)
            lines << QStringLiteral("第%1行 <i>公告</i>").arg(i);
        QTest::addRow("2,000 lines") << lines.join(QStringLiteral("\r\n"));
        QTest::addRow("one long line") << QString(20000, QChar(u'字'));
    }
    void longTextFitsTheScreen()
    {
        QFETCH(QString, text);
        const std::unique_ptr<QDialog> dialog = message_dialog(text, QStringLiteral("温馨提示"), nullptr);
        // Text this long must not become a QMessageBox.
        QVERIFY(!qobject_cast<QMessageBox *>(dialog.get()));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("温馨提示"));
        auto *view = dialog->findChild<QPlainTextEdit *>();
        QVERIFY(view);
        QVERIFY(view->isReadOnly());
        // Only CRLF is turned into LF. The tags stay as visible text.
        QCOMPARE(view->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

        // The dialog is shown rather than executed, so its real frame geometry can be measured
        // against the screen.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(dialog->frameGeometry().height() <= room.height());
        QVERIFY(dialog->frameGeometry().width() <= room.width());
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(ok->isVisible());
        // The OK button's rectangle, mapped into dialog coordinates, must lie fully inside the
        // dialog and not be clipped.
        QVERIFY(dialog->rect().contains(QRect(ok->mapTo(dialog.get(), QPoint(0, 0)), ok->size())));
        // A click on OK accepts the dialog and hides it.
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
    }

    // A server notice of a million characters without a break is laid out
    // wrapping anywhere, which takes time in proportion to its length; a
    // notice of words keeps wrapping between them.
    void unbreakableNoticeWrapsAnywhere_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wrap");
        QTest::addRow("one line of a million letters")
            << QString(1000000, QLatin1Char('x')) << int(QTextOption::WrapAnywhere);
        QTest::addRow("a long run after words")
            << QStringLiteral("公告 ") + QString(3000, QLatin1Char('7')) << int(QTextOption::WrapAnywhere);
        // 1000 short words, 5000 characters in all, get word wrap.
        QTest::addRow("words") << QStringLiteral("word ").repeated(1000)
                               << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
    void unbreakableNoticeWrapsAnywhere()
    {
        QFETCH(QString, text);
        QFETCH(int, wrap);
        const std::unique_ptr<QDialog> dialog = message_dialog(text, QStringLiteral("温馨提示"), nullptr);
        auto *view = dialog->findChild<QPlainTextEdit *>();
        QVERIFY(view);
        QCOMPARE(int(view->wordWrapMode()), wrap);
        // The view holds the whole text, not a cut-down copy.
        QCOMPARE(view->toPlainText().size(), text.size());
    }
};

// A full GUI application, because longTextFitsTheScreen shows a real window.
QTEST_MAIN(TestMessageDialog)
#include "test_message_dialog.moc"
