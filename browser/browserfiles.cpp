#include "browser/browserfiles.h"

#include "browser/browsersubject.h"
#include "browser/topictree.h"
#include "common/files.h"
#include "common/messages.h"
#include "common/program.h"
#include "common/runtimeerror.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "platform/core/cp1252.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr auto kModule = "BROWSER";

enum TextId : int32_t {
    TopicFileMissing = 7200, // "Perspective File: '%s' doesn't exist, creating one"
    TreeFileMissing = 7201,  // "Tree file: %s doesn't exist"
};

constexpr int kBadFileName = 52; // the old run time's "Bad file name or number"

// The first line of a text file: Windows-1252, ended by CR LF or LF. nullopt when
// the file cannot be read; an empty text when it holds no line.
std::optional<QString> firstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readLine();
    QByteArrayView line(bytes);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return cp1252::decode(line);
}

} // namespace

bool IsPlainTopicName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'.') || name.contains(QStringLiteral("..")))
        return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control;
    });
}

bool IsInsideProgramDirectory(const QString &directory)
{
    const QString home = QFileInfo(program::directory()).canonicalFilePath();
    const QString dir = QFileInfo(directory).canonicalFilePath();
    if (home.isEmpty() || dir.isEmpty())
        return false;
    return dir == home || dir.startsWith(home + u'/');
}

bool BrowserOpen(const QString &settingsFile, const QString &section, BrowserFile &treeFile)
{
    Routine r(TraceLevel::None, kModule, "BrowserOpen");
    return r.run(
        [&] {
            treeFile.close();
            treeFile.Path = BrowserSubjectFiles(settingsFile, section).treeFile;
            QFile file(treeFile.Path);
            if (!QFileInfo(treeFile.Path).isFile() || !file.open(QIODevice::ReadOnly)) {
                msg::show(sPrint(DllLoadString(TreeFileMissing), {treeFile.Path}), msg::Icon::Question);
                return false;
            }
            treeFile.reader.emplace(cp1252::decode(file.readAll()));
            return true;
        },
        false);
}

bool GetBrowserEntry(BrowserFile &treeFile, BrowserTopic &topic)
{
    Routine r(TraceLevel::None, kModule, "GetBrowserEntry");
    return r.run(
        [&] {
            if (!treeFile.isOpen())
                throw RuntimeError(kBadFileName);
            TreeFileReader &reader = *treeFile.reader;
            if (reader.atEnd())
                return false;
            // Whoever mends the file needs to know where the topic went wrong.
            r.setErrorText(QStringLiteral("%1 (line %2)").arg(treeFile.Path).arg(reader.line()));
            BrowserTopic next;
            next.Caption = reader.readString();
            next.Level = reader.readInteger();
            next.PictureNo = reader.readInteger();
            next.FileStem = reader.readString();
            topic = next;
            return true;
        },
        false);
}

bool BrowserLoad(TopicTree &tree, std::vector<BrowserTopic> &topics, BrowserFile &treeFile)
{
    Routine r(TraceLevel::None, kModule, "BrowserLoad");
    const bool loaded = r.run(
        [&] {
            topics.clear();
            BrowserTopic topic;
            while (GetBrowserEntry(treeFile, topic))
                topics.push_back(topic);
            BrowserTreeLoad(tree, topics);
            if (tree.count() > 0)
                tree.setCurrentIndex(0);
            return true;
        },
        false);
    treeFile.close();
    return loaded;
}

void BrowserTreeLoad(TopicTree &tree, const std::vector<BrowserTopic> &topics)
{
    Routine r(TraceLevel::None, kModule, "BrowserTreeLoad");
    r.run([&] {
        const int previous = tree.currentIndex();
        tree.clear();
        for (const BrowserTopic &topic : topics)
            tree.addItem(topic.Caption, std::max(0, topic.Level - 1), topic.PictureNo, topic.PictureNo + 1);
        tree.expandAll();
        if (tree.count() > 0)
            tree.setCurrentIndex(std::clamp(previous, 0, tree.count() - 1));
    });
}

QString BrowserTopicFileName(const QString &fileStem, int viewNo)
{
    return fileStem + QStringLiteral(".d") + QStringLiteral("%1").arg(viewNo, 2, 10, QLatin1Char('0'));
}

QString BrowserLoadText(const QString &topicDir, const QString &fileStem, int viewNo)
{
    Routine r(TraceLevel::None, kModule, "BrowserLoadText");
    return r.run(
        [&] {
            if (!IsPlainTopicName(fileStem)) {
                r.setErrorText(fileStem);
                throw RuntimeError(kBadFileName);
            }
            const QString name = BrowserTopicFileName(fileStem, viewNo);
            QString path = findFileNoCase(topicDir, name);
            if (path.isEmpty()) {
                path = CreateFileName(topicDir, name);
                // Asked before the message: the message promises a file.
                if (!IsInsideProgramDirectory(topicDir)) {
                    r.setErrorText(path);
                    throw RuntimeError(RuntimeError::PermissionDenied);
                }
                MsgBoxExclaim(sPrint(DllLoadString(TopicFileMissing), {path}));
                if (!BrowserCreatePerspectiveFile(path))
                    return QString();
            }
            // A file that exists but yields no line shows no text; it is not created again.
            return firstLine(path).value_or(QString());
        },
        QString());
}

bool BrowserCreatePerspectiveFile(const QString &file)
{
    Routine r(TraceLevel::None, kModule, "BrowserCreatePerspectiveFile");
    return r.run(
        [&] {
            r.setErrorText(file);
            const QFileInfo info(file);
            if (!IsPlainTopicName(info.fileName()) || !IsInsideProgramDirectory(info.path()))
                throw RuntimeError(RuntimeError::PermissionDenied);
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw RuntimeError(RuntimeError::PathFileAccessError);
            const QByteArray line = cp1252::encode(QString::fromLatin1(kPlaceholderTopicText)) + "\r\n";
            if (out.write(line) != line.size() || !out.flush())
                throw RuntimeError(RuntimeError::DiskFull);
            return true;
        },
        false);
}
