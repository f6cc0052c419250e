/*
 * Shows Qt's own file dialogs and the printer set-up for the File commands. Each file dialog is
 * built afresh, given its filter, start folder and side bar by one shared step, run through the
 * modal runner and read afterwards. Filters arrive as pairs split by bars and are rewritten in
 * Qt's form; start folders come from a small object that remembers the last folder chosen. An
 * accepted choice updates that memory or the printer settings, while a cancelled dialog changes
 * neither.
 */
#include "shell/filedialogs.h"

#include "print/printersetupdialog.h"

#include "common/program.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QStringList>
#include <QStyle>
#include <QUrl>

namespace {

// "*.QJL" becomes "*.qjl *.QJL", so both spellings match on a case-sensitive file system; a
// pattern without letters is returned once. "*.*" becomes "*", since it would otherwise miss names
// without a dot.
QString bothCases(const QString &pattern)
{
    if (pattern == u"*.*")
        return QStringLiteral("*");
    const QString lower = pattern.toLower();
    const QString upper = pattern.toUpper();
    return lower == upper ? pattern : lower + u' ' + upper;
}

// A save dialog whose typed name gets the extension before the dialog checks
// it, so that the overwrite question is asked about the file really written.
class SaveFileDialog : public QFileDialog
{
public:
    SaveFileDialog(QWidget *parent, QString ext) : QFileDialog(parent), m_ext(std::move(ext)) {}

    void accept() override
    {
        QLineEdit *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QStringList files = selectedFiles();
        // A typed folder is opened, not saved as.
        if (edit && !edit->text().isEmpty() && !m_ext.isEmpty() && !files.isEmpty() &&
            !QFileInfo(files.constFirst()).isDir())
            edit->setText(withExtension(edit->text(), m_ext));
        // The base class reads the name field again here, so the extension has to be in it by now.
        QFileDialog::accept();
    }

private:
    QString m_ext;
};

void prepare(QFileDialog &dialog, const FileDialogs::Request &request, const DialogFolders &folders)
{
    // The side bar code below and SaveFileDialog look up child widgets of Qt's dialog by name,
    // which a native dialog does not offer.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(qtNameFilter(request.filter));
    const DialogFolders::Start start = folders.startOf(request.initialFile);
    dialog.setDirectory(start.directory);
    if (!start.name.isEmpty())
        dialog.selectFile(start.name);
    // The shipped example analyses, one click away wherever the dialog starts.
    const QUrl examples = QUrl::fromLocalFile(program::directory() + QStringLiteral("/examples"));
    QList<QUrl> places = dialog.sidebarUrls();
    if (QFileInfo(examples.toLocalFile()).isDir() && !places.contains(examples)) {
        places.append(examples);
        dialog.setSidebarUrls(places);
    }
    // Every place's name whole.
    if (auto *sidebar = dialog.findChild<QListView *>(QStringLiteral("sidebar")))
        sidebar->setMinimumWidth(sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() +
                                 sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

} // namespace

QString qtNameFilter(const QString &pairs)
{
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    // "ROI Files|*.QJL|All Files|*.*" gives "ROI Files (*.qjl *.QJL);;All Files (*)". The test of
    // i + 1 drops a last description that has no pattern.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        const QStringList raw = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        for (const QString &pattern : raw)
            patterns.append(bothCases(pattern.trimmed()));
        filters.append(QStringLiteral("%1 (%2)").arg(parts.at(i), patterns.join(u' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

QString withExtension(const QString &name, const QString &ext)
{
    // An empty ext would add a bare dot, so SaveFileDialog tests for it before calling.
    const QString suffix = u'.' + ext;
    return name.endsWith(suffix, Qt::CaseInsensitive) ? name : name + suffix;
}

DialogFolders::DialogFolders(ShownAnalysis shownAnalysis) : m_shownAnalysis(std::move(shownAnalysis))
{
}

DialogFolders::Start DialogFolders::startOf(const QString &initialFile) const
{
    // A pattern such as "*.QJL" proposes no file.
    if (!initialFile.isEmpty() && !initialFile.contains(u'*')) {
        // For "/work/a.QJL" the folder is "/work" and the selected name "a.QJL".
        const QFileInfo info(initialFile);
        return {info.absolutePath(), info.fileName()};
    }
    const QString shown = m_shownAnalysis ? m_shownAnalysis() : QString();
    if (!shown.isEmpty())
        return {QFileInfo(shown).absolutePath(), QString()};
    // The remembered folder may have been removed since; it is then passed over for the home
    // folder.
    if (!m_lastUsed.isEmpty() && QFileInfo(m_lastUsed).isDir())
        return {m_lastUsed, QString()};
    return {QDir::homePath(), QString()};
}

void DialogFolders::remember(const QString &chosenFile)
{
    m_lastUsed = QFileInfo(chosenFile).absolutePath();
}

QtFileDialogs::QtFileDialogs(QWidget *parent, ModalRunner runModal,
                             DialogFolders::ShownAnalysis shownAnalysis)
    : m_parent(parent), m_runModal(std::move(runModal)), m_folders(std::move(shownAnalysis))
{
}

QtFileDialogs::~QtFileDialogs() = default;

std::optional<QString> QtFileDialogs::openFile(const Request &request)
{
    QFileDialog dialog(m_parent);
    prepare(dialog, request, m_folders);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
}

std::optional<QString> QtFileDialogs::saveFile(const Request &request)
{
    SaveFileDialog dialog(m_parent, request.defaultExt);
    prepare(dialog, request, m_folders);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return chosenFile(dialog);
}

std::optional<QString> QtFileDialogs::chosenFile(QFileDialog &dialog)
{
    // The outcome is read from the dialog itself, not from the runner, and a cancelled dialog
    // leaves the remembered folder alone.
    m_runModal(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    m_folders.remember(chosen);
    return chosen;
}

bool QtFileDialogs::printSetup()
{
    // The printer set-up alone: nothing is printed from it.
    PrinterSetupDialog dialog(printerSettings(), m_parent);
    m_runModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return false;
    setPrinterSettings(dialog.chosen());
    return true;
}
