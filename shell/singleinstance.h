#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One copy of the program per user and program directory. A second copy asks the
// running one, over a local socket in the user's runtime directory that only the
// user can reach, to come to the front, and then ends.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &programDirectory, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when a running copy took the request (this copy should end).
    bool activateRunningCopy(int timeoutMilliseconds = 3000);
    // Becomes the running copy; false when the socket cannot be set up (the
    // program then runs without the single-copy check).
    bool listen();

    QString serverName() const { return m_name; }

Q_SIGNALS:
    void activationRequested();

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};
