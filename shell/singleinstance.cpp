#include "shell/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

constexpr QByteArrayView kRequest = "activate\n";
constexpr QByteArrayView kReply = "ok\n";

// Room in a local socket's address for its path.
constexpr qsizetype kLongestSocketPath = 100;

QString serverNameFor(const QString &programDirectory)
{
    const QString canonical = QDir(programDirectory).canonicalPath();
    const QByteArray key =
        (qEnvironmentVariable("USER") + u'|' + (canonical.isEmpty() ? programDirectory : canonical)).toUtf8();
    const QString name =
        QStringLiteral("tollmere-") +
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
    // In the user's own runtime directory (mode 0700), no other user can reach the
    // socket or take its name first.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString path = runtime.isEmpty() ? QString() : QDir(runtime).filePath(name);
    return !path.isEmpty() && path.toLocal8Bit().size() <= kLongestSocketPath ? path : name;
}

} // namespace

SingleInstance::SingleInstance(const QString &programDirectory, QObject *parent)
    : QObject(parent), m_name(serverNameFor(programDirectory))
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::activateRunningCopy(int timeoutMilliseconds)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMilliseconds))
        return false;
    socket.write(kRequest.data(), kRequest.size());
    if (!socket.waitForBytesWritten(timeoutMilliseconds))
        return false;
    // The answer tells that a live copy, not a stale socket, took the request.
    while (socket.bytesAvailable() < kReply.size()) {
        if (!socket.waitForReadyRead(timeoutMilliseconds))
            return false;
    }
    return socket.readAll().startsWith(kReply);
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // A socket left behind by a copy that did not end cleanly.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = m_server->nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (!client->canReadLine())
                    return;
                const QByteArray line = client->readLine();
                if (line == kRequest) {
                    client->write(kReply.data(), kReply.size());
                    client->flush();
                    Q_EMIT activationRequested();
                }
                client->disconnectFromServer();
            });
        }
    });
    return true;
}
