// The file dialogs: the name a typed save name becomes, and the folder each
// dialog opens in.

#include "shell/filedialogs.h"

#include "common/program.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QUrl>

namespace {

struct NameCase {
    const char *typed;
    const char *ext;
    const char *saved;
};

// Every name that does not already end in the extension gets it, dots or not.
constexpr NameCase kNameCases[] = {
    {"Corvane Freight 2027.v1", "QJL", "Corvane Freight 2027.v1.QJL"},
    {"Corvane Freight 2027.v2.QJL", "QJL", "Corvane Freight 2027.v2.QJL"},
    {"Corvane Freight 2027", "QJL", "Corvane Freight 2027.QJL"},
    {"brindle.qjl", "QJL", "brindle.qjl"},
    {"Brindle.QjL", "QJL", "Brindle.QjL"},
    {"notes.txt", "QJL", "notes.txt.QJL"},
    {"Corvane.QJL.old", "QJL", "Corvane.QJL.old.QJL"},
    {"CorvaneQJL", "QJL", "CorvaneQJL.QJL"},
    {"Brindle features.v3", "QVB", "Brindle features.v3.QVB"},
    {"Corvane Freight 2027.v1", "pdf", "Corvane Freight 2027.v1.pdf"},
    {"summary.PDF", "pdf", "summary.PDF"},
};

TEST(SaveAsName, TheExtensionIsAddedUnlessTheNameEndsInIt)
{
    for (const NameCase &c : kNameCases)
        EXPECT_EQ(withExtension(QString::fromLatin1(c.typed), QString::fromLatin1(c.ext)),
                  QString::fromLatin1(c.saved))
            << c.typed;
}

// The dialog's Save or Open button, as the user presses it.
void pressAccept(QFileDialog &dialog)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    for (QAbstractButton *button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
            ASSERT_TRUE(button->isEnabled());
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no accept button";
}

// A runner that answers the file dialog in its own loop: typeName is what the
// user types before Save (empty: cancel).
class AnsweredDialogs
{
public:
    explicit AnsweredDialogs(DialogFolders::ShownAnalysis shown = {})
        : dialogs(
              nullptr, [this](QDialog &dialog) { answer(dialog); }, std::move(shown))
    {
    }

    QString typeName;
    QString startedIn;   // the folder the last dialog opened in
    QList<QUrl> sidebar; // its places
    QtFileDialogs dialogs;

private:
    void answer(QDialog &dialog)
    {
        auto &files = static_cast<QFileDialog &>(dialog);
        startedIn = files.directory().absolutePath();
        sidebar = files.sidebarUrls();
        QMetaObject::invokeMethod(
            &dialog,
            [this, &files] {
                // Shown now: every place's name is whole.
                auto *places = files.findChild<QListView *>(QStringLiteral("sidebar"));
                ASSERT_NE(places, nullptr);
                EXPECT_GE(places->viewport()->width(), places->sizeHintForColumn(0));
                if (typeName.isEmpty()) {
                    files.reject();
                    return;
                }
                QLineEdit *edit = files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(edit, nullptr);
                edit->setText(typeName);
                pressAccept(files);
            },
            Qt::QueuedConnection);
        dialog.exec();
    }
};

TEST(SaveAsName, TheSaveDialogReturnsTheTypedNameWithTheExtension)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    AnsweredDialogs answered;
    for (const NameCase &c : kNameCases) {
        answered.typeName = QString::fromLatin1(c.typed);
        const std::optional<QString> chosen = answered.dialogs.saveFile(
            {dir.filePath(QStringLiteral("start.QJL")), QStringLiteral("Files|*.") + QLatin1String(c.ext),
             QString::fromLatin1(c.ext)});
        ASSERT_TRUE(chosen) << c.typed;
        EXPECT_EQ(*chosen, dir.filePath(QString::fromLatin1(c.saved))) << c.typed;
    }
}

