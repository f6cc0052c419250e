#pragma once

#include "platform/widgets/helpfile.h"

#include <QWidget>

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
};
