/*
 * Checks the INI-style profile functions on files in a temporary folder that is replaced around
 * each test. profile_read finds the first value for a section and key, ignoring case and decoding
 * GBK. profile_write replaces or adds one key and keeps every other byte of the file.
 * profile_file_check refuses files over kProfileMaxBytes. fileWith writes the fixture bytes to
 * t.ini and bytesOf reads them back, so write tests compare exact bytes before and after. Failures
 * are checked through the returned Outcome's ok() and reason() and an unchanged file on disk.
 */
#include "platform/private_profile.h"

#include "file_size_limit.h"

#include "platform/gbk.h"

#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Used for lines far longer than any fixed line buffer.
const QByteArray oneMegabyte(1 << 20, 'x');

// Bytes of a literal that may hold NUL bytes.
template <qsizetype N> QByteArray bin(const char (&s)[N])
{
    // N - 1 drops the literal's terminating NUL. Passing the length keeps embedded NUL bytes that
    // a plain C-string constructor would stop at.
    return QByteArray(s, N - 1);
}

} // namespace

class TestPrivateProfile : public QObject {
    Q_OBJECT

    QTemporaryDir *dir_ = nullptr;

    QString path(const QString &name = u"t.ini"_s) const { return dir_->filePath(name); }

    // Always writes t.ini. A short write aborts the whole run, since no later check would be
    // meaningful.
    QString fileWith(const QByteArray &bytes)
    {
        const QString p = path();
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture file");
        return p;
    }

    static QByteArray bytesOf(const QString &p)
    {
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly))
            return "<unreadable>";
        return f.readAll();
    }

