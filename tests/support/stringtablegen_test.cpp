/*
 * Runs the built string table generator as a separate process on small input tables and checks its
 * exit code, error output and generated source. generate() does the work for each test: it writes
 * the table to a temporary folder, starts the tool and collects the results before that folder
 * goes. The fixture skips the tests when the tool has not been built. One test checks a good
 * table's bytes, the other feeds in tables with one fault each.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <ostream>

namespace {

// The build tool sits beside the program directory, in the build tree's support folder.
QString generatorPath()
{
    return QDir::cleanPath(QStringLiteral(TOLLMERE_BIN_DIR "/../support/stringtablegen"));
}

struct GenResult {
    int exitCode = -1;
    QString errors;
    QByteArray source;
};

GenResult generate(const QByteArray &table)
{
    // exitCode stays -1 when the input cannot be written, or the tool does not start or finish
    // within 30 seconds, so such a run never passes for a success.
    GenResult result;
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("strings.txt"));
    const QString out = dir.filePath(QStringLiteral("table.cpp"));
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly))
        return result;
    file.write(table);
    // Closing flushes the buffered bytes; the tool must not start on a half-written table.
    file.close();
    QProcess process;
    process.start(generatorPath(), {in, out});
    if (!process.waitForFinished(30000))
        return result;
    result.exitCode = process.exitCode();
    result.errors = QString::fromLocal8Bit(process.readAllStandardError());
    QFile generated(out);
    if (generated.open(QIODevice::ReadOnly))
        result.source = generated.readAll();
    return result;
}

class StringTableGen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(generatorPath()))
            GTEST_SKIP() << "no generator at " << generatorPath().toStdString();
    }
};

TEST_F(StringTableGen, ConvertsToWindows1252AndResolvesEscapes)
{
    const GenResult r =
        generate(QByteArrayLiteral("# comment\r\n"
                                   "1 \"\xe2\x82\xac 5 \xe2\x80\x93 \xe2\x80\x9cq\xe2\x80\x9d\"\r\n"
                                   "7  \"a\\\"b\\\\c\\nd \"\n"
                                   "\n"
                                   "65535 \"\xc2\xa9\"\n"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    // Euro 0x80, en dash 0x96, curly quotes 0x93 and 0x94, copyright 0xA9.
    EXPECT_TRUE(r.source.contains("\"\\200 5 \\226 \\223q\\224\""));
    EXPECT_TRUE(r.source.contains("\"a\\\"b\\\\c\\012d \""));
    // Each entry holds id, length and offset, counted in converted characters: 9 from 0, then 8
    // from 9, so the last starts at 17.
    EXPECT_TRUE(r.source.contains("{1, 9, 0},"));
    EXPECT_TRUE(r.source.contains("{7, 8, 9},"));
    EXPECT_TRUE(r.source.contains("{65535, 1, 17},"));
}

struct BadTable {
    const char *what;
    QByteArray table;
};

std::ostream &operator<<(std::ostream &os, const BadTable &b)
{
    return os << b.what;
}

class StringTableGenRefuses : public StringTableGen, public ::testing::WithParamInterface<BadTable>
{
};

TEST_P(StringTableGenRefuses, TheWholeTable)
{
    const GenResult r = generate(GetParam().table);
    EXPECT_NE(r.exitCode, 0);
    // The input's name in the errors tells a refusal from a tool that never ran, which also gives
    // a nonzero code here but no message.
    EXPECT_TRUE(r.errors.contains(QStringLiteral("strings.txt:"))) << r.errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StringTableGenRefuses,
    ::testing::Values(BadTable{"empty text", QByteArrayLiteral("1 \"\"\n")},
                      BadTable{"233 characters", QByteArray("1 \"") + QByteArray(233, 'a') + "\"\n"},
                      BadTable{"id 0", QByteArrayLiteral("0 \"a\"\n")},
                      BadTable{"id above 65535", QByteArrayLiteral("65536 \"a\"\n")},
                      BadTable{"ids out of order", QByteArrayLiteral("5 \"a\"\n4 \"b\"\n")},
                      BadTable{"id twice", QByteArrayLiteral("5 \"a\"\n5 \"b\"\n")},
                      BadTable{"no quotes", QByteArrayLiteral("5 a\n")},
                      BadTable{"unknown escape", QByteArrayLiteral("5 \"a\\tb\"\n")},
                      BadTable{"character outside Windows-1252", QByteArrayLiteral("5 \"\xe2\x88\x92\"\n")},
                      BadTable{"control character", QByteArrayLiteral("5 \"a\tb\"\n")},
                      BadTable{"escaped closing quote", QByteArrayLiteral("5 \"a\\\"\n")}));

} // namespace