TEST(SaveAsName, ATypedFolderIsOpenedNotSavedAs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("customers")));
    // The dialog stays open, now in the folder.
    QtFileDialogs dialogs(nullptr, [&](QDialog &dialog) {
        auto &files = static_cast<QFileDialog &>(dialog);
        QMetaObject::invokeMethod(
            &dialog,
            [&files] {
                files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                    ->setText(QStringLiteral("customers"));
                pressAccept(files);
                EXPECT_TRUE(files.isVisible());
                EXPECT_EQ(files.directory().dirName(), QStringLiteral("customers"));
                files.reject();
            },
            Qt::QueuedConnection);
        dialog.exec();
    });
    EXPECT_FALSE(dialogs.saveFile(
        {dir.filePath(QStringLiteral("a.QJL")), QStringLiteral("ROI Files|*.QJL"), QStringLiteral("QJL")}));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("customers.QJL"))));
}

TEST(DialogFolders, StartBesideTheFileElseTheAnalysisElseTheLastFolderElseHome)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString shownDir = work.filePath(QStringLiteral("shown"));
    const QString usedDir = work.filePath(QStringLiteral("used"));
    QDir().mkpath(shownDir);
    QDir().mkpath(usedDir);
    QString shown;
    DialogFolders folders([&shown] { return shown; });

    // A fresh run, no analysis shown: the home folder, never the program's.
    EXPECT_EQ(folders.startOf(QStringLiteral("*.QJL")).directory, QDir::homePath());

    folders.remember(usedDir + QStringLiteral("/A.QJL"));
    EXPECT_EQ(folders.startOf(QStringLiteral("*.QJL")).directory, usedDir);

    shown = shownDir + QStringLiteral("/Corvane.v1.QJL");
    const DialogFolders::Start open = folders.startOf(QStringLiteral("*.QJL"));
    EXPECT_EQ(open.directory, shownDir);
    EXPECT_TRUE(open.name.isEmpty());

    // A proposed file opens in its own folder with its name.
    const DialogFolders::Start pdf = folders.startOf(usedDir + QStringLiteral("/Corvane.v1.pdf"));
    EXPECT_EQ(pdf.directory, usedDir);
    EXPECT_EQ(pdf.name, QStringLiteral("Corvane.v1.pdf"));

    // The folder last used is gone: home again.
    shown.clear();
    QDir(usedDir).removeRecursively();
    EXPECT_EQ(folders.startOf(QStringLiteral("*.QJL")).directory, QDir::homePath());
}

// The home folder of the test, so that the dialogs' saves stay in it.
class TemporaryHome
{
public:
    TemporaryHome() : m_home(qgetenv("HOME")) { qputenv("HOME", m_dir.path().toLocal8Bit()); }
    ~TemporaryHome() { qputenv("HOME", m_home); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_home;
};

TEST(DialogFolders, AfterARestartTheDialogsStartAtHomeWithTheExamplesAtHand)
{
    TemporaryHome home;
    ASSERT_EQ(QDir::homePath(), home.path());
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("customers")));
    const QString examples = program::directory() + QStringLiteral("/examples");
    ASSERT_TRUE(QFileInfo(examples).isDir()) << "the program directory ships its examples";
    const FileDialogs::Request open{QStringLiteral("*.QJL"), QStringLiteral("ROI Files|*.QJL"),
                                    QStringLiteral("QJL")};

    // One run: an analysis saved into a folder of the user's; the next dialog starts there.
    {
        AnsweredDialogs run;
        run.typeName = QStringLiteral("customers/Corvane Freight 2027.v1");
        const std::optional<QString> saved = run.dialogs.saveFile(open);
        ASSERT_TRUE(saved);
        EXPECT_EQ(*saved, home.path() + QStringLiteral("/customers/Corvane Freight 2027.v1.QJL"));
        EXPECT_EQ(run.startedIn, home.path());
        EXPECT_TRUE(run.sidebar.contains(QUrl::fromLocalFile(examples)));

        run.typeName.clear();
        EXPECT_FALSE(run.dialogs.openFile(open));
        EXPECT_EQ(run.startedIn, home.path() + QStringLiteral("/customers"));
    }
    // The next run remembers nothing of it and does not start in the program's folder.
    AnsweredDialogs restarted;
    EXPECT_FALSE(restarted.dialogs.openFile(open));
    EXPECT_EQ(restarted.startedIn, home.path());
    EXPECT_TRUE(restarted.sidebar.contains(QUrl::fromLocalFile(examples)));
}

} // namespace
