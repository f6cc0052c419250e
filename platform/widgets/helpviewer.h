#pragma once

#include "platform/widgets/helpfile.h"

#include <QWidget>

#include <functional>

class QTextBrowser;
class QPushButton;

// The help window: one per run, showing a topic of the help file by context
// number or its contents page. It stays open beside the program until the user
// or the program (quit at exit) closes it.
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // The file is read again only when the path changes.
    void setHelpFile(const QString &path);
    QString helpFile() const { return m_path; }
    // Why the help file could not be read (None once it was); a file that was
    // refused is tried again here, so a mended file is taken without a restart.
    regularfile::Refusal readHelpFile();

    // Where the window goes each time it opens from hidden (the program centres
    // it on its frame); by default the window system places it.
    void setPlacement(std::function<void(QWidget &)> place) { m_place = std::move(place); }

    void showTopic(int context); // 0: the contents
    void showContents() { showTopic(0); }
    // Closes the window; harmless when it was never shown.
    void quit();

    int currentContext() const { return m_context; } // -1 before anything is shown
    QString pageHtml() const;

private:
    void display(int context);
    void goBack();

    QString m_path;
    HelpFile m_help;
    QTextBrowser *m_browser;
    QPushButton *m_back;
    QList<int> m_history;
    int m_context = -1;
    std::function<void(QWidget &)> m_place;
};
