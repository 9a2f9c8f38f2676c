// The icon built into the program carries every size drawn for it.
#include "widgets/app_icon.h"

#include <QTest>

class TestAppIcon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everySizeIsBuiltIn()
    {
        const QList<QSize> sizes = app_icon().availableSizes();
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        QVERIFY(!app_icon().pixmap(QSize(48, 48)).isNull());
    }
};

QTEST_MAIN(TestAppIcon)
#include "test_app_icon.moc"
