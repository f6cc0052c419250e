#include "shell/filedialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStringList>

namespace {

QString bothCases(const QString &pattern)
{
    if (pattern == u"*.*")
        return QStringLiteral("*");
    const QString lower = pattern.toLower();
    const QString upper = pattern.toUpper();
    return lower == upper ? pattern : lower + u' ' + upper;
}

struct Start {
    QString directory;
    QString name;
};

// The dialog's start: a real path opens in its directory with its name, a
// pattern such as "*.QJL" opens in the current directory.
Start startOf(const QString &initialFile)
{
    if (initialFile.isEmpty() || initialFile.contains(u'*'))
        return {QString(), QString()};
    const QFileInfo info(initialFile);
    return {info.absolutePath(), info.fileName()};
}

void prepare(QFileDialog &dialog, const FileDialogs::Request &request)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(qtNameFilter(request.filter));
    const Start start = startOf(request.initialFile);
    if (!start.directory.isEmpty())
        dialog.setDirectory(start.directory);
    if (!start.name.isEmpty())
        dialog.selectFile(start.name);
}

} // namespace

QString qtNameFilter(const QString &pairs)
{
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        const QStringList raw = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        for (const QString &pattern : raw)
            patterns.append(bothCases(pattern.trimmed()));
        filters.append(QStringLiteral("%1 (%2)").arg(parts.at(i), patterns.join(u' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

QtFileDialogs::QtFileDialogs(QWidget *parent, ModalRunner runModal)
    : m_parent(parent), m_runModal(std::move(runModal))
{
}

QtFileDialogs::~QtFileDialogs() = default;

std::optional<QString> QtFileDialogs::openFile(const Request &request)
{
    QFileDialog dialog(m_parent);
    prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtFileDialogs::saveFile(const Request &request)
{
    QFileDialog dialog(m_parent);
    prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultExt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool QtFileDialogs::printSetup()
{
    // Set-up only: the print dialog's own Print button would print nothing here.
    const std::unique_ptr<QPrinter> printer = makePrinter(printerSettings());
    QPageSetupDialog dialog(printer.get(), m_parent);
    m_runModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return false;
    setPrinterSettings(printerSettingsOf(*printer));
    return true;
}
