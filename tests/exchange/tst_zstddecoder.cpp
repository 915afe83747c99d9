/*
 * Feeds ZstdDecoder with streams made by the zstd command and checks its status and its output
 * against a limit on the decoded size. The data function compresses three million zero bytes once,
 * and the rows vary the limit or alter the stream. The zstd command has to be installed for this.
 */
#include "core/exchange/zstddecoder.h"

#include <QProcess>
#include <QTest>

// Streams as the zstd command writes them: without the size in the frame, as Anki's own are,
// so only the decoder's limit stops one.
class tst_ZstdDecoder : public QObject
{
    Q_OBJECT

private slots:
    void stopsAtTheLimit_data();
    void stopsAtTheLimit();
};

namespace {

QByteArray compressed(const QByteArray &bytes)
{
    QProcess zstd;
    zstd.start(QStringLiteral("zstd"), {QStringLiteral("-q"), QStringLiteral("-c"), QStringLiteral("--no-content-size")});
    zstd.write(bytes);
    // Tells zstd that its input has ended. Without it the process would go on waiting and the call
    // below would use up its 60 seconds.
    zstd.closeWriteChannel();
    if (!zstd.waitForFinished(60000) || zstd.exitCode() != 0)
        qWarning("zstd failed");
    return zstd.readAllStandardOutput();
}

}

void tst_ZstdDecoder::stopsAtTheLimit_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("status");

    const QByteArray zeros(3'000'000, '\0');
    const QByteArray stream = compressed(zeros);
    QTest::addRow("within the limit") << stream << qint64(3'000'000) << int(ZstdDecoder::Status::Decoded);
    QTest::addRow("one byte past it") << stream << qint64(2'999'999) << int(ZstdDecoder::Status::TooLarge);
    QTest::addRow("far past it") << stream << qint64(1'000) << int(ZstdDecoder::Status::TooLarge);
    // Frames in a row decode as one stream: 3,000,000 zeros and the 4 bytes of "tail" are
    // 3,000,004, exactly the limit.
    QTest::addRow("two frames") << stream + compressed("tail") << qint64(3'000'004) << int(ZstdDecoder::Status::Decoded);
    // The limit is above the full size, so the status can come only from the four bytes cut off.
    QTest::addRow("cut short") << stream.first(stream.size() - 4) << qint64(4'000'000) << int(ZstdDecoder::Status::Damaged);
    QTest::addRow("no zstd") << QByteArray("plain text") << qint64(100) << int(ZstdDecoder::Status::Damaged);
    QTest::addRow("nothing") << QByteArray() << qint64(100) << int(ZstdDecoder::Status::Damaged);
}

void tst_ZstdDecoder::stopsAtTheLimit()
{
    QFETCH(QByteArray, data);
    QFETCH(qint64, limit);
    QFETCH(int, status);

    const ZstdDecoder::Result result = ZstdDecoder::decompress(data, limit);
    QCOMPARE(int(result.status), status);
    if (result.status == ZstdDecoder::Status::Decoded) {
        // The limit doubles as the expected length, so a row that is to decode must give its exact
        // decoded size as the limit.
        QCOMPARE(result.bytes.size(), limit);
        QCOMPARE(result.bytes.first(3'000'000), QByteArray(3'000'000, '\0'));
    } else {
        QVERIFY(result.bytes.isEmpty());
    }
}

QTEST_GUILESS_MAIN(tst_ZstdDecoder)
#include "tst_zstddecoder.moc"
