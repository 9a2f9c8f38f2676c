#include <QTest>
class TestPlayTypes : public QObject {
    Q_OBJECT
};
QTEST_GUILESS_MAIN(TestPlayTypes)
#include "test_play_types.moc"
