// The single-copy check: a running copy answers a second one over its local
// socket, which only the same user can reach.

#include "shell/singleinstance.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

// The running copy, answering on a thread of its own: the second copy's request
// blocks until it has the answer.
class RunningCopy
{
public:
    // The constructor returns only once listen() has run on the worker thread, so m_listening is
    // settled before a test reads it and a second copy may ask at once.
    explicit RunningCopy(const QString &programDirectory)
        : m_instance(std::make_unique<SingleInstance>(programDirectory))
    {
        // The move has to come before the blocking call below: a blocking queued call to an object
        // that still lives in the calling thread would deadlock.
        m_instance->moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            m_instance.get(), [this] { return m_instance->listen(); }, Qt::BlockingQueuedConnection,
            &m_listening);
    }
    ~RunningCopy()
    {
        // The instance is destroyed on the thread it lives in, which needs that thread's event
        // loop still running. Only then may the loop quit, and wait() keeps the QThread from being
        // destroyed while it runs.
        QMetaObject::invokeMethod(
            m_instance.get(), [this] { m_instance.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    bool listening() const { return m_listening; }
    SingleInstance &instance() { return *m_instance; }

private:
    QThread m_thread;
    std::unique_ptr<SingleInstance> m_instance;
    bool m_listening = false;
};

TEST(SingleInstance, ASecondCopyActivatesTheRunningOne)
{
    QTemporaryDir dir;
    RunningCopy first(dir.path());
    ASSERT_TRUE(first.listening());
    std::atomic<int> activated = 0;
    // With a direct connection the lambda runs on whichever thread emits the signal, not
    // necessarily the test's, so the count is atomic.
    QObject::connect(
        &first.instance(), &SingleInstance::activationRequested, &first.instance(), [&] { ++activated; },
        Qt::DirectConnection);

    SingleInstance second(dir.path());
    EXPECT_EQ(second.serverName(), first.instance().serverName());
    EXPECT_TRUE(second.activateRunningCopy());
    QElapsedTimer waited;
    waited.start();
    // The request can return before the signal has been counted, so the test polls every 10 ms for
    // up to 3 seconds.
    while (activated == 0 && waited.elapsed() < 3000)
        QThread::msleep(10);
    EXPECT_EQ(activated, 1);
}

TEST(SingleInstance, WithoutARunningCopyTheStartGoesOn)
{
    QTemporaryDir dir;
    SingleInstance alone(dir.path());
    EXPECT_FALSE(alone.activateRunningCopy(500));
}

TEST(SingleInstance, AnotherProgramDirectoryIsAnotherProgram)
{
    QTemporaryDir one;
    QTemporaryDir other;
    RunningCopy first(one.path());
    ASSERT_TRUE(first.listening());
    // The first copy keeps listening throughout, so the refusal below comes from the differing
    // server names and not from a missing server.
    SingleInstance second(other.path());
    EXPECT_NE(second.serverName(), first.instance().serverName());
    EXPECT_FALSE(second.activateRunningCopy(500));
}

TEST(SingleInstance, TheSocketIsTheUsersAlone)
{
    QTemporaryDir dir;
    RunningCopy first(dir.path());
    ASSERT_TRUE(first.listening());
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QFileInfo socket(first.instance().serverName());
    EXPECT_EQ(socket.absolutePath(), QFileInfo(runtime).absoluteFilePath());
    // One shared bit is enough to fail: 0700 gives zero under this mask, 0750 does not.
    constexpr auto othersBits = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_FALSE(QFileInfo(runtime).permissions() & othersBits);
    EXPECT_FALSE(socket.permissions() & othersBits);
}

TEST(SingleInstance, AFileLeftByACrashedCopyIsTakenOver)
{
    QTemporaryDir dir;
    // The temporary instance only supplies the name and never listens. An ordinary file then
    // occupies that path, and listen() has to succeed all the same.
    const QString name = SingleInstance(dir.path()).serverName();
    QFile left(name);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    RunningCopy first(dir.path());
    EXPECT_TRUE(first.listening());
    SingleInstance second(dir.path());
    EXPECT_TRUE(second.activateRunningCopy());
}

} // namespace
