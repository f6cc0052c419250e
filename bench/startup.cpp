// Start-up of the real program to its frame with the launcher shown ("/d", no
// splash screen), and its resident memory once idle. Runs on the offscreen
// platform in a copy of the program directory.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

// The built program directory, copied, without the introduction at start.
class ProgramCopy
{
public:
    ProgramCopy()
    {
        const QString from = QStringLiteral(TOLLMERE_BIN_DIR);
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // The relative path is kept, so files in subfolders stay in them. mkpath has to come
            // first, because QFile::copy does not create folders.
            const QString target = m_dir.filePath(QDir(from).relativeFilePath(file));
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
            // The source's permissions are kept, with them the execute bit that the program needs
            // to start, and the owner may write as well.
            QFile::setPermissions(target, QFile::permissions(file) | QFile::WriteOwner);
        }
        QFile ini(m_dir.filePath(QStringLiteral("PLUXO.INI")));
        if (ini.open(QIODevice::ReadOnly)) {
            QByteArray text = ini.readAll();
            // Closed before it is opened again for writing, since an open QFile refuses a second
            // open.
            ini.close();
            text.replace("AlwaysShowIntro=true", "AlwaysShowIntro=false\r\nFirstTime=false");
            if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
                ini.write(text);
        }
    }
    QString program() const { return m_dir.filePath(QStringLiteral("pluxo")); }

private:
    QTemporaryDir m_dir;
};

// Starts the program and returns once its frame is ready, or after 10 s.
bool startUntilReady(QProcess &process, const QString &program, int closeAfterMs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TOLLMERE_TEST_CONSOLE"), QStringLiteral("1"));
    env.insert(QStringLiteral("TOLLMERE_TEST_ANSWERS"), QStringLiteral("yes"));
    env.insert(QStringLiteral("TOLLMERE_TEST_CLOSE_AFTER_MS"), QString::number(closeAfterMs));
    process.setProcessEnvironment(env);
    // waitForReadyRead watches the current read channel only, and the ready mark is looked for on
    // standard error.
    process.setReadChannel(QProcess::StandardError);
    process.start(program, {QStringLiteral("/d")});
    // Output is collected because the mark may arrive in pieces, such as "EVENT re" and then
    // "ady".
    QByteArray seen;
    while (!seen.contains("EVENT ready")) {
        // The 10 seconds apply to each wait for more output and start afresh after every piece.
        // The wait also fails when the program ends early.
        if (!process.waitForReadyRead(10000))
            return false;
        seen += process.readAllStandardError();
    }
    return true;
}

// Reads the Linux process status: a line "VmRSS:   51200 kB" gives 51200. The result is -1 if the
// file cannot be opened or has no such line.
long residentKilobytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void BM_StartToFrame(benchmark::State &state)
{
    ProgramCopy copy;
    for (auto _ : state) {
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        if (!startUntilReady(process, copy.program(), 0)) {
            state.SkipWithError("the program did not get ready");
            break;
        }
        // The time is taken before waiting for the end, so closing down is not counted.
        // Nanoseconds are divided by 1e9 because the library expects seconds.
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        // Lets this program finish before the next round starts another.
        process.waitForFinished(10000);
    }
}
// Five repetitions of three rounds make 15 starts, and only the aggregates are reported.
BENCHMARK(BM_StartToFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->Iterations(3)
    ->ReportAggregatesOnly(true);

void BM_IdleResidentMemory(benchmark::State &state)
{
    ProgramCopy copy;
    long kilobytes = -1;
    for (auto _ : state) {
        QProcess process;
        // The closing delay of 1500 ms is longer than the sleep of 1000 ms below, so that the
        // process still runs when its memory is read.
        if (!startUntilReady(process, copy.program(), 1500)) {
            state.SkipWithError("the program did not get ready");
            break;
        }
        QThread::msleep(1000); // idle with the frame and the launcher up
        kilobytes = residentKilobytes(process.processId());
        process.waitForFinished(10000);
    }
    // 51200 kB is shown as 50 MB.
    state.counters["idle_rss_MB"] = kilobytes / 1024.0;
}
BENCHMARK(BM_IdleResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
