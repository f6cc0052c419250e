#pragma once

#include <QFile>
#include <QString>

// The trace log's file: lines appended in Windows-1252 with CR LF, opened when a
// line comes, closed on request. Failures give the run-time error number; showing
// them is the caller's business.
class TraceFile
{
public:
    void setPath(const QString &path);
    QString path() const { return m_path; }
    bool isOpen() const { return m_file.isOpen(); }

    // Appends one line, opening the file for appending (created when missing) first.
    bool append(const QString &line);
    // Closes the file; false when its buffered tail could not be written.
    bool close();

    // Keeps the last `keep` bytes of the file behind `firstLine`. The new text is
    // written to copyPath, checked, and renamed over the file as the last step, so
    // a failure on the way leaves the file as it was.
    bool keepTail(qint64 keep, const QString &firstLine, const QString &copyPath);

    // The run-time error number of the last failure.
    int error() const { return m_error; }

private:
    bool fail(const QFileDevice &device);

    QString m_path;
    QFile m_file;
    int m_error = 0;
};
