#pragma once

#include "print/printersettings.h"
#include "views/modalrunner.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

// The file and printer dialogs of the file commands, and the printer that Print
// Setup configures. The program shows Qt's dialogs; tests answer from a script.
class FileDialogs
{
public:
    struct Request {
        QString initialFile; // a path or a pattern such as "*.QJL"
        QString filter;      // pairs "Description|pattern|..." as the commands write them
        QString defaultExt;  // added to a name that does not end in it (save only)
    };

    virtual ~FileDialogs() = default;
    // The chosen path, or nullopt when the dialog was cancelled.
    virtual std::optional<QString> openFile(const Request &request) = 0;
    // Asks before overwriting; the directory must exist.
    virtual std::optional<QString> saveFile(const Request &request) = 0;
    // The printer set-up dialog (printer, paper size, orientation): its OK
    // changes printerSettings() for the next print; false when cancelled.
    virtual bool printSetup() = 0;

    // The printer choices as Print Setup left them: each print job builds its
    // printer from them.
    const PrinterSettings &printerSettings() const { return m_printerSettings; }
    void setPrinterSettings(const PrinterSettings &settings) { m_printerSettings = settings; }

private:
    PrinterSettings m_printerSettings;
};

// "ROI Files|*.QJL|All Files|*.*" as a Qt filter, each pattern in either case.
QString qtNameFilter(const QString &pairs);

// The name a save dialog returns for a typed name: "." + ext added unless the
// name already ends in it, in any case ("Corvane.v1" -> "Corvane.v1.QJL"), so that
// every saved file is one the Open dialog's filter lists.
QString withExtension(const QString &name, const QString &ext);

// Where the file dialogs open: beside the file they propose, else in the folder
// of the analysis shown, else in the folder last chosen in this run, else in the
// user's home folder. Nothing is kept from one run to the next.
class DialogFolders
{
public:
    // The path of the analysis shown, empty when none is.
    using ShownAnalysis = std::function<QString()>;
    struct Start {
        QString directory;
        QString name; // selected in the dialog; empty for a pattern
    };

    explicit DialogFolders(ShownAnalysis shownAnalysis = {});
    Start startOf(const QString &initialFile) const;
    void remember(const QString &chosenFile);

private:
    ShownAnalysis m_shownAnalysis;
    QString m_lastUsed;
};

class QtFileDialogs : public FileDialogs
{
public:
    // runModal shows each dialog (tests answer it inside its own loop).
    explicit QtFileDialogs(QWidget *parent, ModalRunner runModal = execModal(),
                           DialogFolders::ShownAnalysis shownAnalysis = {});
    ~QtFileDialogs() override;

    std::optional<QString> openFile(const Request &request) override;
    std::optional<QString> saveFile(const Request &request) override;
    bool printSetup() override;

private:
    std::optional<QString> chosenFile(QFileDialog &dialog);

    QWidget *m_parent;
    ModalRunner m_runModal;
    DialogFolders m_folders;
};