private Q_SLOTS:
    void init()
    {
        // A new folder per test keeps one test's t.ini away from the next.
        dir_ = new QTemporaryDir;
        QVERIFY(dir_->isValid());
    }
    void cleanup()
    {
        delete dir_;
        dir_ = nullptr;
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("value");

        QTest::newRow("CR LF lines") << QByteArray("[a]\r\nk=v\r\n") << "a"
                                     << "k" << true << "v";
        QTest::newRow("LF lines") << QByteArray("[a]\nk=v\n") << "a"
                                  << "k" << true << "v";
        QTest::newRow("no final line break") << QByteArray("[a]\r\nk=v") << "a"
                                             << "k" << true << "v";
        QTest::newRow("names ignore case") << QByteArray("[QianMing]\r\nQM=x\r\n") << "qianming"
                                           << "qm" << true << "x";
        // Spaces and tabs around section, key and value are trimmed; blanks inside the value stay.
        QTest::newRow("blanks around names and value") << QByteArray("  [ a ]  \r\n \t k  =  v w \t\r\n") << "a"
                                                       << "k" << true << "v w";
        // Only ASCII blanks are trimmed, so U+3000 at either end of the value is kept.
        QTest::newRow("ideographic space is not a blank") << QByteArray("[a]\r\nk=\xa1\xa1v\xa1\xa1\r\n") << "a"
                                                          << "k" << true << u"\u3000v\u3000"_s;
        QTest::newRow("'=' inside the value") << QByteArray("[a]\nk=x=y\n") << "a"
                                              << "k" << true << "x=y";
        QTest::newRow("empty value") << QByteArray("[a]\nk=\n") << "a"
                                     << "k" << true << "";
        QTest::newRow("first key wins") << QByteArray("[a]\nk=1\nk=2\n") << "a"
                                        << "k" << true << "1";
        QTest::newRow("first section wins") << QByteArray("[a]\nk=1\n[a]\nk=2\n") << "a"
                                            << "k" << true << "1";
        // Only the first section of a name is searched, even when a later one holds the key.
        QTest::newRow("later section of the same name not searched") << QByteArray("[a]\nx=1\n[a]\nk=2\n") << "a"
                                                                     << "k" << false << "";
        QTest::newRow("key of another section") << QByteArray("[b]\nk=1\n[a]\nj=2\n") << "a"
                                                << "k" << false << "";
        QTest::newRow("key before any section") << QByteArray("k=1\n[a]\n") << "a"
                                                << "k" << false << "";
        QTest::newRow("comment is not a key") << QByteArray("[a]\n;k=1\n") << "a"
                                              << "k" << false << "";
        QTest::newRow("line without '='") << QByteArray("[a]\nk\n") << "a"
                                          << "k" << false << "";
        QTest::newRow("missing section") << QByteArray("[b]\nk=1\n") << "a"
                                         << "k" << false << "";
        QTest::newRow("empty file") << QByteArray() << "a"
                                    << "k" << false << "";
        QTest::newRow("GBK value") << QByteArray("[a]\r\nk=\xd6\xd0\xce\xc4\r\n") << "a"
                                   << "k" << true << u"中文"_s;
        // The section name's second byte equals ']' in ASCII. The reader must take GBK pairs
        // whole, or the header would end early.
        QTest::newRow("GBK trail byte looks like ']'")
            << QByteArray("[\xd5\x5d]\r\nk=v\r\n") << gbk::decode("\xd5\x5d") << "k" << true << "v";
        QTest::newRow("binary garbage before the section")
            << bin("\x00\xff\xfe\x01garbage=\x80\r\n\x00[x\n") + "[a]\nk=v\n"
            << "a"
            << "k" << true << "v";
        // A lead byte just before the line break does not pull the next line into it.
        QTest::newRow("stray lead byte ends the line before") << QByteArray("[a]\nj=\xb0\nk=v\n") << "a"
                                                              << "k" << true << "v";
        // No 255-byte cap applies to values.
        QTest::newRow("value longer than 255 bytes") << "[a]\nk=" + QByteArray(1000, 'v') + "\n"
                                                     << "a"
                                                     << "k" << true << QString(1000, u'v');
        QTest::newRow("1 MB line before the key") << "[a]\n" + oneMegabyte + "\nk=v\n"
                                                  << "a"
                                                  << "k" << true << "v";
        QTest::newRow("1 MB value") << "[a]\nk=" + oneMegabyte << "a"
                                    << "k" << true << QString::fromLatin1(oneMegabyte);
    }
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(bool, found);
        QFETCH(QString, value);

        const std::optional<QString> got = profile_read(fileWith(file), section, key);
        QCOMPARE(got.has_value(), found);
        if (found)
            QCOMPARE(*got, value);
    }

    void readUndecodableBytes()
    {
        // 0x81 followed by '0' is no GBK character: the rest of the value survives.
        const std::optional<QString> got = profile_read(fileWith("[a]\r\nk=ab\x81"
                                                                 "0cd\r\n"),
                                                        u"a"_s, u"k"_s);
        QVERIFY(got.has_value());
        QVERIFY2(got->startsWith(u"ab") && got->endsWith(u"cd"), qPrintable(*got));
        QVERIFY(got->contains(QChar::ReplacementCharacter));
    }

    void readWithoutFile()
    {
        QCOMPARE(profile_read(path(u"missing.ini"_s), u"a"_s, u"k"_s), std::nullopt);
        // A missing file and a folder at the path both read as not found.
        QCOMPARE(profile_read(dir_->path(), u"a"_s, u"k"_s), std::nullopt);
    }

    void write_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        // Comments, blank lines, spaced keys and the unterminated last line must all survive the
        // rewrite.
        const QByteArray mixed = "; settings\r\n[other]\r\n  x = 1 \r\n\r\n[qianming]\r\nkg=0\r\n"
                                 "; the signature\r\nqm=old\r\n\r\n[last]\r\ny=2";
        QTest::newRow("replace in place, all else kept") << mixed << "qianming"
                                                         << "qm"
                                                         << "new" << QByteArray(mixed).replace("qm=old", "qm=new");
        QTest::newRow("replace the first of two") << QByteArray("[a]\nk=1\nk=2\n") << "a"
                                                  << "k"
                                                  << "9" << QByteArray("[a]\nk=9\nk=2\n");
        // The matched line is rewritten as key=value with the caller's spelling and no blanks. The
        // section header keeps its case.
        QTest::newRow("replace ignoring case") << QByteArray("[QianMing]\r\nQM = old \r\n") << "qianming"
                                               << "qm"
                                               << "new" << QByteArray("[QianMing]\r\nqm=new\r\n");
        // A new key goes after the section's last non-blank line, here its comment, and before the
        // blank line.
        QTest::newRow("add after the section's last line")
            << QByteArray("[a]\r\nx=1\r\n; end of a\r\n\r\n[b]\r\ny=2\r\n") << "a"
            << "k"
            << "v" << QByteArray("[a]\r\nx=1\r\n; end of a\r\nk=v\r\n\r\n[b]\r\ny=2\r\n");
        QTest::newRow("add to an empty section") << QByteArray("[a]\n[b]\n") << "a"
                                                 << "k"
                                                 << "v" << QByteArray("[a]\nk=v\n[b]\n");
        // The missing line break is added before the new line.
        QTest::newRow("add to the last line without a line break") << QByteArray("[a]\r\nx=1") << "a"
                                                                   << "k"
                                                                   << "v" << QByteArray("[a]\r\nx=1\r\nk=v\r\n");
        // New lines use the file's own line ending; an empty file gets CR LF.
        QTest::newRow("new section in an LF file") << QByteArray("[a]\nx=1\n") << "q"
                                                   << "k"
                                                   << "v" << QByteArray("[a]\nx=1\n[q]\nk=v\n");
        QTest::newRow("new section after a line without a line break")
            << QByteArray("[a]\r\nx=1") << "b"
            << "k"
            << "v" << QByteArray("[a]\r\nx=1\r\n[b]\r\nk=v\r\n");
        QTest::newRow("empty file") << QByteArray() << "a"
                                    << "k"
                                    << "v" << QByteArray("[a]\r\nk=v\r\n");
        QTest::newRow("Chinese stored as GBK")
            << QByteArray() << "qianming"
            << "qm" << u"中文"_s << QByteArray("[qianming]\r\nqm=\xd6\xd0\xce\xc4\r\n");
        // [a\xff] is not section a, so a new [a] is appended and the garbage is left byte for
        // byte.
        QTest::newRow("garbage kept byte for byte") << bin("\x00\xff\x80\r\n[a\xff]\r\n") << "a"
                                                    << "k"
                                                    << "v" << bin("\x00\xff\x80\r\n[a\xff]\r\n[a]\r\nk=v\r\n");
        QTest::newRow("1 MB line kept") << "[a]\n" + oneMegabyte + "\n"
                                        << "a"
                                        << "k"
                                        << "v"
                                        << "[a]\n" + oneMegabyte + "\nk=v\n";
        QTest::newRow("value longer than 255 bytes")
            << QByteArray("[a]\r\nk=short\r\n") << "a"
            << "k" << QString(600, u'中') << "[a]\r\nk=" + QByteArray("\xd6\xd0").repeated(600) + "\r\n";
    }
    void write()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);

        const QString p = fileWith(before);
        const Outcome written = profile_write(p, section, key, value);
        QVERIFY2(written.ok(), qPrintable(written.reason()));
        QCOMPARE(bytesOf(p), after);
        // Every write must also read back as the same value.
        QCOMPARE(profile_read(p, section, key), std::optional<QString>(value));
    }

    void writeCreatesFile()
    {
        const QString p = path(u"new.ini"_s);
        QVERIFY(profile_write(p, u"qianming"_s, u"kg"_s, u"1"_s).ok());
        QVERIFY(profile_write(p, u"qianming"_s, u"qm"_s, u"x"_s).ok());
        QVERIFY(profile_write(p, u"qianming"_s, u"kg"_s, u"0"_s).ok());
        // Rewriting kg replaces it in place, so the key order stays kg, qm.
        QCOMPARE(bytesOf(p), QByteArray("[qianming]\r\nkg=0\r\nqm=x\r\n"));
    }

    void writeRejectsWhatCannotBeStored_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Each row is something a read could not give back unchanged: a line break, '=' or a
        // leading ';' in the key, a blank key, ']' in the section, or an empty section.
        QTest::newRow("LF in value") << "a"
                                     << "k"
                                     << "x\ny=1";
        QTest::newRow("CR in value") << "a"
                                     << "k"
                                     << "x\ry";
        QTest::newRow("'=' in key") << "a"
                                    << "k=j"
                                    << "v";
        QTest::newRow("comment key") << "a"
                                     << ";k"
                                     << "v";
        QTest::newRow("empty key") << "a"
                                   << " "
                                   << "v";
        QTest::newRow("']' in section") << "a]b"
                                        << "k"
                                        << "v";
        QTest::newRow("empty section") << ""
                                       << "k"
                                       << "v";
    }
    void writeRejectsWhatCannotBeStored()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QByteArray before = "[a]\r\nk=old\r\n";
        const QString p = fileWith(before);
        const Outcome written = profile_write(p, section, key, value);
        QVERIFY(!written.ok());
        QVERIFY(!written.reason().isEmpty());
        // A refused write leaves the file's bytes unchanged.
        QCOMPARE(bytesOf(p), before);
    }

    void writeFailsWithoutHarm()
    {
        // The parent of the target is a regular file: nothing can be created.
        const QString blocker = fileWith("not a folder");
        const QString underFile = blocker + u"/mydata.ini"_s;
        Outcome written = profile_write(underFile, u"a"_s, u"k"_s, u"v"_s);
        QVERIFY(!written.ok());
        QVERIFY(!written.reason().isEmpty());
        QVERIFY(!QFile::exists(underFile));
        QCOMPARE(bytesOf(blocker), QByteArray("not a folder"));

        // A folder where the file should be is neither read nor replaced.
        written = profile_write(dir_->path(), u"a"_s, u"k"_s, u"v"_s);
        QVERIFY(!written.ok());
        // A folder at the target path has its own reason text.
        QCOMPARE(written.reason(), u"该位置是一个文件夹"_s);
        QVERIFY(QFileInfo(dir_->path()).isDir());
    }

    // The disk stops the write at its first bytes or past the first 4 KB:
    // the failure is reported and the old file keeps every byte.
    void stoppedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addRow("first bytes") << 10;
        QTest::addRow("past 4 KB") << 5000;
    }
    // The per-process file size limit makes the disk refuse bytes partway through the write. The
    // test is skipped where the limit cannot be set.
    void stoppedWriteKeepsTheOldFile()
    {
        QFETCH(int, limit);
        const QByteArray before = "[qianming]\r\nkg=1\r\nqm=" + QByteArray(100, 'q') + "\r\n";
        const QString p = fileWith(before);
        if (const QString why = file_size_limit_skip_reason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const std::optional<QByteArray> result = run_with_file_size_limit(limit, [&] {
            const Outcome written = profile_write(p, u"qianming"_s, u"qm"_s, QString(8000, u's'));
            // Returns the reason as UTF-8 bytes so it can leave the limited run.
            return written ? QByteArray("written") : written.reason().toUtf8();
        });
        QVERIFY(result);
        QCOMPARE(QString::fromUtf8(*result), u"文件超过了系统允许的大小"_s);
        // The old file keeps every byte, and no leftover file is left beside it.
        QCOMPARE(bytesOf(p), before);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{u"t.ini"_s});
    }

    // A file larger than a settings file can be is not ours: it is not read,
    // it is never rewritten, and no save may make one.
    void sizeLimit()
    {
        const QByteArray head = "[qianming]\r\nqm=abc\r\n;";
        // A file of exactly kProfileMaxBytes is still read and passes the check; one byte more is
        // refused.
        QByteArray big = head + QByteArray(kProfileMaxBytes - head.size(), 'x');
        QString p = fileWith(big);
        QCOMPARE(profile_read(p, u"qianming"_s, u"qm"_s), std::optional<QString>(u"abc"_s));
        QVERIFY(profile_file_check(p).ok());

        big += 'x';
        p = fileWith(big);
        QCOMPARE(profile_read(p, u"qianming"_s, u"qm"_s), std::nullopt);
        const Outcome refusal = profile_file_check(p);
        QVERIFY(!refusal.ok());
        // The reason names the file's size in bytes.
        QVERIFY2(refusal.reason().contains(QString::number(big.size())), qPrintable(refusal.reason()));
        const Outcome written = profile_write(p, u"qianming"_s, u"qm"_s, u"new"_s);
        QVERIFY(!written.ok());
        QCOMPARE(written.reason(), refusal.reason());
        QCOMPARE(bytesOf(p), big);

        // Growing a small file past the limit is refused the same way.
        p = fileWith("[qianming]\r\nqm=abc\r\n");
        // A value of kProfileMaxBytes characters alone would push the file past the limit, so the
        // write is refused before touching the file.
        QVERIFY(!profile_write(p, u"qianming"_s, u"qm"_s, QString(kProfileMaxBytes, u'y')).ok());
        QCOMPARE(bytesOf(p), QByteArray("[qianming]\r\nqm=abc\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestPrivateProfile)
#include "test_private_profile.moc"
