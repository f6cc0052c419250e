/*
 * Decides whether a settings file is written in place or as a copy in the user's folder.
 * writtenFile asks userCopyFor, which tests the file's name, its folder and then whether that
 * folder is read-only. The answers per folder and the flag for the message live in one shared
 * state until recheck clears both.
 */
#include "common/settingsplace.h"

#include "common/files.h"
#include "common/messages.h"
#include "common/program.h"
#include "common/strings.h"
#include "common/supportlibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace settingsplace {
namespace {

constexpr int32_t kTextSettingsMoved = 1104;

// The files the program keeps its settings in; the rest of its folder is
// never written by a settings write.
constexpr const char *kSettingsFileNames[] = {"PLUXO.INI", "INTL.INI"};

struct PlaceState {
    QHash<QString, bool> readOnly; // by folder
    bool told = false;
};

PlaceState &state()
{
    static PlaceState s;
    return s;
}

// Case is ignored, so "pluxo.ini" counts too.
bool isSettingsFileName(const QString &name)
{
    for (const char *known : kSettingsFileNames) {
        if (name.compare(QLatin1StringView(known), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The program directory or its subdirectory support, however the path is spelt.
bool isProgramFolder(const QString &folder)
{
    const QString home = QDir::cleanPath(program::directory());
    const QString dir = QDir::cleanPath(folder);
    if (dir == home)
        return true;
    const QFileInfo info(dir);
    return info.fileName().compare(QStringLiteral("support"), Qt::CaseInsensitive) == 0 &&
           QDir::cleanPath(info.path()) == home;
}

} // namespace

bool isReadOnlyFolder(const QString &directory)
{
    // The cleaned path is the key, so "/opt/x/" and "/opt/x" share one answer.
    const QString key = QDir::cleanPath(directory);
    auto &known = state().readOnly;
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    const bool readOnly = IsReadOnlyDirectory(directory);
    // A folder whose rights change during the run keeps its first answer until recheck.
    known.insert(key, readOnly);
    return readOnly;
}

void recheck()
{
    state() = PlaceState();
}

QString userCopyFor(const QString &file)
{
    if (file.isEmpty())
        return {};
    const QFileInfo info(file);
    // The write test comes last, so files that are not settings files never cause one.
    if (!isSettingsFileName(info.fileName()) || !isProgramFolder(info.absolutePath()) ||
        !isReadOnlyFolder(info.absolutePath()))
        return {};
    const QString user = program::userDirectory();
    // A new copy gets the name in capitals; one already there in another spelling is found first
    // and reused.
    const QString name = info.fileName().toUpper();
    const QString existing = findFileNoCase(user, name);
    return existing.isEmpty() ? user + u'/' + name : existing;
}

QString writtenFile(const QString &file)
{
    const QString copy = userCopyFor(file);
    return copy.isEmpty() ? file : copy;
}

void tellSettingsMoved(const QString &file)
{
    PlaceState &s = state();
    if (s.told)
        return;
    // Set before the box opens, so a call made while it is on screen shows no second one.
    s.told = true;
    // The text's placeholders take the original folder first, then the folder of the copy. The
    // file should be one that userCopyFor redirects, or there is no second folder to name.
    MsgBoxExclaim(sPrint(DllLoadString(kTextSettingsMoved),
                         {QFileInfo(file).absolutePath(), QFileInfo(userCopyFor(file)).absolutePath()}));
}

} // namespace settingsplace
