#pragma once

#include "print/printersettings.h"
#include "views/modalrunner.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

// The file and printer dialogs of the file commands, and the printer that Print
// Setup configures. The program shows Qt's dialogs; tests answer from a script.
class FileDialogs
{
public:
    struct Request {
        QString initialFile; // a path or a pattern such as "*.QJL"
        QString filter;      // pairs "Description|pattern|..." as the commands write them
        QString defaultExt;  // added to a name typed without one (save only)
    };

    virtual ~FileDialogs() = default;
    // The chosen path, or nullopt when the dialog was cancelled.
    virtual std::optional<QString> openFile(const Request &request) = 0;
    // Asks before overwriting; the directory must exist.
    virtual std::optional<QString> saveFile(const Request &request) = 0;
    // The printer and page set-up dialog: its OK changes printerSettings() for
    // the next print; false when cancelled.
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

class QtFileDialogs : public FileDialogs
{
public:
    // runModal shows the printer set-up (tests answer it inside its own loop).
    explicit QtFileDialogs(QWidget *parent, ModalRunner runModal = execModal());
    ~QtFileDialogs() override;

    std::optional<QString> openFile(const Request &request) override;
    std::optional<QString> saveFile(const Request &request) override;
    bool printSetup() override;

private:
    QWidget *m_parent;
    ModalRunner m_runModal;
};
