#pragma once

// What the readers' fuzz targets share: a scratch program directory in which the
// reader finds the file made of the input, and message boxes that answer at once.

#include "common/messages.h"
#include "common/program.h"
#include "common/runflags.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace fuzzsupport {

inline void require(bool ok)
{
    if (!ok)
        std::abort();
}

// Counts the boxes a reader shows, leaving out the note that the support library
// (not loaded here) cannot give a text.
class CountingMessages : public msg::Sink
{
public:
    int show(const QString &text, const QString &, msg::Icon, int buttons) override
    {
        if (text != QLatin1StringView("Resource DLL not loaded."))
            ++shown;
        return buttons == msg::OkOnly ? msg::Ok : msg::Cancel;
    }
    int shown = 0;
};

// Made once per run: the program directory points at it, boxes are counted, and
// run-time errors are caught as in the running program.
struct Scene {
    Scene()
    {
        msg::setSink(&messages);
        program::setDirectory(dir.path());
        runFlags().trapErrors = true;
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        require(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(out.write(bytes) == bytes.size());
        return file;
    }
    QTemporaryDir dir;
    CountingMessages messages;
};

inline Scene &scene()
{
    static Scene s;
    return s;
}

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace fuzzsupport
