#include "platform_qt/qt_service_set.h"

#include <QSet>
#include <QTest>

// The real program's services come from this one holder: a slot left empty
// would only show as a crash the first time the program used it.
class TestQtServiceSet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyServiceIsWiredOnce()
    {
        const QString path = QStringLiteral("/somewhere/mydata.ini");
        QtServiceSet set(path);
        const Services &s = set.services();
        const QList<const void *> wired{s.clipboard, s.messages, s.loop,  s.toast,       s.urls,
                                        s.desktop,   s.http,     s.store, s.toolboxStore};
        for (const void *service : wired)
            QVERIFY(service);
        QCOMPARE(QSet<const void *>(wired.begin(), wired.end()).size(), wired.size());
        QCOMPARE(s.settingsPath, path);
    }
};

QTEST_MAIN(TestQtServiceSet)
#include "test_qt_service_set.moc"
