#include "model/programfiles.h"

#include "model/datafilenames.h"
#include "model/roidatafile.h"

#include "common/program.h"
#include "platform/core/profilefile.h"
#include "platform/core/profilestore.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

// Where path really is: the file a link leads to, or for a new name the real
// directory with the name.
QString realPath(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString dir = QFileInfo(info.absolutePath()).canonicalFilePath();
    return dir.isEmpty() ? info.absoluteFilePath() : dir + u'/' + info.fileName();
}

QString realDir(const QString &dir)
{
    const QString real = QFileInfo(dir).canonicalFilePath();
    return real.isEmpty() ? QFileInfo(dir).absoluteFilePath() : real;
}

// The names the program reads in its directory, in upper case.
QStringList namesReadInProgramDir(const ProfileFile &settings)
{
    const QString base = latin(program::kFileBaseName);
    QStringList names = {base + QStringLiteral(".INI"),  base + QStringLiteral(".HLP"),
                         base + QStringLiteral(".TRC"),  QStringLiteral("INTL.INI"),
                         QStringLiteral("FEATURE.DAT"),  QStringLiteral("PLUXODEF.INI"),
                         QStringLiteral("PLUXOLOC.INI"), QStringLiteral("LIBPLUXOL.SO")};
    for (const QString &key : settings.keys(u"Files")) {
        const QString value = settings.value(u"Files", key).value_or(QString());
        names << value.left(value.indexOf(u',')).trimmed();
    }
    for (const QString &section : settings.sectionNames()) {
        for (const auto key : {u"TreeFile", u"FilePath"})
            names << settings.value(section, key).value_or(QString());
    }
    for (QString &name : names)
        name = name.toUpper();
    return names;
}

// The folders of topics the settings file names, as real paths.
QStringList topicFolders(const ProfileFile &settings)
{
    QStringList folders;
    for (const QString &section : settings.sectionNames()) {
        const QString folder = settings.value(section, u"FilePath").value_or(QString());
        if (!folder.isEmpty())
            folders << realDir(QDir(program::directory()).absoluteFilePath(folder));
    }
    return folders;
}

} // namespace

bool IsProgramFile(const QString &path)
{
    const QString real = realPath(path);
    const QFileInfo info(real);
    const QString dir = info.absolutePath();
    const QString programDir = realDir(program::directory());
    const ProfileFile settings =
        ProfileFile::parse(profilestore::contents(program::settingsFile()).value_or(QByteArray()));
    for (const QString &folder : topicFolders(settings)) {
        if (dir == folder || dir.startsWith(folder + u'/'))
            return true;
    }
    // The per-user folder holds what cannot be kept beside the program (the trace
    // log, the settings of a program folder that cannot be written).
    if (dir != programDir && dir != realDir(programDir + QStringLiteral("/support")) &&
        dir != realDir(program::userDirectory()))
        return false;
    if (namesReadInProgramDir(settings).contains(info.fileName().toUpper()))
        return true;
    // Anything else the program keeps beside itself; an analysis saved there (a
    // common file, a data file or a feature benefit file) is not.
    return info.exists() && !HoldsCommonFile(real) && !ValidUserFile(real, latin(DATA_FILE_APP_NAME));
}
