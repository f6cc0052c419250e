#include "browser/browserfiles.h"

#include "browser/browsersubject.h"
#include "browser/topictree.h"
#include "common/fileproblem.h"
#include "common/files.h"
#include "common/messages.h"
#include "common/program.h"
#include "common/runtimeerror.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "platform/core/cp1252.h"
#include "platform/core/filereplace.h"
#include "platform/core/regularfile.h"
#include "platform/core/textlines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace {

constexpr auto kModule = "BROWSER";

enum TextId : int32_t {
    TopicFileMissing = 7200, // "Perspective File: '%s' doesn't exist, creating one"
    TreeFileMissing = 7201,  // "Tree file: %s doesn't exist"
    TreeTooDeep = 1099,      // "Tree file: %s was not loaded: its topics are nested deeper than %s levels."
};

constexpr int kBadFileName = 52;       // the old run time's "Bad file name or number"
constexpr int kFileAlreadyExists = 58; // and its "File already exists"

// A topic's text is one paragraph in a wrapping box; a larger file would only
// stall the box that lays it out.
constexpr qint64 kTopicFileLimit = 256 * 1024;

// The first line of a text file: Windows-1252, ended by CR LF, LF or CR. nullopt when
// the file cannot be read, after a message that says why; an empty text when it
// holds no line.
std::optional<QString> firstLine(const QString &path)
{
    const regularfile::Contents read = regularfile::readRegularFile(path, kTopicFileLimit);
    if (!read.ok()) {
        ReportFileProblem(path, read.refusal, kTopicFileLimit);
        return std::nullopt;
    }
    if (const QString problem = UnusableFileText(path, read, kTopicFileLimit); !problem.isEmpty()) {
        MsgBoxExclaim(problem);
        return std::nullopt;
    }
    return cp1252::decode(textlines::lineAt(read.bytes, 0).text);
}

// Any entry of that name, whatever it is (a FIFO, a link to nothing, ...), without
// regard to case: such a name is taken and no topic file is created under it.
QString findAnyEntryNoCase(const QString &directory, const QString &name)
{
    const QDir dir(directory);
    const QFileInfo exact(dir.filePath(name));
    if (exact.exists() || exact.isSymLink())
        return exact.filePath();
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

// A missing tree file in the old words; any other refusal says what is wrong.
void reportTreeNotLoaded(const QString &path, regularfile::Refusal refusal)
{
    if (refusal == regularfile::Refusal::Missing)
        msg::show(sPrint(DllLoadString(TreeFileMissing), {path}), msg::Icon::Question);
    else
        ReportFileProblem(path, refusal);
}

bool tooDeep(const std::vector<BrowserTopic> &topics)
{
    return std::any_of(topics.cbegin(), topics.cend(),
                       [](const BrowserTopic &t) { return t.Level > kDeepestTreeLevel; });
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
            const regularfile::Contents read = regularfile::readRegularFile(treeFile.Path);
            if (!read.ok()) {
                // A subject without a tree file name points at its folder: no file at all.
                const bool named = !QFileInfo(treeFile.Path).fileName().isEmpty();
                reportTreeNotLoaded(treeFile.Path, named ? read.refusal : regularfile::Refusal::Missing);
                return false;
            }
            if (const QString problem = UnusableFileText(treeFile.Path, read); !problem.isEmpty()) {
                MsgBoxExclaim(problem);
                return false;
            }
            treeFile.reader.emplace(cp1252::decode(read.bytes));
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
            // The tree control nests one level per call; a very deep tree would
            // overflow the stack.
            if (tooDeep(topics)) {
                topics.clear();
                tree.clear();
                MsgBoxExclaim(
                    sPrint(DllLoadString(TreeTooDeep), {treeFile.Path, QString::number(kDeepestTreeLevel)}));
                return false;
            }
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
            if (path.isEmpty())
                path = findAnyEntryNoCase(topicDir, name);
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
            // A new file only: an existing name, a link to nothing among them, is
            // never written through.
            const QByteArray line = cp1252::encode(QString::fromLatin1(kPlaceholderTopicText)) + "\r\n";
            if (const filereplace::Result written = filereplace::create(file, line); !written) {
                throw RuntimeError(written.errorNumber == EEXIST
                                       ? kFileAlreadyExists
                                       : RuntimeError::numberForSystemError(written.errorNumber));
            }
            return true;
        },
        false);
}
