// The busy cursor guard: the wait cursor for the guard's lifetime, nested
// guards, and a pause that gives a message box the normal cursor.
#include "widgets/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

namespace {
Qt::CursorShape shape()
{
    const QCursor *c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::BitmapCursor; // BitmapCursor: no override at all
}
} // namespace

class TestBusyCursor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void guardsNestAndPause()
    {
        QCOMPARE(shape(), Qt::BitmapCursor);
        {
            const BusyCursor outer;
            QCOMPARE(shape(), Qt::WaitCursor);
            {
                const BusyCursor inner;
                const BusyCursorPause forAMessage;
                QCOMPARE(shape(), Qt::ArrowCursor);
            }
            QCOMPARE(shape(), Qt::WaitCursor);
        }
        QCOMPARE(shape(), Qt::BitmapCursor);
        // Without a busy cursor a pause changes nothing.
        {
            const BusyCursorPause nothingToPause;
            QCOMPARE(shape(), Qt::BitmapCursor);
        }
        QCOMPARE(shape(), Qt::BitmapCursor);
    }

    // A button wired with connect_busy runs its action under the wait
    // cursor and is off meanwhile; afterwards both are back.
    void connectBusyGuardsTheAction()
    {
        auto *button = new QPushButton(QStringLiteral("run"));
        int runs = 0;
        connect_busy(button, [&] {
            ++runs;
            QCOMPARE(shape(), Qt::WaitCursor);
            QVERIFY(!button->isEnabled());
        });
        button->click();
        QCOMPARE(runs, 1);
        QVERIFY(button->isEnabled());
        QCOMPARE(shape(), Qt::BitmapCursor);
        delete button;
    }
};

QTEST_MAIN(TestBusyCursor)
#include "test_busy_cursor.moc"
