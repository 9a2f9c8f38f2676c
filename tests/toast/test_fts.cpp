/*
 * Checks the Fts toast dialog: first its fixed title, label text and bold font, size, green
 * background and title bar without minimise or maximise buttons, then that its 600 ms timer closes
 * it by itself once shown, and that rejecting it by hand finishes it at once.
 */
#include "toast/fts.h"

#include "widgets/controls.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TestFts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looksAsDesigned()
    {
        QWidget owner;
        Fts toast(&owner);
        QCOMPARE(toast.windowTitle(), QStringLiteral("提示信息"));
        QCOMPARE(toast.label()->text(), QStringLiteral("复制成功"));
        QVERIFY(toast.label()->font().bold());
        QCOMPARE(toast.label()->font().pointSize(), 15);
        QCOMPARE(toast.size(), QSize(twips(2580), twips(1335)));
        QCOMPARE(toast.palette().color(QPalette::Window), QColor(192, 255, 192));
        QVERIFY(!(toast.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(toast.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(toast.timer()->interval(), 600);
    }

    void closesItselfAfterItsTimer()
    {
        QWidget owner;
        owner.resize(400, 300);
        owner.show();
        Fts toast(&owner);
        // The spy counts finished emissions, so a close by the timer and a close by hand are both
        // seen the same way.
        QSignalSpy finished(&toast, &QDialog::finished);
        toast.show();
        QVERIFY(toast.timer()->isActive());
        QVERIFY(toast.isVisible());
        // QTRY polls while running the event loop, which is what lets the dialog's timer fire; the
        // 3000 ms limit leaves room well past its 600 ms interval.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 3000);
        QVERIFY(!toast.isVisible());
    }

    void closingByHandEndsEarly()
    {
        Fts toast(nullptr);
        QSignalSpy finished(&toast, &QDialog::finished);
        toast.show();
        // reject() ends the dialog at once, so finished has already been emitted when the count is
        // checked, without waiting for the timer.
        toast.reject();
        QCOMPARE(finished.size(), 1);
        QVERIFY(!toast.isVisible());
    }
};

QTEST_MAIN(TestFts)
#include "test_fts.moc"
