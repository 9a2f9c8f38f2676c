// Which server bases a run uses: built-in, environment, command line.
#include "online/online_config.h"

#include <QtTest>

class TestOnlineConfig : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resolve_data();
    void resolve();
};

void TestOnlineConfig::resolve_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value entries
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("fallback");

    const QString defPrimary = QLatin1String(kDefaultPrimaryBase);
    const QString defFallback = QLatin1String(kDefaultFallbackBase);
    const QStringList noArgs{QStringLiteral("qimora")};

    QTest::newRow("built-in") << noArgs << QStringList() << defPrimary << defFallback;
    QTest::newRow("environment") << noArgs
                                 << QStringList{"QIMORA_SERVER_PRIMARY=http://127.0.0.1:8000/",
                                                "QIMORA_SERVER_FALLBACK=http://127.0.0.1:8001/ch/"}
                                 << "http://127.0.0.1:8000/"
                                 << "http://127.0.0.1:8001/ch/";
    QTest::newRow("command line beats environment")
        << QStringList{"qimora", "--server-primary", "http://a/", "--server-fallback=http://b/ch/"}
        << QStringList{"QIMORA_SERVER_PRIMARY=http://env/", "QIMORA_SERVER_FALLBACK=http://env2/"} << "http://a/"
        << "http://b/ch/";
    QTest::newRow("one each way") << QStringList{"qimora", "--server-fallback", "http://b/"}
                                  << QStringList{"QIMORA_SERVER_PRIMARY=http://env/"} << "http://env/"
                                  << "http://b/";
    QTest::newRow("missing final slash added") << QStringList{"qimora", "--server-primary=http://127.0.0.1:8000"}
                                               << QStringList() << "http://127.0.0.1:8000/" << defFallback;
    QTest::newRow("empty values ignored")
        << QStringList{"qimora", "--server-primary="}
        << QStringList{"QIMORA_SERVER_PRIMARY=", "QIMORA_SERVER_FALLBACK=  "} << defPrimary << defFallback;
    QTest::newRow("last occurrence wins")
        << QStringList{"qimora", "--server-primary", "http://1/", "--server-primary", "http://2/"} << QStringList()
        << "http://2/" << defFallback;
    QTest::newRow("option without value at the end")
        << QStringList{"qimora", "--server-primary"} << QStringList() << defPrimary << defFallback;
    QTest::newRow("program name is not an option")
        << QStringList{"--server-primary=http://x/"} << QStringList() << defPrimary << defFallback;
    QTest::newRow("other options left alone")
        << QStringList{"qimora", "-platform", "offscreen", "--server-primary", "http://p/"} << QStringList()
        << "http://p/" << defFallback;
}

void TestOnlineConfig::resolve()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, primary);
    QFETCH(QString, fallback);

    QProcessEnvironment env;
    for (const QString &entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    const ServerBases bases = online_config_resolve(arguments, env);
    QCOMPARE(bases.primary, primary);
    QCOMPARE(bases.fallback, fallback);
}

QTEST_GUILESS_MAIN(TestOnlineConfig)
#include "test_online_config.moc"
